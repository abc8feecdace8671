/*
 * Sets up the world that the character tests share: a game manager wired to its data and gameplay
 * parts, and a container in which customers stand. A template is built from a look, a copy of it
 * is placed in the container, and an arriving customer is such a copy that also becomes the
 * current character and is set up. Tests then read her face through its blend shape weights.
 */
#pragma once

#include "character/character_controls.h"
#include "character/character_face_skin.h"
#include "content/character/customer_content.h"
#include "content/character/customer_template.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "foundation/events_manager.h"
#include "foundation/layers.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "tests/engine/engine_test.h"

namespace salon {

/// Real customers in an otherwise empty world, with just enough of a game to hold a level.
class CustomerTest : public EngineTest {
 protected:
  CustomerTest() {
    const Ref<Node> node = Node::Create("Game");
    game = node->Add<GameManager>();
    game->m_GameData = node->Add<GameDataController>();
    const Ref<Node> idle = node->AddChild("PlayLoop")->Hidden();
    game->m_Gameplay = idle->Add<GameplayController>();
    game->m_Gameplay->m_GameplayWorldRefs = idle->Add<GameplayWorldRefs>();
    game->m_Gameplay->m_GameplayWorldRefs->m_CharactersContainer = container;
  }

  /// A living copy on `layer`, without a set-up.
  Ref<CharacterControls> Copy(Ref<Node> source, int layer = layers::kDefault) const {
    const Ref<Node> root = Clone(source, Templates())->OnLayer(layer);
    root->SetParent(container, Keep::Local);
    return root->GetInChildren<CharacterControls>();
  }

  static Ref<Node> Template(const Look& look = OrdinaryLooks()[0]) {
    return BuildCustomerTemplate(Templates(), look, 0);
  }

  /// The customer in play, set up for her visit.
  Ref<CharacterControls> Arrive(const Look& look = OrdinaryLooks()[0]) const {
    // She becomes the current character before her set-up runs, so whatever looks there meanwhile
    // finds her.
    const Ref<CharacterControls> customer = GameConst.CurrentCharacter = Copy(Template(look));
    customer->SetUpCharacter({.skinVariation = static_cast<SkinVariation>(look.skin), .gender = look.gender});
    return customer;
  }

  static float Weight(Ref<CharacterControls> customer, const std::string& shape) {
    // The face's shapes carry the prefix "Face.", so "Blink" is looked up as "Face.Blink". The
    // tests expect weights from 0 to 100.
    const Ref<SkinnedMeshRenderer> face = customer->m_Face->m_FaceRenderer;
    return face->BlendWeight(face->BlendShapeIndex("Face." + shape));
  }

  LevelData& Level() const { return game->CurrentLevel(); }

  // Member initialisers run before the constructor's body, so the container exists when it is
  // handed to the world refs. Copies keep their local pose under it and so share its half turn.
  Ref<Node> container = Node::Create("Customers")->Turned({0, 180, 0});
  Ref<GameManager> game;
};

}  // namespace salon
