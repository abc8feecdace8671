#pragma once

#include "content/gameplay_scene.h"

namespace salon {

class MainMenuView;
class SettingsView;
struct MainMenuRefs;

/// The hub with its settings, level list, toasts and white flash. It needs the play loop's world to be built.
void BuildHub(const GameplayScene& scene);

// Its parts.

void AddVipBanner(Ref<Node> parent, MainMenuRefs& refs);
void AddGearPanel(Ref<Node> parent, Ref<MainMenuView> hub);
Ref<SettingsView> AddSettingsScreen(Ref<Node> parent);
Ref<LevelsMenu> AddLevelList(Ref<Node> parent);
/// What shows above every screen.
void AddHubOverlays(Ref<Node> overlay, MainMenuRefs& refs);

/// Makes a node spring up whenever it is shown.
void PopWhenShown(Ref<Node> node);

}  // namespace salon
