/*
 * Parses a request, updates the board and wraps the result or the failure in a JSON envelope. All
 * fields are read before the first write, so a malformed body leaves the board alone. Both kinds
 * share one path; a record adds its score and the place of that score.
 */
#include "ranking/ranking_api.h"

#include <nlohmann/json.hpp>

#include "core/net/error_code.h"

namespace {

using Json = nlohmann::ordered_json;

std::string Failure(E_ErrorCode code, std::string_view message) {
  return Json{{"success", false}, {"error", {{"code", ToInt(code)}, {"message", message}}}}.dump();
}

// Throws std::invalid_argument for anything but a whole number from 0.
int64_t Count(const Json& request, const std::string& name) {
  const Json& value = request.at(name);
  // The parser marks whole numbers from 0 as unsigned, which rules out -1 and 1.5. One of 2^63 or
  // more turns negative in the conversion and is caught by the second test.
  if (!value.is_number_unsigned() || value.get<int64_t>() < 0) throw std::invalid_argument(name);
  return value.get<int64_t>();
}

Json Answer(Leaderboard& board, RankingRequest kind, const Json& request, int64_t now) {
  const std::string user = request.at("user").get<std::string>();
  const int64_t claimed_season = Count(request, "season");
  const int64_t best = Count(request, "best");
  const int64_t best_time = Count(request, "rectm");
  const int64_t score = kind == RankingRequest::Record ? Count(request, "score") : 0;

  // A best that was made offline counts once it is reported, if it belongs to this season.
  const Season season = Season::At(now);
  if (claimed_season == season.id && best_time >= season.begin) board.Submit(season.id, {user, best}, best_time);
  // At login the score is 0, which the board ignores.
  board.Submit(season.id, {user, score}, now);

  const Leaderboard::Entry leader = board.Leader(season.id);
  // Read after both writes, so it ranks the best including what this request brought.
  const Leaderboard::Place standing = board.PlaceOf(season.id, {user, board.BestOf(season.id, user)});
  Json data = {{"racer1", leader.user},  {"score1", leader.score}, {"aRank", standing.rank},
               {"aRate", standing.rate}, {"season", season.id},    {"eDate", season.end}};
  if (kind == RankingRequest::Record) {
    // Ranks the score as sent, even when it is below the player's best.
    const Leaderboard::Place place = board.PlaceOf(season.id, {user, score});
    data["cRank"] = place.rank;
    data["cRate"] = place.rate;
  }
  return data;
}

}  // namespace

std::string AnswerRanking(Leaderboard& board, RankingRequest kind, std::string_view body, int64_t now) {
  try {
    return Json{{"success", true}, {"data", Answer(board, kind, Json::parse(body), now)}}.dump();
  } catch (const SqliteError& error) {
    return Failure(E_ErrorCode::Http_Server_Error, error.what());
  } catch (const std::exception&) {
    return Failure(E_ErrorCode::Http_Invalid_Parameter, "the body is no valid request");
  }
}
