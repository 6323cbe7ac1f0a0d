/*
 * Works out which game mechanisms play has to exercise and records those that it did. The expected
 * names come from enums, tables and map entries, less the unplayable ones, which are listed with
 * reasons. Some mechanisms are reported by direct calls, while capsules and gimmicks are found by
 * comparing the board with its state at the previous call. Both sides spell names as
 * `kind:member`, and summaries are matched against them as exact text, so the spelling must agree
 * everywhere.
 */
#include "soak/exercise.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "board/pieces/base_capsule.h"
#include "board/pieces/base_dol.h"
#include "board/pieces/base_gimmick.h"
#include "core/util/helper.h"
#include "data/ingame_data.h"
#include "data/records/stage.h"
#include "data/table_manager.h"
#include "driver/round_view.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr std::string_view kNoRule = "no rule of play acts on it";
constexpr std::string_view kNoGain = "a gain mission of this target installs no check";
constexpr std::string_view kNoOccupy = "an occupy mission counts only painted tiles, and stones and gimmicks by index";
constexpr std::string_view kEveryEntry = "every entry has it: where the entry stands and what it lays";

// What no play can exercise by design.
const std::pair<std::string_view, std::string_view> kUnplayable[] = {
    {"ability:None", "it stands for no ability"},
    {"ability:PropaByTurn", kNoRule},
    {"ability:PropaByLC", kNoRule},
    {"ability:ParasiteByTurn", kNoRule},
    {"ability:FallBySame", kNoRule},
    {"ability:FallByTLC", kNoRule},
    {"ability:EatByTurn", kNoRule},
    {"ability:CancelBomb", kNoRule},
    {"ability:TransferByTurn", kNoRule},
    {"ability:MagneticByLC", kNoRule},
    {"function:None", "it stands for a stone without a function"},
    {"skill:AddSkillGage", "the skill slots make no skill of this kind"},
    {"mission:Gain.None", kNoGain},
    {"mission:Gain.BottomType", kNoGain},
    {"mission:Gain.GimmickIndex", kNoGain},
    {"mission:Gain.TilePaint", kNoGain},
    {"mission:Gain.Neon", kNoGain},
    {"mission:Occupy.None", kNoOccupy},
    {"mission:Occupy.Score", kNoOccupy},
    {"mission:Occupy.DolType", kNoOccupy},
    {"mission:Occupy.CapsuleType", kNoOccupy},
    {"mission:Occupy.BottomType", kNoOccupy},
    {"mission:Occupy.GimmickType", kNoOccupy},
    {"mission:Occupy.TileType", kNoOccupy},
    {"mission:Occupy.TileIndex", kNoOccupy},
    {"mission:Occupy.Neon", kNoOccupy},
    {"mission:Occupy.LineClear", kNoOccupy},
    {"mission:Occupy.DrawCount", kNoOccupy},
    {"map:tile.X", kEveryEntry},
    {"map:tile.Y", kEveryEntry},
    {"map:tile.Type", kEveryEntry},
    {"map:stone.X", kEveryEntry},
    {"map:stone.Y", kEveryEntry},
    {"map:stone.Type", kEveryEntry},
};

template <class E>
std::vector<std::string_view> Members() {
  std::vector<std::string_view> names;
  for (const EnumMember& member : EnumMembers<E>()) {
    // A member called `Max` gives no name, so no mechanism is expected for it.
    if (member.name != "Max") names.push_back(member.name);
  }
  return names;
}

// Takes down the names of the members that an entry's Fields() hands it.
struct MemberNames {
  std::vector<std::string> names;

  // The value is ignored; returning itself lets the calls be chained.
  MemberNames& operator()(std::string_view name, const auto& /*value*/) {
    names.emplace_back(name);
    return *this;
  }
};

// The members of a stage map's entry, in the order in which the map spells them.
template <class Entry>
std::vector<std::string> EntryMembers() {
  MemberNames names;
  // A default entry will do, since only the names are taken.
  Entry().Fields(names);
  return names.names;
}

}  // namespace

