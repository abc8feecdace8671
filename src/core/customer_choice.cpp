/*
 * Maps a customer id, a letter and a number, to an index from the tables in `GameConst`. The
 * `Named` functions give the fixed answer or nothing; the `Choose` functions ask them first and
 * draw at random only when they give nothing.
 */
#include "core/customer_choice.h"

#include "core/cell_parsers.h"
#include "core/game_const.h"

namespace salon {
namespace {

template <class Table>
std::optional<int> Entry(const Table& table, int number) {
  return number >= 0 && number < std::ssize(table) ? std::optional<int>{table[number]} : std::nullopt;
}

bool IsWoman(std::string_view id) { return id.starts_with('f') || id.starts_with('F'); }
bool IsMan(std::string_view id) { return id.starts_with('m') || id.starts_with('M'); }

// Drops the first character whatever it is; callers check the letter themselves.
std::optional<int> NumberOf(std::string_view id) { return id.empty() ? std::nullopt : cells::TryInt(id.substr(1)); }

/// A VIP's id may go on after a dot.
int VipNumberOf(std::string_view characterId) {
  // "f2.1" gives 2. An id without a readable number gives 0, so a plain "f" names the first entry
  // of the women's table.
  return NumberOf(characterId.substr(0, characterId.find('.'))).value_or(0);
}

}  // namespace

std::optional<int> NamedCustomer(std::string_view characterId) {
  const std::string_view id = cells::Trim(characterId);
  const std::optional<int> number = NumberOf(id);
  if (number && IsWoman(id)) return Entry(GameConst.femaleCharactersIndexes, *number);
  if (number && IsMan(id)) return Entry(GameConst.maleCharactersIndexes, *number);
  return std::nullopt;
}

int ChooseCustomer(std::string_view characterId) {
  if (const std::optional<int> named = NamedCustomer(characterId)) return *named;
  const std::string_view id = cells::Trim(characterId);
  // Reached when the id names nobody. A man's letter counts only with a number after it, so "m99"
  // can draw a man while "m" draws a woman.
  if (NumberOf(id) && IsMan(id)) return Random.Pick(GameConst.maleCharactersIndexes);
  return Random.Pick(GameConst.femaleCharactersIndexes);
}

int ChooseVipCustomer(std::string_view characterId) {
  if (IsWoman(characterId)) LogInfo("character{}", VipNumberOf(characterId));
  if (const std::optional<int> named = NamedVipCustomer(characterId)) return *named;
  // Only an 'f' or 'm' id whose number lies outside its table gets here, so whoever is not a woman
  // is a man.
  return IsWoman(characterId) ? Random.Pick(GameConst.vip_femaleCharacterIndex)
                              : Random.Pick(GameConst.vip_maleCharacterIndex);
}

std::optional<int> NamedVipCustomer(std::string_view characterId) {
  const int number = VipNumberOf(characterId);
  if (IsWoman(characterId)) return Entry(GameConst.vip_femaleCharacterIndex, number);
  if (IsMan(characterId)) return Entry(GameConst.vip_maleCharacterIndex, number);
  // Without a gender letter the number is not checked against a table: "x5" gives 5, and a
  // negative number gives 0.
  return std::max(number, 0);
}

}  // namespace salon
