#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gameplay/tool_type.h"
#include "tools/piercing/piercing_records.h"

namespace engine {
class Image;
class Widget;
}  // namespace engine

namespace salon {

class PiercingIndicator;
class ToolProgressIconView;

/// The strip at the top of the HUD: an icon for each leg, foot and nail step, with the customer's portrait in the
/// middle. It also carries the card of the wished nails and the piercing cards.
class ToolProgressView : public Component {
 public:
  Ref<Node> allToolContainer;
  /// The row's frame, its sized container, and the parent in which icons and portrait are put in order.
  Ref<Widget> baseHudTransform;
  Ref<Widget> hudContainerTransform;
  Ref<Widget> toolsTempParent;
  Ref<Node> playerImageObject;
  /// Eleven slots.
  std::vector<Ref<ToolProgressIconView>> _toolIcons;

  /// The card of the wished nails: the part that slides, its content and its picture.
  Ref<Widget> requirementNailContainerMain;
  Ref<Node> RequiredNailContainer;
  Ref<Image> RequiredNail;

  /// The piercing studio's builder sets these.
  Ref<PiercingIndicator> earPiercingIndicator;
  Ref<PiercingIndicator> eyebrowPiercingIndicator;
  Ref<PiercingIndicator> nosePiercingIndicator;
  Ref<PiercingIndicator> lipsPiercingIndicator;

  /// Builds the strip for the current level.
  void Show();
  void Hide();
  /// Ticks the current icon and makes the next one current.
  void SetNextToolActive();
  /// The same, but the next icon becomes current only if the strip has one of that kind.
  void SetNextToolActive(ToolTypeUI toolTypeUI);
  const std::vector<ToolTypeUI>& IconKinds() const { return toolTypes; }
  int ActiveIndex() const { return activeToolIndex; }

  void SlideInNailRequirementIcon(bool status);
  void ShowPiercingRef(PiercingPlacement piercingPlacement);
  void ShowPiercingEarringDialog(PiercingPlacement piercingPlacement, const EaringDataNew& earing);
  void HidePiercingRef();

  void OnStart() override;

 private:
  void LayOutRow();
  void Advance(bool mayMoveOn);
  void SlideNailCard(float x, float seconds, Ease ease);
  Ref<PiercingIndicator> CardFor(PiercingPlacement placement) const;

  std::vector<ToolTypeUI> toolTypes;
  int activeToolIndex = 0;
};

}  // namespace salon
