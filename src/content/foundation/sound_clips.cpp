/*
 * Builds the table of the game's sounds, tying sound types and tools to clips loaded by name. A
 * sound has either one clip or a set of three takes, and the two kinds go into separate arrays.
 * Tools have a third array of their own, keyed by tool type.
 */
#include "content/foundation/sound_clips.h"

#include "engine/assets/resources.h"
#include "foundation/prelude.h"

namespace salon {
namespace {

// The name may include a subfolder: "Tools/Wax" loads "Sounds/Tools/Wax".
AudioClipPtr Sound(const std::string& name) { return Load<AudioClip>("Sounds/" + name); }

// Expects three clips numbered from 1, so "Angry" loads Angry1, Angry2 and Angry3. A sound with
// fewer takes needs a list of its own.
std::vector<AudioClipPtr> Takes(const std::string& name) {
  return {Sound(name + "1"), Sound(name + "2"), Sound(name + "3")};
}

}  // namespace

std::shared_ptr<SoundsData> MakeSoundsData() {
  using enum SoundType;
  using enum ToolType;
  const auto data = std::make_shared<SoundsData>();
  data->m_MasterGain = 4;
  data->m_SoundEffectArray = {
      {BackgroundMusic, Sound("BackgroundMusic")},
      {GameLaunch, Sound("GameLaunch")},
      {ButtonClick, Sound("ButtonClick")},
      {DisabledClick, Sound("DisabledClick")},
      {ImageCapture, Sound("ImageCapture")},
      {CashCollect, Sound("CashCollect")},
      {TipOpen, Sound("TipOpen")},
      {GiftOpen, Sound("GiftOpen")},
      {LevelComplete, Sound("LevelComplete")},
      {SceneTransition, Sound("SceneTransition")},
      {ToolIn, Sound("ToolIn")},
      {ToolComplete, Sound("ToolComplete")},
      {ToolGift, Sound("ToolGift")},
      {ToolProgressBar, Sound("ToolProgressBar")},
      {MaskPeelOff, Sound("MaskPeelOff")},
      {Confetti, Sound("Confetti")},
      {Kaching, Sound("Kaching")},
      {LipSuckerPlace, Sound("LipSuckerPlace")},
      {WaxStripRemoval, Sound("WaxStripRemoval")},
      {JewelryPlacement, Sound("JewelryPlacement")},
      {UpgradeMenuOpen, Sound("UpgradeMenuOpen")},
      {UpgradeMenuClosed, Sound("UpgradeMenuClosed")},
  };
  data->m_MultiSoundEffectArray = {
      {CoinCollect, Takes("CoinCollect")}, {FemaleOw, Takes("FemaleOw")},     {FemaleOwLite, Takes("FemaleOwLite")},
      {FemalePain, Takes("FemalePain")},   {FemaleMmmm, Takes("FemaleMmmm")}, {FemaleWoohoo, Takes("FemaleWoohoo")},
      {FemaleWow, Takes("FemaleWow")},     {FemaleKiss, Takes("FemaleKiss")}, {Angry, Takes("Angry")},
  };
  // Each entry holds a list, even though one clip is given for each tool here. Clips are named
  // after the noise rather than the tool, so Tool1_EyeMakeup uses "Tools/Cream". A tool that is
  // not listed has no entry.
  data->m_ToolSoundEffects = {
      {Tool0_Trimmer, {Sound("Tools/Trimmer")}},     {Tool1_EyeMakeup, {Sound("Tools/Cream")}},
      {Tool8_HairSpray, {Sound("Tools/HairSpray")}}, {Tool13_DisinfectantSpray, {Sound("Tools/Disinfectant")}},
      {Tool19_LegWaxing, {Sound("Tools/Wax")}},      {Tool21_NailCutter, {Sound("Tools/Snip")}},
      {Tool22_NailFiler, {Sound("Tools/File")}},     {Tool25_NailBuff, {Sound("Tools/Buffer")}},
      {Tool29_FishPedicure, {Sound("Tools/Water")}},
  };
  return data;
}

}  // namespace salon
