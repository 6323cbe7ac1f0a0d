// What the `state` command tells of the game.
#pragma once

#include <nlohmann/json_fwd.hpp>

class Driver;

using Json = nlohmann::ordered_json;

void DescribeState(const Driver& driver, Json& answer);
