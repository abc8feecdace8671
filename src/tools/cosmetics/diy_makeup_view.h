#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace salon {

struct EyebrowLevelsRefs;
struct MakeUpData;

/// The palette of the do-it-yourself make-up: a strip of shades and a row of brushes.
class DiyMakeupView : public Component {
 public:
  std::shared_ptr<EyebrowLevelsRefs> m_LevelsData;
  /// Each brush button has a child "Icon". The shades lie in the strip's content.
  Ref<Node> m_MakeUpBrushesContainer;
  Ref<ScrollView> m_MakeUpColorScrollRect;
  /// A ring, which goes onto the chosen shade.
  Ref<Node> m_SelectedMakeUpColorHighlight;

  /// The menu (0 shades, 1 brushes) and the index in it.
  Event<int, int> m_ToolMenuButtonClicked;

  /// Shows the current level's shades.
  void LoadData();
  void CreateMakeUpButtons(const MakeUpData& data);

  void OnEnable() override;

 private:
  void ShowMakeupColorButtonHighlight(int index);
  /// The chosen brush is missing from its holder.
  void SelectBrushButton(int index);

  std::vector<Ref<Button>> m_MakeupColorButtons;
  std::vector<Ref<Button>> m_MakeupBrushTypeButtons;
  Ref<Node> m_LastMakeupBrushIcon;
};

}  // namespace salon
