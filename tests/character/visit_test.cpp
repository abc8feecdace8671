/*
 * Plays whole visits and watches the customer, her portrait and the waiting customer along the
 * way. PlayUntil takes a screen's name or a condition; the conditions here also gather
 * measurements, such as the highest head position or the number of frames with shut eyes. The
 * helpers find a rig by its layer and read its paint and eyelids.
 */
#include "character/character_controls.h"
#include "character/character_face_skin.h"
#include "content/character/customer_content.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/layers.h"
#include "gameplay/abstract_procedure.h"
#include "gameplay/gameplay_controller.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

Ref<CharacterControls> CopyOnLayer(int layer) {
  // Gives the first running rig on the layer, or an empty reference, which the callers do not
  // check for.
  for (const Ref<CharacterControls>& rig : FindAllInScenes<CharacterControls>()) {
    if (rig->Owner()->Layer() == layer && rig->IsRunning()) return rig;
  }
  return {};
}

bool WearsThePaint(Ref<CharacterControls> rig) {
  // Compares the material object itself, so an equal-looking copy does not count.
  return rig->m_Face->m_FaceRenderer->FindMaterial("FaceMakeUp") == CustomerMaterials().eyes;
}

bool HasEyesShut(Ref<CharacterControls> rig) {
  const Ref<SkinnedMeshRenderer> face = rig->m_Face->m_FaceRenderer;
  return face->BlendWeight(face->BlendShapeIndex("Face.Blink")) > 50;
}

TEST(CustomerVisit, HeWalksToTheChairIsTreatedSeatedAndStaysSeatedForHisPhoto) {
  Playthrough game{QuickVisits()};
  game.PlayUntil("Hub");
  const Ref<CharacterControls> customer = GameConst.CurrentCharacter;
  const auto head_height = [&] {
    // Measured from her own root, so moving the whole customer does not change it.
    return customer->HeadBone->Position().y - customer->characterTransform->Position().y;
  };
  EXPECT_GT(head_height(), 12);
  EXPECT_TRUE(WearsThePaint(customer));
  EXPECT_TRUE(WearsThePaint(CopyOnLayer(layers::kHudCharacter)));
  EXPECT_FALSE(WearsThePaint(CopyOnLayer(layers::kWaitingCustomer)));

  game.PlayUntil([&] { return customer->m_dummyLeg->ActiveInHierarchy(); });
  EXPECT_FALSE(customer->m_body->ActiveSelf());
  float highest = 0;
  game.PlayUntil([&] {
    // Keeps the maximum, so rising even once between treatment and photo breaks the limit below.
    // Standing, the head is above 12.
    highest = std::max(highest, head_height());
    return game.player.Sees("SATISFACTION");
  });
  EXPECT_LT(highest, 9.6f);
  EXPECT_TRUE(customer->m_body->ActiveInHierarchy());
  EXPECT_FALSE(customer->m_dummyLeg->ActiveInHierarchy());

  game.PlayUntil("Hub");
  game.player.Wait(3);
  // The reference turns empty once the customer has been destroyed.
  EXPECT_FALSE(customer);
}

// Foot tools announce their strokes as make-up too.
TEST(CustomerVisit, HerPortraitOnlyBlinksWhileHerFootIsWorkedOn) {
  for (const ToolType step : {ToolType::Tool20_Scrubber, ToolType::Tool23_NailPolish}) {
    SCOPED_TRACE(ToString(step));
    // The lipstick step follows so that the current procedure changes when the foot step ends.
    Playthrough game{WantingSteps({step, ToolType::Tool7_LipStick})};
    game.ReachStep();
    const Ref<CharacterControls> portrait = CopyOnLayer(layers::kHudCharacter);
    const Ref<AbstractProcedure> foot_step = RunningGame()->m_Gameplay->CurrentProcedure();
    int frames = 0;
    int shut = 0;
    game.PlayUntil([&] {
      ++frames;
      shut += HasEyesShut(portrait);
      return RunningGame()->m_Gameplay->CurrentProcedure() != foot_step;
    });
    // A portrait reacting to every stroke would keep its eyes shut far longer than blinking does.
    EXPECT_LT(shut, frames / 4);
    EXPECT_TRUE(game.player.WaitUntil([] { return !HasEyesShut(GameConst.CurrentCharacter); }, 2));
  }
}

}  // namespace
}  // namespace playtest
