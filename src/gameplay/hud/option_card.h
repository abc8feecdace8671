#pragma once

#include <string>

#include "foundation/prelude.h"
#include "foundation/resources_asset.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace salon {

/// A card of the option tray: a tool skin, a nail shape or a polish. The three differ only in their templates.
class OptionCard : public Component {
 public:
  Ref<Button> m_Button;
  Ref<Image> m_Picture;
  Ref<Image> m_MainBg;
  Ref<Image> m_SelectionBg;
  /// Shown while the card is not the chosen one.
  Ref<Node> handle;
  /// Has the states "In", "Out", "Click" and "ClickOther".
  Ref<Animator> m_Animator;
  /// Optional.
  Ref<Node> m_NameTag;
  Ref<Text> m_NameTagText;
  /// The badge of the wished option, with the hearts that it is worth.
  Ref<Node> m_Hint;
  Ref<Text> HeartsText;
  /// The trimmings of a card that costs a video.
  Ref<Image> m_RvIcon;
  Ref<Node> m_PremiumObjectContainer;
  Ref<ParticleSystem> particleSystem;
  Color m_MainBgSelectionColor{1};
  Color m_SelectionBgSelectionColor{1};
  float m_DefaultScale = 1;
  float m_SelectedScale = 1;

  void Init(const ResourcesSprite& sprite, int index, bool isRv, bool isRequired, const Callback<>& OnclickAction);
  void InitTag(bool hasTag, const std::string& tag);
  void SetHearts(int hearts);
  /// Pays the wished option's hearts, once.
  void PlayHeartCollectAnimation();
  void PlayOutAnimation();

  int Index() const { return m_Index; }
  bool IsSelected() const { return isSelected; }
  /// Still waiting for its video.
  bool IsLocked() const { return rvStatus; }
  /// Wears the badge of the wished option.
  bool IsHinted() const { return m_Hint->ActiveSelf(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OptionSelected(int index);
  void ScaleTo(float scale);

  int m_Index = 0;
  /// It was locked when it was made.
  bool rvCard = false;
  bool rvStatus = false;
  bool isSelected = false;
  bool _heartCollected = false;
  Tween t_scale;
};

}  // namespace salon