// A name spelled differently from those that Exercise records would count as missing however often
// it is played.
std::vector<std::string> DefinedMechanisms() {
  std::vector<std::string> all;
  const auto add = [&](std::string_view kind, const auto& members) {
    for (const auto& member : members) all.push_back(fmt::format("{}:{}", kind, member));
  };
  add("ability", Members<E_Ability>());
  add("capsule", TableManager::Instance().GetCapsuleAllInfo() | std::views::keys);
  add("gimmick", TableManager::Instance().GetGimmickAllInfo() | std::views::keys);
  add("function", Members<E_FuncLinkType>());
  add("skill", Members<E_SkillType>());
  // Every process is paired with every target, so a pair that cannot be played has to be listed in
  // kUnplayable.
  for (const std::string_view process : Members<E_MissionProcess>()) {
    for (const std::string_view target : Members<E_MissionTargetType>()) {
      all.push_back(fmt::format("mission:{}.{}", process, target));
    }
  }
  for (const std::string& member : EntryMembers<Table::MapTileInfo>()) all.push_back("map:tile." + member);
  for (const std::string& member : EntryMembers<Table::MapDolInfo>()) all.push_back("map:stone." + member);
  return all;
}

namespace {

// A lit or a broken lamp: a clear beside it leaves it as it is.
bool KeepsItsKind(const Table::GimmickInfo& gimmick) {
  // A gimmick can have no ability; it then counts as one that can change.
  return gimmick.c_Ability &&
         (gimmick.c_Ability->e_Ability == E_Ability::NeonOn || gimmick.c_Ability->e_Ability == E_Ability::NeonImmune);
}

// The tokens of one summary line after its "exercised", up to the next field.
std::vector<std::string> ExercisedIn(std::string_view line) {
  // From `round 4, exercised skill:A gimmick:7, won` this takes `skill:A` and `gimmick:7`. The
  // names end at the next comma and part at spaces, so a name can hold neither. A line without the
  // field gives nothing.
  constexpr std::string_view kField = ", exercised ";
  const size_t start = line.find(kField);
  if (start == std::string_view::npos) return {};
  std::string_view rest = line.substr(start + kField.size());
  rest = rest.substr(0, rest.find(','));
  return Helper::GetArrayString(rest, ' ');
}

}  // namespace

// The fixed list is joined by gimmicks picked from the table by their ability, so a new gimmick of
// such a kind needs no entry of its own.
std::map<std::string, std::string> UnplayableMechanisms() {
  std::map<std::string, std::string> unplayable;
  for (const auto& [name, reason] : kUnplayable) unplayable.emplace(name, reason);
  for (const auto& [id, gimmick] : TableManager::Instance().GetGimmickAllInfo()) {
    if (gimmick.c_Ability && gimmick.c_Ability->e_Ability == E_Ability::RandomGimmick) {
      unplayable.emplace("gimmick:" + id, "it becomes one of its targets as it is set on its rail");
    }
    if (KeepsItsKind(gimmick)) {
      unplayable.emplace("gimmick:" + id,
                         "a lamp that keeps its kind never moves, dies or changes: its ability counts");
    }
  }
  return unplayable;
}

std::vector<std::string> ExpectedMechanisms() {
  const std::map<std::string, std::string> unplayable = UnplayableMechanisms();
  std::vector<std::string> expected = DefinedMechanisms();
  // Only exact names are removed: a misspelt entry in the list would leave its mechanism expected.
  std::erase_if(expected, [&](const std::string& name) { return unplayable.contains(name); });
  return expected;
}

// All lines are pooled, so a mechanism seen in one of them is enough. The result keeps the order
// of `expected` and is empty when nothing is missing.
std::vector<std::string> Unexercised(const std::vector<std::string>& expected, std::string_view summary) {
  std::set<std::string> exercised;
  for (const std::string& line : Helper::GetArrayString(summary, '\n')) {
    for (std::string& name : ExercisedIn(line)) exercised.insert(std::move(name));
  }
  std::vector<std::string> missing;
  std::ranges::copy_if(expected, std::back_inserter(missing),
                       [&](const std::string& name) { return !exercised.contains(name); });
  return missing;
}

