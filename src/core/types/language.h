// The languages of the texts. Their names stand in the preference store and in the names of the string tables.
#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(E_Language, Eng, Kor, Esp, Chs, Fra, Jpn, Ind, Max);
