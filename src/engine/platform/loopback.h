// A loopback address that belongs to one process. Linux answers on the whole of 127.0.0.0/8, so a server that listens
// there, or an address that a program only sends to, is met by no other process: the address comes from the process
// id, which no two running processes share, and it is never 127.0.0.1, where the servers of a player listen.
#pragma once

#include <fmt/core.h>
#include <unistd.h>

#include <string>

// 127.(1 + id / 65536).(id / 256 % 256).(id % 256).
inline std::string OwnLoopbackAddress(pid_t id = getpid()) {
  return fmt::format("127.{}.{}.{}", 1 + (id >> 16), id >> 8 & 0xff, id & 0xff);
}
