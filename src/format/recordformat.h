// The records of the world files as their numbers stand: each number's name
// (what a fault or a finding calls it), the type a record holds it in, and
// so the range its writer writes back as the same number, in file order.
// The session's readers and `check` both read by these, so that `check`
// calls a number wrong exactly where the session would refuse to save it.
#pragma once

#include <cstdint>
#include <limits>

// The four kinds, in the order of their files.
enum Kind { kItems, kMobiles, kRooms, kZones, kKinds };

// "item", "mobile", "room", "zone".
inline const char* kind_name(Kind kind) {
  static const char* const names[kKinds] = {"item", "mobile", "room", "zone"};
  return names[kind];
}

// Real numbers are 16 bits wide, the end marker's too: an index counts at
// most this many records.
inline constexpr int kMaxRecords = INT16_MAX;

// A number of a record, held in a T, whose writer gives back lo..hi as read.
template <class T>
struct NumberFormat {
  using type = T;
  const char* name;
  int64_t lo = std::numeric_limits<T>::min();
  int64_t hi = std::numeric_limits<T>::max();
};

// The same without its type, for a reader that only checks the range.
struct NumberRange {
  const char* name;
  int64_t lo, hi;

  template <class T>
  constexpr NumberRange(const NumberFormat<T>& f) : name(f.name), lo(f.lo), hi(f.hi) {}
};

// The # line's number.
inline constexpr NumberFormat<int16_t> kRecordNumber{"number"};

// Dice are written number 'd' size '+' add, each part of this format.
inline constexpr char kDiceSize = 'd', kDiceAdd = '+';

namespace item_format {
inline constexpr const char* kTexts[] = {"name list", "short description", "long description",
                                         "action description"};
// The type is written as an unsigned number: a negative one would not come back.
inline constexpr NumberFormat<int8_t> kType{"type", 0};
inline constexpr NumberFormat<uint32_t> kExtraFlags{"extra flags"};
inline constexpr NumberFormat<uint32_t> kWearFlags{"wear flags"};
inline constexpr NumberFormat<int32_t> kValue{"value"};
inline constexpr NumberFormat<uint16_t> kWeight{"weight"};
inline constexpr NumberFormat<uint32_t> kCost{"cost"};
inline constexpr NumberFormat<uint32_t> kCostPerDay{"cost per day"};
inline constexpr NumberRange kNumbers[] = {kType,  kExtraFlags, kWearFlags, kValue, kValue,
                                           kValue, kValue,      kWeight,    kCost,  kCostPerDay};
inline constexpr int kValues = 4;

inline constexpr const char* kExtraTexts[] = {"extra description keywords", "extra description"};
inline constexpr int kApplySlots = 2;
inline constexpr NumberFormat<int8_t> kApplyLocation{"apply location"};
inline constexpr NumberFormat<int16_t> kApplyModifier{"apply modifier"};
inline constexpr NumberFormat<uint32_t> kAffectBits{"affect bits"};
}  // namespace item_format

// The letter that ends the header line of a simple mobile record; any other
// letter marks a detailed one.
inline constexpr char kSimpleMobLetter = 'S';

