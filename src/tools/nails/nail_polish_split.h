#pragma once

#include "tools/nails/nail_painting_tool.h"
#include "tools/nails/polish_brush.h"

namespace salon {

/// Paints polish, in as many colours as the player likes. She may go on once they cover enough of the nail together;
/// the colour chosen last decides the satisfaction.
///
/// It leaves the finished nail in the material's "_Details1Texture", with no mask.
class NailPolishSplit : public NailPaintingTool {
 public:
  static constexpr float kEnoughCoverage = 0.87f;

  PolishBrush m_Brush;
  /// Turns towards the look target.
  Ref<Node> m_brushModel;

  void Initialize() override;
  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;
  void CalculateToolSatisfaction() override { m_Satisfaction = ColorScore(); }

  /// The brush is hidden until a colour is chosen.
  bool IsWaitingForColor() const { return _RequiredSelection; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;
  void OnUpdate() override;

 protected:
  using Done = std::function<void()>;

  virtual int WishedPolish() const;
  /// The cards that come first on the tray.
  virtual std::vector<int> WishedPolishes() const { return {WishedPolish()}; }
  /// Puts the design of `currentNailPolish` on the nail, and sets the meter's target.
  virtual void LoadDesign(Done done);
  /// Bakes the design, if any of it has been painted.
  virtual void SetCurrentDesignOnNail();
  virtual void StepCompleted(bool autoComplete);

  /// The part of a level's set-up that follows the bare nail.
  void Prepare(int heartCollectors);
  void SetCurrentTexture(int index, Done done = {});
  void ShowDesign(TexturePtr design, TexturePtr target);
  void PopulateColorsLayer() const;
  void RequiredSelection(bool state);
  bool HasPainted() const { return currentProgress > 0 || previousProgress > 0; }
  bool IsRightColorSelected() const { return currentNailPolish == WishedPolish(); }
  float ColorScore() const { return IsRightColorSelected() ? 1 : kWrongChoice; }
  void PlayExpression() override;
  /// Shows the finished nail, and flies away.
  void Finish(bool autoComplete);

  int currentNailPolish = 0;
  /// A colour tapped now is not taken: the tray is being filled anew, and taking it would free the brush (and duck the
  /// tray at the next touch) just before a colour is asked for again.
  bool refusesColours = false;

 private:
  /// The player chose a card.
  void SetNailPolishTexture(int index);
  void MoveBrush() override;
  void OnNailHit() override;
  bool IsSettling() const override { return _processMakeupBufferTime > 0; }
  void OnProgressUpdateRecieved(float progress) override;

  /// Seconds for which readings go on after the brush has left the nail.
  float _processMakeupBufferTime = 0;
  bool _RequiredSelection = false;
  /// The last reading met the threshold.
  bool _isComplete = false;
};

}  // namespace salon
