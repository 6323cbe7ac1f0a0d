// A test of the services over the built tables, with a fresh preference store of its own.
#pragma once

#include <gtest/gtest.h>

#include "data/table_manager.h"
#include "engine/platform/prefs.h"
#include "support/temp_folder.h"

class OnBuiltTables : public testing::Test {
 protected:
  void SetUp() override {
    Prefs::Open(folder.Path("prefs.db"));
    TableManager::Instance().Init();
  }

  TempFolder folder;
};
