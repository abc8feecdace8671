#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Widget;
}  // namespace engine

namespace salon {

struct EyemakeupStencilData;

/// One design on the stencil strip. It frames itself when the hub announces its design.
class StencilCard : public Component {
 public:
  Ref<Button> b_Card;
  Ref<Image> i_Card;
  /// The frame of the chosen card.
  Ref<Image> i_cardBG;
  Color c_selected = kWhite;
  Color c_unselected = kWhite;
  /// A premium card's tint, video badge, flare and stars.
  Color c_rv = kWhite;
  Ref<Node> rvCard;
  Ref<Node> rvFlare;
  Ref<ParticleSystem> p_stars;

  void Init(SpritePtr image, int index, bool rv);
  int Index() const { return m_Index; }
  /// It still costs a video.
  bool getRVStatus() const { return isRV; }
  void setRVUsed() { isRV = false; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CardSelected(int sIndex);

  int m_Index = 0;
  bool isRV = false;
};

/// The strip from which the player picks an eye stencil.
class StencilSelectionView : public Component {
 public:
  static constexpr float kCardWidth = 150;

  Ref<StencilCard> Stencil;
  /// Appears a second after the last pick; the stencil tool listens.
  Ref<Button> Confirm;
  /// The whole strip.
  Ref<Node> scroller;
  Ref<Widget> cardsContiner;

  /// Offers the designs that the level names, or all if it names none. `makeupIndex` picks each one's picture.
  void Populate(const std::vector<EyemakeupStencilData>& stencilData, int makeupIndex);
  void Show() { scroller->SetActive(true); }
  void Hide() { scroller->SetActive(false); }
  const std::vector<Ref<StencilCard>>& Cards() const { return m_Cards; }

 private:
  void CardClicked(Ref<StencilCard> card);
  void Select(int index);

  std::vector<Ref<StencilCard>> m_Cards;
  Tween confirmTween;
};

}  // namespace salon
