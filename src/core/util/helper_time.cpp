/*
 * Works out the time left until an end time and splits it into days, hours and minutes. A date
 * text is read as local time, turned into milliseconds since 1970 and compared with the clock; the
 * split then goes through whole minutes.
 */
#include <time.h>

#include "core/util/helper.h"
#include "engine/base/clock.h"

namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

// Milliseconds since 1970 of a date in local time.
std::optional<int64_t> ParseLocalDate(std::string_view date) {
  const std::string text(date);
  for (const char* form : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
    // A fresh value for each form keeps a failed attempt from leaving fields to the next, and -1
    // lets mktime find out whether daylight saving applies.
    tm local{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), form, &local);
    if (rest && *rest == '\0') return int64_t{mktime(&local)} * kMillisecondsPerSecond;
  }
  return std::nullopt;
}

// With ceil, 61 seconds are 2 minutes and 60 are 1; a negative remainder never adds one.
int Minutes(int seconds, bool ceil) {
  return seconds / kSecondsPerMinute + (ceil && seconds % kSecondsPerMinute > 0 ? 1 : 0);
}

}  // namespace

void Helper::GetRemainTime(int64_t time, float& remain_time) { remain_time = std::max(GetRemainTime(time), 0.0f); }

float Helper::GetRemainTime(int64_t time) {
  // The difference is taken in double, as a float cannot hold today's milliseconds to the second.
  return static_cast<float>((static_cast<double>(time) - Clock::UtcMilliseconds()) / kMillisecondsPerSecond);
}

float Helper::GetRemainTime(std::string_view end_time) {
  const std::optional<int64_t> time = ParseLocalDate(end_time);
  if (!time) throw ParseError(GetAppendString("\"{0}\" is not a date", end_time));
  return GetRemainTime(*time);
}

bool Helper::GetIsRemainTime(std::string_view end_time) {
  const std::optional<int64_t> time = ParseLocalDate(end_time);
  return time && GetRemainTime(*time) > 0;
}

void Helper::GetHourMin(int remain_seconds, bool ceil, int& hour, int& minute) {
  const int minutes = Minutes(remain_seconds, ceil);
  hour = minutes / kMinutesPerHour;
  minute = minutes % kMinutesPerHour;
}

void Helper::GetDayHour(int remain_seconds, bool ceil, int& day, int& hour) {
  // Rounding up applies to minutes, not hours: 3541 seconds become 60 minutes and so 1 hour, while
  // 3540 stay at 0.
  const int hours = Minutes(remain_seconds, ceil) / kMinutesPerHour;
  day = hours / kHoursPerDay;
  hour = hours % kHoursPerDay;
}

void Helper::PutRemainTime(int minutes, std::string& text) {
  text = minutes >= kMinutesPerHour ? GetAppendString("{0}:{1}", minutes / kMinutesPerHour, minutes % kMinutesPerHour)
                                    : GetAppendString("00:{0}", minutes);
}

// The argument's type picks the unit: a float is seconds, an int is minutes.
void Helper::PutRemainTime(float seconds, std::string& text) {
  PutRemainTime(RoundToInt(seconds) / kSecondsPerMinute, text);
}
