#pragma once

#include <vector>

#include "core/meta_rows.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class ScreenBlur;
class Text;
class WidgetGroup;
}  // namespace engine

namespace salon {

/// One of the skins to choose from.
class SkinUnlockButton : public Component {
 public:
  Ref<Image> m_icon;
  Ref<Text> m_text;
  /// The mark of a skin that costs a video.
  Ref<Node> m_RV;
  Ref<Button> m_button;
  Skin m_skinInfo;

  void Initialize(const Skin& skinData, Callback<SkinUnlockButton&> action);

  void OnEnable() override { Owner()->SetLocalScale(1); }
};

/// The panel of the skin offer. It stays until a skin is chosen.
class SkinUnlockView : public Component {
 public:
  Ref<Node> m_skinsUnlockPanel;
  /// At least two.
  std::vector<Ref<SkinUnlockButton>> m_buttons;
  Ref<ScreenBlur> m_blur;
  Ref<WidgetGroup> m_blurCanvasGroup;
  /// Has the switch "in".
  Ref<Animator> m_anim;

  /// From the opening until a skin is chosen; the panel takes another second to leave.
  bool IsWaitingForChoice() const { return choosing_; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Show(const std::vector<Skin>& skins, const Callback<const Skin&>& callback);
  void Hide();
  Routine SlideIn();
  Routine SlideOut();
  void OnSkinButtonPressed(SkinUnlockButton& skinButton);

  Callback<const Skin&> m_hideCallback;
  bool m_doBlur = false;
  bool choosing_ = false;
};

}  // namespace salon
