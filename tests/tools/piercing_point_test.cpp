/*
 * Takes a single piercing spot through its states outside a full game. The fixture wires up the
 * collider, marker, dot and swelling by hand, and the tests then call the spot in the order a tool
 * would: initialise, mark, prepare to pierce, swell, pierce. Results are read from node scales,
 * active flags and the collider.
 */
#include "tools/piercing/piercing_point.h"

#include "engine/physics/collider.h"
#include "tests/character/customer_test.h"

namespace salon {
namespace {

class PiercingSpot : public CustomerTest {
 protected:
  PiercingSpot() {
    const Ref<Node> node = container->AddChild("Spot")->Hidden();
    spot = node->Add<PiercingPoint>();
    spot->collider = node->Add<SphereCollider>(0.1f);
    spot->collider->trigger = true;
    spot->marker = AddMesh(node->AddChild("Circle"), Mesh::Quad(), Material::Create("Circle"))->Owner();
    spot->greenSpot = AddMesh(node->AddChild("Dot"), Mesh::Quad(), Material::Create("Dot"))->Owner();
    spot->swell = node->AddChild("Swelling");
  }

  Ref<PiercingPoint> spot;
};

TEST_F(PiercingSpot, AWantedSpotLightsUnderThePenIsMarkedSwellsAndIsPierced) {
  spot->Initialize(true, false, true);
  spot->SetColliderState();
  const Ref<Node> pen = Node::Create("Pen");
  pen->Add<Body>();
  pen->Add<SphereCollider>(0.1f);
  RunFrames(2);
  EXPECT_TRUE(spot->greenSpot->ActiveSelf());
  // Five units away the two spheres of radius 0.1 no longer overlap, so the dot has to go out
  // again.
  pen->At({5, 0, 0});
  RunFrames(2);
  EXPECT_FALSE(spot->greenSpot->ActiveSelf());

  spot->MarkPoint();
  EXPECT_FALSE(spot->collider->Enabled());
  spot->InitializeForPierce();
  EXPECT_TRUE(spot->collider->Enabled());

  // A small value must show no swelling at all, while a large one stretches the node along z to
  // 2.5 and leaves x and y at 1.
  spot->ShowSwelling(0.5f);
  EXPECT_EQ(spot->swell->LocalScale(), Vec3{0});
  spot->ShowSwelling(9);
  EXPECT_EQ(spot->swell->LocalScale(), Vec3(1, 1, 2.5f));
  spot->NeedleThrough();
  RunFor(2.1f);
  EXPECT_EQ(spot->swell->LocalScale(), Vec3{0});
  EXPECT_THAT(spot->greenSpot->LocalScale(), IsNear(Vec3{0.3f}));
  EXPECT_EQ(spot->greenSpot->Get<MeshRenderer>()->SharedMaterial()->GetColor(), Color(0, 0, 0, 0.5f));
}

TEST_F(PiercingSpot, ASpotOutOfPlayIgnoresEveryTool) {
  spot->Initialize(true, false, true);
  spot->Init_PiercGun(true);
  // Retiring the spot comes before the remaining calls, so each of them has to leave it
  // unpierceable, hidden and without a collider.
  spot->DisableIt();
  spot->InitializeForPierce();
  spot->InitializeForRingPiercing();
  spot->InitializeForRingPlacing();
  spot->SetColliderState();
  EXPECT_FALSE(spot->isPierceable);
  EXPECT_FALSE(spot->collider->Enabled());
  EXPECT_FALSE(spot->Owner()->ActiveSelf());
}

}  // namespace
}  // namespace salon
