// Tiles, stones, capsules and gimmicks each name the form that they take next.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/table_manager.h"

// A record and its later forms, up to an id without a record or a form that came before.
template <class Record>
std::vector<const Record*> FormsFrom(const Record* first, std::string Record::*next,
                                     const Record* (TableManager::*find)(std::string_view) const) {
  std::vector<const Record*> forms;
  for (const Record* form = first; form && std::ranges::count(forms, form) == 0;) {
    forms.push_back(form);
    form = (TableManager::Instance().*find)(form->*next);
  }
  return forms;
}
