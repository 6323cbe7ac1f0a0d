// Short ids made from the clock, in a base-32 code of our own with the least significant digit first.
#pragma once

#include <cstdint>
#include <string>

class SvcHelper {
 public:
  // The code of `number`, lengthened with pad symbols to at least `digit` symbols.
  static std::string makeUniqueID(int64_t number, int digit);

  // The customer-service id of a new account.
  static std::string makeCSID();

  // A transaction id, for now or for a time in milliseconds. It changes every 8.192 seconds.
  static std::string makeTUID();
  static std::string makeNoTUID(int64_t milliseconds);

  static char getCode(int index);
  static char getPad(int index);

  // Estimates a score's rank among `users` players whose scores lie between the two bounds.
  static int distRanking(int max_score, int min_score, int score, int users);
};
