// A template is a named function that builds a tree; a copy is made by running it again. Templates last as long as the
// process, either as constants or in the registry, and are told apart by their address.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class Template {
 public:
  Template(std::string_view name, Builder build) : name_(name), build_(std::move(build)) {}
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& Name() const { return name_; }
  const Builder& GetBuilder() const { return build_; }

  // A copy named like the template, under `parent` or else at the top of the active scene.
  Node& Instantiate(Node* parent = nullptr) const;

  // The registry, by paths such as "Prefabs/Effect/Spark"; the last step is the name. A path keeps its first template.
  static const Template& Register(std::string_view path, Builder build);
  static const Template* Find(std::string_view path);
  static std::vector<const Template*> InFolder(std::string_view folder);

 private:
  std::string name_;
  Builder build_;
};
