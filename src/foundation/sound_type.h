#pragma once

namespace salon {

/// A kind of sound. `SoundsData` gives it its clips and `SoundsController` its loudness.
enum class SoundType {
  BackgroundMusic,
  GameLaunch,
  ButtonClick,
  DisabledClick,
  ImageCapture,
  CashCollect,
  CoinCollect,
  FemaleStandUp,
  FemaleOw,
  FemaleMmmm,
  FemaleWoohoo,
  FemaleWow,
  TipOpen,
  GiftOpen,
  LevelComplete,
  SceneTransition,
  ToolIn,
  ToolChange,
  ToolComplete,
  ToolGift,
  ToolProgressBar,
  UpgradeButton,
  UpgradeButtonIn,
  HairTrimmmer,
  MashApply,
  MaskPeelOff,
  Confetti,
  FemaleOwLite,
  Kaching,
  LipSuckerPlace,
  WaxStripRemoval,
  MaleOwLite,
  MaleWow,
  JewelryPlacement,
  UpgradeMenuOpen,
  UpgradeMenuClosed,
  MakeupCleaner,
  FemaleKiss,
  Angry,
  FemalePain,
};

}  // namespace salon
