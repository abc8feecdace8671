/*
 * Checks which wishes the bubble shows for a level, how large its dialog is, and how it moves.
 * Each test fills in the level first and then calls Show, which reads it afresh, so one bubble can
 * serve several levels in turn.
 */
#include "content/character/wishes.h"
#include "engine/ui/image.h"
#include "gameplay/icon_refs.h"
#include "tests/character/customer_test.h"

namespace salon {
namespace {

using enum ToolTypeUI;

class WishBubble : public CustomerTest {
 protected:
  WishBubble() {
    Arrive();
    for (ToolIcon* icon : {&icons->toolNeedle, &icons->toolCurvyNeedle, &icons->toolGun}) {
      // Each icon gets a sprite of its own, so comparing pointers tells the tools apart.
      icon->grey = Sprite::Create(Texture::Create(1, 1));
    }
  }

  std::vector<SpritePtr> PiercingIcons() const {
    std::vector<SpritePtr> shown;
    for (const Ref<Image>& image : bubble->piercingTools) {
      if (image->Owner()->ActiveInHierarchy()) shown.push_back(image->sprite);
    }
    return shown;
  }

  Ref<IconRefs> icons = Node::Create("Icons")->Add<IconRefs>();
  Ref<RequirementDialogMenu> bubble = BuildWishBubble(Node::Create("Screens"));
};

TEST_F(WishBubble, OfFourWishesTheThirdIsDropped) {
  Level().m_Tools = {ToolType::Tool13_DisinfectantSpray, ToolType::Tool4_WaxStrip, ToolType::Tool5_BlackHeadsTweezer};
  // Ear plucking is the fourth wish beside the three tools, and the bubble keeps three.
  Level().EarPlucking = 2;
  bubble->Show();
  EXPECT_EQ(bubble->requirementType, (std::vector{Tool_DisinfectantSpray, waxStrip, Tool_Tweezer}));
  EXPECT_EQ(bubble->dialog->Size(), Vec2(110, 130));
}

TEST_F(WishBubble, ItShowsExactlyTheWishedPiercingToolsOrNothingAtAll) {
  Level().piercingGun = Level().piercingNeedle = 1;
  bubble->Show();
  EXPECT_THAT(PiercingIcons(), testing::UnorderedElementsAre(icons->toolGun.grey, icons->toolNeedle.grey));

  // Ear wax is wished for as well, yet only the three piercing tools appear among the piercing
  // icons.
  Level().piercingNeedleCurve = Level().EarWax = 1;
  bubble->Show();
  EXPECT_EQ(PiercingIcons().size(), 3u);
  EXPECT_EQ(bubble->dialog->Size().x, 210);

  Level() = {};
  bubble->Show();
  EXPECT_FALSE(bubble->Owner()->ActiveSelf());
}

TEST_F(WishBubble, ItBobsAboutOneHeightHoweverOftenItIsShown) {
  Level().EarWax = 1;
  // Taken before the first Show. If each Show started from the height reached so far, the rises
  // would add up over the six customers and leave the range.
  const float rest = bubble->Owner()->LocalPosition().y;
  for (int customer = 0; customer < 6; ++customer) {
    bubble->Show();
    RunFor(1.7f);
    EXPECT_THAT(bubble->Owner()->LocalPosition().y - rest, testing::AllOf(testing::Gt(6), testing::Le(7)));
  }
}

}  // namespace
}  // namespace salon
