// The zone file's reset commands: for each letter that begins a command line,
// how many numbers the line takes, whether a reset runs it, the if-flag the
// writer gives it and what each of its numbers names. The zone reader and
// writer, the game's reset engine, `check` and the purge's count all take
// these facts from here. Standard library only: it sits below every kind.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

// What a number after a line's if-flag names.
enum class ResetRole : uint8_t {
  kNone,          // past the line's last number
  kMobile,        // a mobile's virtual number
  kItem,          // an item's virtual number: the one loaded, given, worn or put
  kRoom,          // a room's virtual number
  kContainer,     // the item's number a P line puts into
  kMaxExist,      // how many of the mobile or item may exist
  kWearPosition,  // an index into zwears.def
  kDirection,     // 0 to 5, as exits number them
  kDoorState,     // an index into zdoors.def
};

// The most numbers a command line takes, its if-flag first.
inline constexpr int kResetNumbers = 4;

struct ResetCommand {
  char letter;
  int numbers;  // what the line takes, its if-flag included
  // Whether a reset runs the line. The classic game stops at boot on an R
  // line, which the model only reports; a * line is a comment; S ends the list.
  bool runs;
  // The if-flag of a line the writer makes: 1 for one that goes with the
  // line before it, 0 for one that stands alone; -1 for a line never made.
  int written_if_flag;
  std::array<ResetRole, kResetNumbers - 1> roles;  // of the numbers after the if-flag

  // Where among the line's numbers (the if-flag is 0) the one of role `r`
  // stands; 0 when the line has none.
  constexpr int at(ResetRole r) const {
    for (int i = 0; i < kResetNumbers - 1; ++i)
      if (roles[static_cast<size_t>(i)] == r) return i + 1;
    return 0;
  }
};

namespace reset_table {

using R = ResetRole;
inline constexpr std::array<ResetCommand, 9> kCommands = {{
    {'M', 4, true, 0, {R::kMobile, R::kMaxExist, R::kRoom}},
    {'O', 4, true, 0, {R::kItem, R::kMaxExist, R::kRoom}},
    {'G', 3, true, 1, {R::kItem, R::kMaxExist, R::kNone}},
    {'E', 4, true, 1, {R::kItem, R::kMaxExist, R::kWearPosition}},
    {'P', 4, true, 1, {R::kItem, R::kMaxExist, R::kContainer}},
    {'D', 4, true, 0, {R::kRoom, R::kDirection, R::kDoorState}},
    // An item taken from a room, on the servers that know R lines; the
    // classic game reads its numbers before it stops on it.
    {'R', 3, false, -1, {R::kRoom, R::kItem, R::kNone}},
    {'*', 0, false, -1, {}},
    {'S', 0, false, -1, {}},
}};

// The place in kCommands of each 7-bit letter's command, or -1: a line's
// letter is looked up for every line of the zone file.
inline constexpr std::array<int8_t, 128> kPlaces = [] {
  std::array<int8_t, 128> at{};
  at.fill(-1);
  for (size_t i = 0; i < kCommands.size(); ++i)
    at[static_cast<size_t>(kCommands[i].letter)] = static_cast<int8_t>(i);
  return at;
}();

}  // namespace reset_table

// The command a line's letter begins; none for a letter that begins none.
constexpr const ResetCommand* reset_command(char letter) {
  const auto c = static_cast<unsigned char>(letter);
  if (c >= reset_table::kPlaces.size() || reset_table::kPlaces[c] < 0) return nullptr;
  return &reset_table::kCommands[static_cast<size_t>(reset_table::kPlaces[c])];
}

// A command a reset runs (M, O, G, E, P or D); none for any other letter.
constexpr const ResetCommand* resetting_command(char letter) {
  const ResetCommand* c = reset_command(letter);
  return c && c->runs ? c : nullptr;
}

// Where the number of role `role` stands among the numbers of a line of
// command `letter`, for code that knows both when it is compiled: asking for
// a number the command has not does not compile.
template <char letter, ResetRole role>
inline constexpr int kResetAt = [] {
  // By place, not by pointer: a sanitizing build takes no pointer for a constant.
  constexpr int place = reset_table::kPlaces[static_cast<unsigned char>(letter)];
  static_assert(place >= 0, "no command begins with that letter");
  constexpr int at = reset_table::kCommands[static_cast<size_t>(place)].at(role);
  static_assert(at > 0, "the command has no number of that role");
  return at;
}();

// The line the writer makes for a command a reset runs: its letter, its
// if-flag and `args` (the numbers after the if-flag), a blank before each.
std::string written_reset_line(char letter, std::initializer_list<int> args);
