#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"
#include "foundation/texture_fill_progress.h"

namespace salon {

class ToolBurshObjectPool;

/// The mark that a tool leaves in its mask. Lengths are in texture coordinates.
struct StampStyle {
  Color color = kWhite;
  float size = 0.1f;
  /// Width over height.
  float stretch = 1;
  /// It swells from this share of its size.
  float start_share = 0;
  float grow_seconds = 0.1f;
  /// Above 0, the stamp's first child starts at this alpha and fades out of the normal mask: the paint looks wet.
  float relief_alpha = 0;
};

/// Remembers where a tool has been: a camera draws pooled stamps into a square mask, which a material samples with the
/// texture coordinates of the painted mesh. It also measures how much of a target the mask covers.
///
/// The mask is one texture for good, so it can be bound at any time. It keeps its picture while the rig is inactive.
class MaskRig : public Component {
 public:
  /// The least time between two readings while painting.
  static constexpr float kPrintDelay = 0.5f;

  StampStyle m_Stamp;
  Ref<ToolBurshObjectPool> m_brushPool;
  /// Its unit square about the origin fills the mask.
  Ref<Node> m_PaintContainer;
  Ref<Camera> m_MaskCamera;
  /// Empty unless the stamps have relief.
  Ref<Camera> m_MaskNormalCamera;

  /// A reading has arrived: the share of the target's pixels that are red in the mask. For a tool that erases, that is
  /// the share still left.
  Event<float> OnCoverage;
  /// A stamp has been laid.
  Event<Ref<SpriteRenderer>> OnStamp;

  const RenderTexturePtr& Mask() const { return m_MaskCamera->target; }
  const RenderTexturePtr& NormalMask() const { return m_MaskNormalCamera->target; }
  /// The mask starts full, and stamps rub it out.
  bool Erases() const { return m_MaskCamera->background.r > 0; }

  /// Lays a stamp on top of the others.
  Ref<SpriteRenderer> Paint(Vec2 uv) { return Paint(uv, m_Stamp); }
  Ref<SpriteRenderer> Paint(Vec2 uv, const StampStyle& style);
  /// Draws the masks now. An active rig does so every frame by itself.
  void Render();
  /// Takes back every stamp of the pool, redraws the masks, and forgets the coverage and any reading that is due.
  void Clear();

  /// The area to cover: the pixels with any alpha. It must have the mask's size. Restarts the timer of the readings.
  void SetTarget(TexturePtr target);
  const TexturePtr& Target() const { return m_Target; }
  /// Asks for a reading, which arrives late in the next frame. It is dropped while another is due.
  void Measure();
  /// The last reading.
  float Coverage() const { return m_Meter.Progress; }
  /// Since the last `Measure` or `SetTarget`.
  float SecondsSinceReading() const { return static_cast<float>(Time.Now() - lastPaintTime); }
  bool IsReadingDue() const { return SecondsSinceReading() > kPrintDelay; }

  void OnLateUpdate() override { m_Meter.PollProgress(); }

 private:
  TexturePtr m_Target;
  TextureFillProgress m_Meter{[this] { OnCoverage.Raise(Coverage()); }};
  double lastPaintTime = 0;
};

}  // namespace salon
