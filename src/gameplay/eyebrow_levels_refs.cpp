/*
 * Supplies makeup shades by index, drawing random ones from the loaded palette for an entry that
 * has none.
 */
#include "gameplay/eyebrow_levels_refs.h"

#include "core/cell_parsers.h"
#include "engine/assets/resources.h"

namespace salon {

MakeUpData EyebrowLevelsRefs::GetMakeUpData(int index) const {
  const MakeUpData& entry = MakeUpsData.at(Wrap(index, static_cast<int>(MakeUpsData.size())));
  return entry.m_MakeUpShades.empty() ? MakeUpData{GenerateMakeupShades()} : entry;
}

std::vector<Color> EyebrowLevelsRefs::GenerateMakeupShades() const {
  const int count = RoundToInt(Random.Float(4, 8));
  // With 20 colours and a count of 6, integer division gives slices of 3, starting at 0, 3, 6 and
  // so on up to 15.
  const int slice = static_cast<int>(MakeupColors.size()) / count;
  std::vector<Color> shades;
  shades.reserve(count);
  for (int i = 0; i < count; ++i) shades.push_back(MakeupColors.at(slice * i + Random.Int(0, slice)));
  return shades;
}

void EyebrowLevelsRefs::LoadColorFromCSV(std::string_view path) {
  const std::optional<std::string> text = ReadAssetFile(path, ".csv");
  if (!text) {
    LogInfo("No File Found");
    return;
  }
  // The old palette goes only once the file has been read; lines whose first cell is no colour are
  // skipped.
  MakeupColors.clear();
  for (const std::string_view line : cells::SplitLines(*text)) {
    if (const auto color = cells::TryColor(line.substr(0, line.find(',')))) MakeupColors.push_back(*color);
  }
}

}  // namespace salon
