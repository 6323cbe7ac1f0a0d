/*
 * Makes short ids from a number, such as the clock's time, and estimates a rank from a score. An
 * id is the number in base 32, with any pads taken from a separate alphabet, so they can't be
 * mistaken for part of the number.
 */
#include "core/util/svc_helper.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "engine/base/clock.h"

namespace {

// No brackets, quotes or backslashes: an id is shown in a label and travels in JSON.
constexpr std::string_view kCodes = "0123456789ACDEFGHJKMNPRTX#$%&+=@";
constexpr std::string_view kPads = "!*-.:;_~";
constexpr char kNoCode = '?';
constexpr char kNoPad = '^';
constexpr int kBase = kCodes.size();

// Counting from here keeps ids shorter: 200'000'000'000 takes eight symbols, where the full clock
// would take nine.
constexpr int64_t kCsidEpoch = 1'500'000'000'000;
constexpr int kTuidShift = 13;
constexpr int kTuidLength = 8;

}  // namespace

std::string SvcHelper::makeUniqueID(int64_t number, int digit) {
  std::string id;
  // For 33 and 4 digits this loop gives "11", and the pads go on from 33 % 8 = 1 to make "11*-".
  for (int64_t rest = number;; rest /= kBase) {
    id += getCode(rest % kBase);
    if (rest < kBase) break;
  }
  for (uint64_t pad = number; std::ssize(id) < digit; ++pad) id += getPad(pad % kPads.size());
  return id;
}

std::string SvcHelper::makeCSID() { return makeUniqueID(Clock::UtcMilliseconds() - kCsidEpoch, 0); }

std::string SvcHelper::makeTUID() { return makeNoTUID(Clock::UtcMilliseconds()); }

std::string SvcHelper::makeNoTUID(int64_t milliseconds) {
  return makeUniqueID(milliseconds >> kTuidShift, kTuidLength);
}

char SvcHelper::getCode(int index) { return index >= 0 && index < kBase ? kCodes[index] : kNoCode; }

char SvcHelper::getPad(int index) { return index >= 0 && index < std::ssize(kPads) ? kPads[index] : kNoPad; }

int SvcHelper::distRanking(int max_score, int min_score, int score, int users) {
  double x = 0;
  double y = 0;
  int rank = 0;
  // Settling both ends first also keeps equal bounds from reaching the division below.
  if (score >= max_score) {
    rank = 1;
  } else if (score < min_score) {
    rank = users + (min_score - score) + 1;
  } else {
    // The score halfway gives x 0 and y 0.5, so with 1000 users the rank is 501. Rank 1 is kept
    // for max_score, hence the 2 when nobody is ahead.
    x = 0.5 - static_cast<double>(score - min_score) / (max_score - min_score);
    y = (std::sin(x * std::numbers::pi) + 1) * 0.5;
    const int ahead = static_cast<int>(y * users);
    rank = ahead == 0 ? 2 : ahead + 1;
  }
  GameLog::Log(Helper::GetAppendString("x:{0} y:{1} rank:{2}", x, y, rank));
  return rank;
}
