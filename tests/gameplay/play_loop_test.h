#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/tools/tool_builder.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "playtest/playthrough.h"
#include "playtest/treatment.h"

namespace salon {

/// A tool that notes what it is told, and is done when the test says so.
class ProbeTool : public AbstractTool {
 public:
  bool waits = false;
  int resets = 0;
  int taps = 0;
  int drags = 0;
  std::vector<bool> statuses;
  double started_at = 0;

  void Initialize() override { UpdateToolOptionData(); }
  void LoadLevel(const LevelData&) override {
    isAllSet = false;
    if (m_IsToolInUse && m_ToolSkin) Gameplay()->AddHeartCollector(1);
  }
  void ResetTool() override { ++resets; }
  void OnToolStatusChanged(bool status) override {
    statuses.push_back(status);
    if (status) started_at = Time.Now();
    if (!m_ToolSkin) return;
    if (status) PopulateToolChoices(RequiredSkinForStep());
    if (!status) DisableChoiceMenu();
  }
  void OnToolDrag(Vec2) override { ++drags; }
  void OnTapHoldStart() override { ++taps; }
  bool WaitsForLevelSetUp() const override { return waits; }
  using AbstractTool::SetToolSkin;
};

/// The real game, with probes in place of all its tools.
class PlayLoopTest : public testing::Test {
 protected:
  using enum ToolType;
  static constexpr double kTwoFrames = 2.0 / kFramesPerSecond;

  /// Runs up to the frame in which the gameplay scene exists but has loaded no customer yet.
  void Launch(const std::vector<ToolType>& steps, std::map<std::string, std::string> cells = {}) {
    playtest::RunOptions options;
    options.configuration.customer = std::move(cells);
    game.emplace(playtest::WantingSteps(steps, options));
    game->PlayUntil([] { return static_cast<bool>(playtest::RunningGame()); });
    const Ref<GameManager> manager = playtest::RunningGame();
    loop = manager->m_Gameplay;
    hud = manager->m_GamePlayView;
    scene = ToolScene::Under(manager->Owner()->Parent(), manager);
    scene.world->m_Tools = {};
    manager->cameraController->m_ToolInfos.clear();
  }

  Ref<ProbeTool> AddProbe(ToolType type, const ToolView& view = {}) {
    const std::string name{ShortName(type)};
    return AddStep(scene, type, name, view).AddTool<ProbeTool>(name + "Tool", {});
  }

  /// Four skins, of which the last costs a video.
  void GiveSkins(Ref<ProbeTool> tool) {
    std::vector<OptionModel> skins;
    for (const char* name : {"Needle", "Scrubber", "Bubbles", "Lipstick"}) {
      skins.push_back(
          {scene.shelf->AddChild(name)->At({0, -1, 0}), std::string{"Icons/Tools/"} + name, name, skins.size() == 3});
    }
    AddSkinCards(*tool, tool->m_Tool, "PICK ONE", skins);
    tool->m_ToolSkin->SetLocalPosition(Vec3{0});
  }

  playtest::Player& Player() { return game->player; }
  void AwaitStart(Ref<ProbeTool> tool) {
    game->PlayUntil([&] { return loop->CurrentTool() == tool && playtest::IsStepRunning(); });
  }
  /// The events of this name in the publisher's log.
  size_t Logged(std::string_view name) {
    return game->run.Traced("analytics", fmt::format("publisher {} ", name)).size();
  }

  std::optional<playtest::Playthrough> game;
  ToolScene scene;
  Ref<GameplayController> loop;
  Ref<GameplayView> hud;
};

}  // namespace salon
