#pragma once

#include "engine/render/texture.h"

namespace engine {

class Node;
class Renderer;

/// The work of one drawn frame, with the camera targets that it had to bring up to date.
struct FrameStatistics {
  int triangles = 0;
  int draw_calls = 0;
};

/// At 0, the edges of models are left unsmoothed, which spares a weak device. It is 1 at first.
void SetQualityLevel(int level);

/// The frame's drawing step: every enabled camera with a target records what it sees. Nothing is drawn yet.
void RenderCameraTargets();

/// Whether the parts below a root that are hidden now come into view later, as a customer's leg at her leg's steps.
enum class HiddenParts { ComeWithTheRoot, ComeLater };

/// Starts decoding the pictures of the models and sprites below `roots`, shown or not, on another thread, for a scene
/// that shows them soon; but not of the renderers in `unseen`, unless another renderer shows the same picture. The
/// pictures of one call are decoded one after another. What is below a root comes into view as a whole, as a tool does,
/// and so, with `HiddenParts::ComeLater`, does each part of it that is hidden now: once one of their pictures is shown,
/// those of the same that were not go soon after.
void DecodePicturesAhead(std::span<const Node* const> roots, std::span<const Renderer* const> unseen = {},
                         HiddenParts hidden = HiddenParts::ComeWithTheRoot);

/// Draws the cameras without a target into a picture of the screen, of this size in real pixels. The result is
/// reused by the next call. Without a window a hidden graphics context is opened.
const gpu::Image& DrawScreen(int width, int height);

/// Draws the screen and waits until the device has finished, for measuring.
FrameStatistics DrawScreenAndWait(int width, int height);

/// Draws the screen and returns its pixels. It changes nothing in the game.
TexturePtr CaptureScreen(int width = 540, int height = 960);

}  // namespace engine
