// The two requests of the ranking service, from the JSON text of a request to that of its reply.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ranking/leaderboard.h"

enum class RankingRequest { Login, Record };

// A body that is not such a request is answered with the error envelope, and changes nothing.
std::string AnswerRanking(Leaderboard& board, RankingRequest kind, std::string_view body, int64_t now);
