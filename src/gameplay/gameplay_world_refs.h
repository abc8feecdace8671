#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace salon {

class AbstractProcedure;
class AccessoriesView;
class EmoticonController;
class HandView;
class RenderCharacterImage;
class VipStageController;
struct BackgroundColors;
struct EyebrowLevelsRefs;

/// The objects of the gameplay scene that the play loop, the tools and the screens share.
class GameplayWorldRefs : public Component {
 public:
  /// Parent of the customer while she is in the chair.
  Ref<Node> m_CharactersContainer;
  /// The work chair, and the parent of its versions.
  Ref<Node> m_ChairTransform;
  Ref<Node> Chairs;
  /// The root of the customer in play.
  Ref<Node> currentCharacter;

  /// The procedure of each tool type, at `IndexOf(type)`. A step without one is skipped.
  std::array<Ref<AbstractProcedure>, kToolTypeCount> m_Tools;
  /// Takes the place of the plain eye make-up when the do-it-yourself mode is on.
  Ref<AbstractProcedure> m_DiyEyeMakeUp;
  /// Templates of tools, by tool type and then by skin number.
  std::vector<std::vector<Ref<Node>>> m_skins;
  std::shared_ptr<EyebrowLevelsRefs> m_EyebrowLevelsRefs;

  Ref<HandView> m_HandView;
  Ref<Node> m_NailContainer;
  Ref<EmoticonController> emoticonController;

  /// Takes the customer's pictures, before a backdrop of this material and one of these colours.
  Ref<RenderCharacterImage> initCharacterRenderTexture;
  std::shared_ptr<Material> imageBackgroundMaterial;
  std::shared_ptr<BackgroundColors> imageBackgroundColor;

  Ref<AccessoriesView> accessoriesView;

  /// The salon, which is hidden while the stage shows.
  Ref<Node> Parlor;
  Ref<VipStageController> Stage;
};

}  // namespace salon
