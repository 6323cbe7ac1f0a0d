// How a server account signs in; the numbers travel in the requests.
#pragma once

enum class E_AccountType { None, Guest, GooglePlay, Apple, Max };
