#pragma once

#include <string>
#include <vector>

#include "core/meta_rows.h"
#include "foundation/singleton.h"

namespace salon {

/// The skins that one tool is offered. They share nothing with the skins that gifts grant.
struct SkinUnlockData {
  /// Begins every stored key.
  std::string m_name = "Tool_Name";
  ToolType m_toolType = ToolType::Tool0_Trimmer;
  std::vector<Skin> m_skins;
};

struct SkinsUnlockData {
  std::vector<SkinUnlockData> m_skinsData;

  /// Both are null when there is none.
  SkinUnlockData* GetSkinUnlockData(ToolType tool);
  Skin* GetLastSelectedSkin(ToolType tool);
};

/// Offers a tool a new skin, for a video, when its step begins at the level that the table names.
class SkinUnlockManager : public Singleton<SkinUnlockManager> {
 public:
  SkinsUnlockData m_data;
  /// With the worn skin and the offered one, and whom to tell which was chosen.
  Event<const std::vector<Skin>&, const Callback<const Skin&>&> OnSkinsViewShow;
  Event<> OnSkinsViewHide;
  /// A tool wears this skin from now on.
  Event<const Skin&> OnSkinSelected;

  /// Null for a tool that wears none.
  static const Skin* GetCurrentSelectedSkin(ToolType tool);

  void OnStart() override;

 private:
  Routine LoadSkins();
  void Show(ToolType tool);
  void Hide(const Skin& skin);
  void UpdatePrefs(const Skin& chosen);
};

}  // namespace salon