namespace mobile_format {
inline constexpr const char* kTexts[] = {"keyword list", "short description", "long description",
                                         "description"};
inline constexpr NumberFormat<uint32_t> kActionFlags{"action flags"};
inline constexpr NumberFormat<uint32_t> kAffectFlags{"affect flags"};
inline constexpr NumberFormat<int16_t> kAlignment{"alignment"};
inline constexpr NumberRange kNumbers[] = {kActionFlags, kAffectFlags, kAlignment};

// Both forms.
inline constexpr NumberFormat<uint8_t> kLevel{"level"};
inline constexpr NumberFormat<int16_t> kArmor{"armor"};
// The gold is written unsigned and held signed.
inline constexpr NumberFormat<uint32_t> kGold{"gold"};
inline constexpr NumberFormat<int32_t> kExperience{"experience"};
inline constexpr NumberFormat<uint8_t> kPosition{"position"};
inline constexpr NumberFormat<uint8_t> kDefaultPosition{"default position"};
inline constexpr NumberFormat<uint8_t> kSex{"sex"};

// The simple form: three numbers, the hit and damage dice, five numbers.
inline constexpr NumberFormat<int16_t> kThac0{"thac0"};
inline constexpr NumberFormat<int32_t> kHitDice{"hit dice"};
inline constexpr NumberFormat<int32_t> kDamageDice{"damage dice"};
inline constexpr NumberRange kSimpleBeforeDice[] = {kLevel, kThac0, kArmor};
inline constexpr NumberRange kSimpleDice[] = {kHitDice, kDamageDice};
inline constexpr NumberRange kSimpleAfterDice[] = {kGold, kExperience, kPosition, kDefaultPosition,
                                                   kSex};

// The detailed form.
inline constexpr NumberFormat<int8_t> kAbility{"abilities"};
inline constexpr int kAbilities = 5;
inline constexpr NumberFormat<int32_t> kHitPoints{"hit points"};  // the lowest, then the highest
inline constexpr NumberFormat<int16_t> kMana{"mana"};
inline constexpr NumberFormat<int16_t> kMovement{"movement"};
inline constexpr NumberFormat<uint8_t> kClass{"class"};
inline constexpr NumberFormat<int32_t> kUnusedValue{"unused value"};
inline constexpr NumberFormat<int16_t> kWeight{"weight"};
inline constexpr NumberFormat<int16_t> kHeight{"height"};
inline constexpr NumberFormat<int8_t> kCondition{"conditions"};
inline constexpr int kConditions = 3;
inline constexpr NumberFormat<int16_t> kSavingThrow{"saving throws"};
inline constexpr int kSavingThrows = 5;
inline constexpr NumberRange kDetailedNumbers[] = {
    kAbility,     kAbility,         kAbility,     kAbility,    kAbility,   kHitPoints,
    kHitPoints,   kArmor,           kMana,        kMovement,   kGold,      kExperience,
    kPosition,    kDefaultPosition, kSex,         kClass,      kLevel,     kUnusedValue,
    kWeight,      kHeight,          kCondition,   kCondition,  kCondition, kSavingThrow,
    kSavingThrow, kSavingThrow,     kSavingThrow, kSavingThrow};
}  // namespace mobile_format

namespace room_format {
inline constexpr const char* kTexts[] = {"name", "description"};
inline constexpr NumberFormat<int16_t> kZone{"zone"};
inline constexpr NumberFormat<uint32_t> kFlags{"flags"};
inline constexpr NumberFormat<int16_t> kSector{"sector"};
inline constexpr NumberRange kNumbers[] = {kZone, kFlags, kSector};

// An exit part: D and its direction, two texts and three numbers. A
// direction outside the six is no misfit: the part is kept as it stands.
inline constexpr NumberFormat<int32_t> kExitDirection{"exit direction"};
inline constexpr const char* kExitTexts[] = {"exit description", "door keywords"};
inline constexpr NumberFormat<uint32_t> kDoorFlags{"door flags"};
inline constexpr NumberFormat<int16_t> kKey{"key"};
inline constexpr NumberFormat<int16_t> kExitTarget{"exit target"};
inline constexpr NumberRange kExitNumbers[] = {kDoorFlags, kKey, kExitTarget};

inline constexpr const char* kExtraTexts[] = {"extra description keywords", "extra description"};
}  // namespace room_format

namespace zone_format {
inline constexpr const char* kName = "name";
inline constexpr NumberFormat<int16_t> kTop{"top room"};
inline constexpr NumberFormat<int16_t> kLifespan{"lifespan"};
inline constexpr NumberFormat<int16_t> kResetMode{"reset mode"};
inline constexpr NumberRange kNumbers[] = {kTop, kLifespan, kResetMode};
// The numbers of a reset command line after its if-flag: the game holds them
// in 16 bits.
inline constexpr NumberFormat<int16_t> kCommandNumber{"command number"};
}  // namespace zone_format
