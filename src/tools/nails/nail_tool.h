#pragma once

#include "gameplay/abstract_tool.h"
#include "tools/nails/nail_levels_refs.h"

namespace salon {

class CharacterNailRefs;
class OptionCard;

/// A tool that works on the big toe's nail, which is seen from above with +z up the screen.
class NailTool : public AbstractTool {
 public:
  std::shared_ptr<NailLevelsRefs> m_NailLevelsRefs;
  /// Multiplies the finger's movement.
  float m_toolSensitivity = 1;

  void Initialize() override { UpdateToolOptionData(); }
  void OnToolDrag(Vec2 delta) override;
  Vec3 LimitPosition(Vec3 position) const override { return LimitPositionFromAbove(position); }

 protected:
  /// What a wrong colour, shape or skin scores.
  static constexpr float kWrongChoice = 0.3333f;

  static const LevelData& Level();
  static Ref<CharacterNailRefs> Nails();
  /// A finger is down, and not on the interface.
  static bool IsWorking();
  static void Smile();
  /// Smiles whenever another `seconds` of calls have passed.
  void SmileEvery(float seconds);
  /// Her happy or her angry sound.
  static void VoiceOpinion(bool pleased);

  void FrameTheNail() const;
  /// Hides the next-step button and gives it a new action, or none.
  static void BindNextStep(const Callback<>& action);
  /// Call it every frame: the tray ducks while a finger works.
  void DuckTray(bool withWishCard) const;
  /// Hands over the bare nail of the shape that the level wishes for.
  void LoadBareNail(NailLevelsRefs::Done done);

  /// The finger's last movement, in pixels.
  float _moveDelta = 0;
  float _expressionTimePassed = 0;
};

}  // namespace salon
