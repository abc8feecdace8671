/*
 * Picks one meta table from several possible sources and hands it over parsed. LoadData tries the
 * downloaded file or a built-in asset first, and an empty result sends it on to a second built-in
 * name. Missing or blank built-in text counts as empty, while damaged built-in text throws and
 * ends the search.
 */
#include "core/meta_loader.h"

#include "core/cell_parsers.h"
#include "core/game_const.h"
#include "engine/assets/resources.h"
#include "engine/storage/storage.h"
#include "foundation/utils.h"
#include "services/secrets.h"

namespace salon {
namespace {

constexpr std::string_view kDefaultTable = "metaData";

/// The name comes from outside, so it may not lead into another folder.
std::optional<std::string> ReadBuiltInText(std::string_view name) {
  // The explicit length 3 keeps the null character in the set; without it the literal would end
  // after the backslash.
  const bool bare = !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
  return bare ? ReadAssetFile(fmt::format("Files/{}", name), ".csv") : std::nullopt;
}

/// Empty when the file holds no text.
std::optional<MetaTables> LoadBuiltIn(std::string_view name) {
  // A name that is refused looks the same as a missing file, so it too leads to the default table.
  std::optional<std::string> text = ReadBuiltInText(name);
  if (!text) {
    LogInfo("File {} Not Found!", name);
    text = ReadBuiltInText(kDefaultTable);
  }
  LogInfo("Loading data from resources meta file");
  if (!text || text->empty()) {
    LogError("metaData data not found");
    return std::nullopt;
  }
  try {
    return MetaTables::Parse(*text);
  } catch (const cells::ParseError& error) {
    throw Fault(fmt::format("the built-in meta file is damaged: {}", error.what()));
  }
}

/// Empty when the file was refused, which also deletes it.
std::optional<MetaTables> LoadDownloaded(const std::filesystem::path& file) {
  LogInfo("Reading meta from downloaded file");
  try {
    return MetaTables::Parse(services::Decipher(ReadFile(file).value_or("")));
  } catch (const services::CipherError& error) {
    // The file may be sound and only the key missing, so it stays.
    LogWarning("Loading data from resources meta file\n{}", error.what());
    return LoadBuiltIn(kDefaultTable);
  } catch (const cells::ParseError& error) {
    LogError("The downloaded meta file is refused: {}", error.what());
    // With an error code, a failed delete does not throw, and loading still goes on to the
    // built-in table.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return std::nullopt;
  }
}

}  // namespace

MetaTables MetaTableLoader::LoadData() {
  const std::filesystem::path download = Utils::GetPathForDownloadMeta();
  std::error_code ignored;
  const bool downloaded = !GameConst.AB_META_FILE_NAME.empty() && std::filesystem::exists(download, ignored);

  std::optional<MetaTables> tables = downloaded ? LoadDownloaded(download) : LoadBuiltIn(GameConst.AB_META_FILE_NAME);
  if (!tables) tables = LoadBuiltIn(GameConst.MetaFileName);
  if (!tables) throw Fault("there is no meta file to play");

  // These copies must come before the move below, which empties the rows of `tables`.
  m_UpgradeMenuItemData = tables->upgradeItems;
  m_UpgradeData = tables->upgrades;
  m_SkinsData = tables->skins;
  return std::move(*tables);
}

}  // namespace salon
