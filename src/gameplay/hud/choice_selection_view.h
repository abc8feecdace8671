#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "foundation/resources_asset.h"
#include "gameplay/tool_type.h"

namespace engine {
class ScrollView;
class StackLayout;
class Text;
class Widget;
}  // namespace engine

namespace salon {

class OptionCard;

/// What a tool puts on the option tray. Options are counted from 0, in the order of `icons`.
struct TrayOffer {
  /// Template of a card.
  Ref<OptionCard> card;
  ToolType toolType = ToolType::Tool0_Trimmer;
  /// The option that the customer wishes for.
  int hintId = 0;
  std::vector<ResourcesSprite> icons = {};
  /// The options that cost a video, counted from 1.
  std::vector<int> premiumOptions = {};
  float groupSpacing = 0;
  bool hasHeader = false;
  std::string header = {};
  bool hasTag = false;
  std::vector<std::string> tags = {};
  /// A tray of skins leaves out its first place.
  bool isToolSkins = false;
  /// The options in the order they are shown; empty for their own order. Unknown ones are left out.
  std::vector<int> order = {};
};

/// The row of cards that slides up from the bottom of the HUD. All tools share it; a choice is announced through
/// `EventsManager.OnChoiceOptionSelected`.
class ChoiceSelectionView : public Component {
 public:
  Ref<ScrollView> scrollRect;
  /// The part that slides.
  Ref<Widget> scroller;
  Ref<Widget> viewPort;
  Ref<Widget> cardsContiner;
  Ref<StackLayout> horizontalLayoutGroup;
  Ref<Node> headerObj;
  Ref<Text> headerTitle;

  /// Replaces the cards.
  void Populate(const TrayOffer& offer);
  /// With `selectFirstOnShow`, option 0 is chosen for the player.
  void Show(bool selectFirstOnShow);
  void Hide();
  bool IsShown() const { return isShown; }
  /// Lowers a shown tray out of the way of the work, or raises it again.
  void MoveChoiceMenuDown(bool status, bool updateRequiredIcon);
  /// The player pressed a card.
  void OptionCardSelected(Ref<OptionCard> newCard);
  const std::vector<Ref<OptionCard>>& Cards() const { return m_Cards; }

  void ActivateHeader();
  void DeactivateHeader() { SetHeaderState(false); }
  void SetHeaderState(bool state);
  void StopHeaderAnimation();

 private:
  void AddCard(const TrayOffer& offer, int index);
  /// The stored key that says a video has been watched for this option.
  std::string UnlockKey(int index) const;
  void UnlockByVideo(Ref<OptionCard> card);
  void Choose(Ref<OptionCard> card);
  void SlideTo(float y, float seconds, Ease ease);

  std::vector<Ref<OptionCard>> m_Cards;
  bool isShown = false;
  bool _isToolSkin = false;
  int _currentHint = 0;
  std::string _toolName;
  /// Names the rewarded placement.
  std::string _rvTitle;
  Tween moveTray;
};

}  // namespace salon
