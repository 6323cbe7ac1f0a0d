/*
 * Turns a line of text into a call on the driver, and what comes of it into a line of JSON. Answer
 * takes the first word, looks it up in kCommands, checks the count of the words that are left and
 * runs the entry. The entry's function reads its arguments from the Call in order and adds any
 * results to the answer. A standard exception on the way becomes an error line, so the caller can
 * go on with the next command.
 */
#include "driver/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "driver/arguments.h"
#include "driver/driver.h"
#include "driver/sample_popups.h"
#include "driver/state.h"

namespace {

// What a running command works with. Arguments keeps a view of the line, so the line must outlive
// the Call.
struct Call {
  Driver& driver;
  Arguments in;
  Json answer;
};

struct Command {
  std::string_view name;
  std::string_view parameters;  // a last one that ends in "..." takes the rest of the line
  void (*run)(Call&);
};

void Place(Call& call) {
  // Taken in a statement of its own: C++ leaves open which argument of a call is evaluated first,
  // and the words must be read in order.
  const int slot = call.in.Int();
  call.driver.Place(slot, call.in.Cell());
}

void StartRound(Call& call) {
  const auto mode = ParseEnum<E_RoundModeType>(call.in.Word());
  // Tutorial and Max parse as names of the enum too, so they have to be refused here.
  if (!mode || mode == E_RoundModeType::Tutorial || mode == E_RoundModeType::Max) {
    throw DriverError("the mode is Score, Collect, Explore or Stage");
  }
  const std::string_view file = call.in.Word();
  call.driver.StartRound(*mode, file, call.in.Int());
}

// The parameter text serves both as the usage message and as the count that Fits checks, so it
// must name as many words as the function reads.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Call& call) { call.driver.Wait(call.in.Float()); }},
    {"down", "X Y", [](Call& call) { call.driver.Down(call.in.Point()); }},
    {"move", "X Y", [](Call& call) { call.driver.Move(call.in.Point()); }},
    {"up", "", [](Call& call) { call.driver.Up(); }},
    {"back", "", [](Call& call) { call.driver.Back(); }},
    {"focus", "0|1", [](Call& call) { call.driver.Focus(call.in.Flag()); }},
    {"type", "TEXT...", [](Call& call) { call.driver.Type(call.in.Rest()); }},
    {"tap", "HANDLER", [](Call& call) { call.driver.Tap(call.in.Word()); }},
    {"cell", "X Y", [](Call& call) { call.driver.TapCell(call.in.Cell()); }},
    {"turn", "SLOT", [](Call& call) { call.driver.Turn(call.in.Int()); }},
    {"place", "SLOT X Y", Place},
    {"bot", "N", [](Call& call) { call.answer["placed"] = call.driver.Bot(call.in.Int()); }},
    {"round", "MODE FILE ID", StartRound},
    {"popup", "KIND", [](Call& call) { OpenSamplePopup(call.in.Word()); }},
    {"effect", "NAME", [](Call& call) { call.answer["id"] = call.driver.PlayEffect(call.in.Word()); }},
    {"shot", "FILE...", [](Call& call) { call.driver.Shot(std::string(call.in.Rest())); }},
    {"state", "", [](Call& call) { DescribeState(call.driver, call.answer); }},
};

bool Fits(const Command& command, const Arguments& arguments) {
  // The parameter text is counted like a command line: "SLOT X Y" asks for exactly 3 words,
  // "TEXT..." for 1 or more.
  const int wanted = Arguments(command.parameters).WordsLeft();
  return command.parameters.ends_with("...") ? arguments.WordsLeft() >= wanted : arguments.WordsLeft() == wanted;
}

Json Answer(Driver& driver, std::string_view line) {
  Call call{driver, Arguments(line), {{"ok", true}}};
  const std::string_view name = call.in.Word();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriverError(fmt::format("unknown command \"{}\"", name));
  if (!Fits(*command, call.in)) throw DriverError(fmt::format("usage: {} {}", name, command->parameters));
  command->run(call);
  // A member of a local is not moved on return by itself; without the move the JSON would be
  // copied.
  return std::move(call.answer);
}

// A label or a quoted argument need not be valid UTF-8.
std::string ToLine(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  try {
    return ToLine(Answer(driver, line));
  } catch (const std::exception& error) {
    // Built afresh, so fields that the command set before it failed are not reported.
    return ToLine({{"ok", false}, {"error", error.what()}});
  }
}
