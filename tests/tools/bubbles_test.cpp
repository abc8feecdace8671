/*
 * Lathers and rinses two customers in a row within one launch, so that foam or state left over
 * from the first would show up with the second. Holding the finger down makes bubbles until the
 * shower becomes active, and the step then plays on until it is complete.
 */
#include "engine/ui/button.h"
#include "gameplay/shower_controller.h"
#include "tests/tools/tool_test.h"
#include "tools/care/bubbles_controller.h"

namespace playtest {
namespace {

using Bubbles = ToolTest;

TEST_F(Bubbles, EveryCustomerIsLatheredAfreshAndRinsedOnce) {
  constexpr int kBubbles = 7 * 18;
  Launch({ToolType::Tool26_Bubbles});
  Player& player = game->player;
  int completions = 0;

  for (const int customer : {1, 2}) {
    const Ref<BubblesController> tool = Reach<BubblesController>();
    // Added for the first customer only, so the total matches the customer's number when the same
    // tool reports once for each.
    if (customer == 1) tool->OnToolCompleted.Add([&] { ++completions; });
    player.Tap(Hud().m_ResetButton->Owner());
    EXPECT_TRUE(tool->Bubbles().empty()) << "a press on the interface makes no foam";

    player.DownOnWork();
    player.Wait(1);
    player.Up();
    const size_t so_far = tool->Bubbles().size();
    player.Wait(0.5f);
    EXPECT_EQ(tool->Bubbles().size(), so_far);

    player.DownOnWork();
    player.WaitUntil([&] { return tool->IsShowerActive(); });
    player.Up();
    player.Wait(0.5f);
    const std::vector<Ref<MeshRenderer>> foam = tool->Bubbles();
    EXPECT_EQ(foam.size(), kBubbles);
    // Bubbles come in two sizes, 0.15 - 0.035 = 0.115 and 0.15 + 0.035 = 0.185.
    for (const auto& bubble : foam) EXPECT_NEAR(std::abs(bubble->Owner()->LocalScale().x - 0.15f), 0.035f, 1e-3f);

    game->PlayUntil([&] { return tool->ToolCompleted; });
    // The count stands at 126 - 10 = 116 on completion.
    EXPECT_EQ(tool->_showerController->BubbleCount(), kBubbles - 10);
    player.DownOnWork();
    player.Wait(0.3f);
    player.Up();
    EXPECT_EQ(completions, customer);
    for (const auto& bubble : foam) EXPECT_FALSE(bubble->IsRunning() || tween::IsTweening(bubble->Owner()));
  }
}

}  // namespace
}  // namespace playtest
