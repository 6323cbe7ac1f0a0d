// The driver's line protocol: one command in, one line of JSON out, {"ok":true,...} or {"ok":false,"error":"..."}.
#pragma once

#include <string>
#include <string_view>

class Driver;

std::string RunCommand(Driver& driver, std::string_view line);
