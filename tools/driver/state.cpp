#include "driver/state.h"

#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/base/log.h"

void DescribeState(const Driver& driver, Json& answer) {
  answer["scene"] = driver.Scene();
  answer["popups"] = Json::array();
  answer["buttons"] = driver.Buttons();
  answer["labels"] = driver.Labels();
  answer["errors"] = Log::ErrorCount();
  answer["round"] = nullptr;
}
