# The pass phrase of the tables' text cells. The table builder and the game of one build share it; none is committed.

if(NOT VELTHORN_TABLE_PASSPHRASE)
  string(RANDOM LENGTH 32 drawn)
  set(VELTHORN_TABLE_PASSPHRASE ${drawn} CACHE STRING "32 printable ASCII characters that encipher the tables" FORCE)
endif()

string(LENGTH "${VELTHORN_TABLE_PASSPHRASE}" length)
if(NOT length EQUAL 32 OR NOT VELTHORN_TABLE_PASSPHRASE MATCHES "^[ -~]+$")
  message(FATAL_ERROR "VELTHORN_TABLE_PASSPHRASE must be 32 printable ASCII characters")
endif()

# Written as escapes, so that any character may stand in it.
string(HEX "${VELTHORN_TABLE_PASSPHRASE}" digits)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped ${digits})
set(VELTHORN_PASSPHRASE_DIR ${PROJECT_BINARY_DIR}/passphrase)
file(CONFIGURE OUTPUT ${VELTHORN_PASSPHRASE_DIR}/table_passphrase.h
  CONTENT "#pragma once\ninline constexpr char kTablePassphrase[] = \"@escaped@\";\n" @ONLY)
