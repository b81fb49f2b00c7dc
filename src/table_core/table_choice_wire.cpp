/*
 * Writes and reads the table choice through one list of fields, which keeps both directions in the
 * same order behind a leading presence flag.
 */
#include "table_core/table_choice_wire.h"

#include <tuple>

namespace rummy {
namespace {

// The spare tier field does not travel.
auto WireFields(auto& choice) {
  return std::tuple_cat(
      std::tie(choice.CurrentGamePlayerCount, choice.CurrentGameType, choice.CurrentAmountType,
               choice.CurrentGameMode, choice.poolPoint),
      choice._GameModeModel.Fields(), std::tie(choice.CurrentGameTable));
}

}  // namespace

void Encode(net::Writer& writer, const RummyGameData& choice) {
  constexpr bool kPresent = true;
  std::apply([&](const auto&... fields) { writer.Write(kPresent, fields...); }, WireFields(choice));
}

void Decode(net::Reader& reader, RummyGameData& choice) {
  // Reset first, so that an absent record leaves no old values and the spare field is NONE.
  choice = {};
  if (!reader.Next<bool>()) return;
  std::apply([&](auto&... fields) { reader.Read(fields...); }, WireFields(choice));
}

}  // namespace rummy
