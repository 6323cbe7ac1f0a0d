#pragma once

// The process's one T, made on first use and never destroyed, so that the order of destruction at exit cannot matter.
template <class T>
T& Lasting() {
  static T& instance = *new T;
  return instance;
}