// The reports

void Exercise::AbilityActed(E_Ability ability) { done_.insert(fmt::format("ability:{}", EnumName(ability))); }

void Exercise::FunctionRan(E_FuncLinkType kind) { done_.insert(fmt::format("function:{}", EnumName(kind))); }

void Exercise::SkillFired(E_SkillType skill) { done_.insert(fmt::format("skill:{}", EnumName(skill))); }

void Exercise::MissionCounted(E_MissionProcess process, E_MissionTargetType target) {
  done_.insert(fmt::format("mission:{}.{}", EnumName(process), EnumName(target)));
}

// `map` has to be `tile` or `stone` to match the expected names.
void Exercise::MapFlagTookEffect(std::string_view map, std::string_view member) {
  done_.insert(fmt::format("map:{}.{}", map, member));
}

// The board, frame by frame

void Exercise::Watch() {
  // Takes a snapshot of the board, compares it with the previous one and then keeps it. Outside a
  // running round, and in the tutorial, `user` stays null and the snapshot empty.
  const std::optional<RoundView> round = RoundView::Current();
  const bool watched = round && !round->HasEnded() && IngameData::e_RoundModeType != E_RoundModeType::Tutorial;
  const ClientUser* user = watched ? round->mode.UserMe : nullptr;
  // Pieces are compared only within the same mode and stage; otherwise a change of board would
  // count as its pieces having acted.
  const bool same = user && &round->mode == mode_ && user->CurrentStageInfo == stage_;

  std::map<const BaseDol*, std::string> capsules;
  // Form, side and position are stored by value: a piece may be gone by the next call, so old
  // pointers serve as keys and are never followed.
  std::map<const BaseGimmick*, Standing> gimmicks;
  if (user) {
    for (const POS& cell : user->Cells()) {
      const BaseDol* dol = user->GetDol(cell);
      if (dol && dol->IsActiveCapsule() && dol->Capsule->TableInfo)
        capsules.emplace(dol, dol->Capsule->TableInfo->s_Index);
    }
    // Lamps that keep their kind are left out, in line with the unplayable list. Neons are held
    // apart from the groups, so they are added in a loop of their own.
    const auto add = [&](const BaseGimmick* gimmick) {
      if (gimmick && gimmick->TableInfo && !KeepsItsKind(*gimmick->TableInfo)) {
        gimmicks.emplace(gimmick, Standing{gimmick->TableInfo->s_Index, ToInt(gimmick->e_GimmickPos), gimmick->CurPos});
      }
    };
    for (const ClientUser::GimmickGroup& group : user->Array_GimmickGroup)
      std::ranges::for_each(group.list_Gimmick, add);
    for (const auto& [side, neons] : user->dic_Neon) {
      for (const auto& [position, neon] : neons) add(neon);
    }
  }

  if (same) {
    // A capsule is known by the stone that carries it; a stone that has gone may have gone by other means.
    std::set<const BaseDol*> standing;
    for (const POS& cell : user->Cells()) standing.insert(user->GetDol(cell));
    for (const auto& [dol, form] : capsules_) {
      const auto now = capsules.find(dol);
      // The stone is still there but its capsule has gone or changed: going from form 3 to form 5
      // counts `capsule:3`, the old form.
      if (standing.contains(dol) && (now == capsules.end() || now->second != form)) done_.insert("capsule:" + form);
    }
    for (const auto& [gimmick, was] : gimmicks_) {
      const auto now = gimmicks.find(gimmick);
      const bool still = now != gimmicks.end() && now->second.form == was.form && now->second.side == was.side &&
                         now->second.position == was.position;
      // Absence, a new form, another side or a move all count, for the form that it had before.
      if (!still) done_.insert("gimmick:" + was.form);
    }
  }
  // Stored last, as the comparison needs the previous state. With no user all is reset, so the
  // next watched call only records.
  mode_ = user ? &round->mode : nullptr;
  stage_ = user ? user->CurrentStageInfo : nullptr;
  capsules_ = std::move(capsules);
  gimmicks_ = std::move(gimmicks);
}
