#pragma once

#include <array>
#include <deque>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include "engine/core/run_global.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/culler.h"
#include "engine/render/gpu/kept_models.h"
#include "engine/render/gpu/pen.h"

namespace engine::gpu {

/// Turns recordings into pictures.
///
/// Models are drawn in a multisampled workspace. It is resolved as soon as nothing that follows needs its depth, so the
/// interface on top costs one sample a pixel.
class Painter {
 public:
  /// The run's painter.
  static Painter& Get();

  /// Draws the lists over one another. A `smooth` target gets depth and multisampling, and premultiplied colours.
  /// One painted `in_tiles` has its models painted a tile at a time, in a workspace of at most a screen's size.
  void Paint(std::span<const DrawList* const> lists, const Image& target, bool smooth, bool in_tiles = false);

  /// A software rasteriser holds what it last drew into and read until it draws again, which after a photo, whose
  /// workspace went at once, may be only frames later. Where one went since the last drawing, this draws a pixel that
  /// nothing shows, so that its memory goes now. Its rasterising is done by then, or this waits for it.
  void LetGoOfGoneWorkspaces();
  /// Returns the work done since the last call.
  FrameStatistics TakeStatistics() { return std::exchange(pen_.statistics, {}); }
  /// How many multisampled workspaces are kept, each of them megabytes: with those that keep the screen's models.
  size_t WorkspaceCount() const {
    return workspaces_.size() + screen_keeping_.kept.workspace.has_value() + screen_keeping_.kept.copy.has_value();
  }

  Image screen;

 private:
  /// An item of a list, or the list's own start when `item` is null.
  struct Step {
    bool ClearsDepth() const { return item ? item->clears_depth : list->View().clear_depth; }

    const DrawList* list;
    const DrawItem* item;
  };
  using ListShadow = std::pair<const DrawList*, Shadow>;
  struct Blur {
    Image image;
    float size = 0.0f;
    std::int64_t frame = 0;  ///< When it was last shown.
    bool frozen = false;
  };

  /// What is kept of a target's models, and what its last painting drew, to tell which have stayed the same since.
  struct Keeping {
    KeptModels kept;
    Ground last_ground;  ///< What it drew first.
    std::vector<DrawItem> last_models;
    std::vector<int> last_still;  ///< For how many paintings in a row each of them was drawn the same.
    std::vector<DrawItem> last_casters;
    std::int64_t last_frame = -2;
  };

  /// Which of the first steps of the target the kept models stand for, if it is worth them.
  struct KeptPlan {
    std::vector<bool> kept;  ///< For each step.
    bool repaint = false;
    /// When the kept picture is painted again only where its models came or went: in these pixels, and in place.
    std::optional<Rect> region;
    /// For each step: a kept model over which the shadow moved is painted again over the kept picture, in these
    /// pixels only, where the shadow then or now may reach it.
    std::vector<std::optional<Rect>> shaded;
    /// Where kept models that went or changed since the kept picture was painted may have been. The rest of it is
    /// painted there again over its copy, so that it is not painted again at once wherever something went.
    std::optional<Rect> holes;
  };

  void PaintSteps(std::span<const Step> steps, const Image& target, std::optional<int> samples, bool in_tiles);
  /// Drops the steps that a later one hides, after blurring them if that one shows them blurred, painted with
  /// `samples` a pixel like the target.
  std::span<const Step> VisibleSteps(std::span<const Step> steps, glm::ivec2 size, int samples);
  /// Narrows `parts` down to what can be seen of each step, in a target with so many samples a pixel, and sorts out
  /// the triangles of each that the shadow of its list may darken.
  /// Within `window`, if given, only what may meet it; with `append`, the triangles found are added to those of the
  /// last call, which draws may still use.
  void Cull(std::span<const Step> steps, glm::ivec2 size, int samples, std::span<VisiblePart> parts,
            std::span<const ListShadow> shadows, const std::optional<Rect>& window = std::nullopt, bool append = false);
  /// The same for steps that share a view, a depth buffer and a shadow.
  void CullTogether(std::span<const Step> steps, glm::ivec2 size, int samples, std::span<VisiblePart> parts,
                    const Shadow& shadow, const std::optional<Rect>& window);
  void PaintStep(const Step& step, TargetState& state, const VisiblePart& part);
  /// Finds the screen's steady models, and whether the kept ones are to be painted again.
  KeptPlan PlanKept(Keeping& keeping, std::span<const Step> steps, glm::ivec2 size, int samples);
  /// Paints the steps that `kept` marks into `into`, over what it held: with a region, only what lies in it. The other
  /// steps were culled already, and their triangles are kept.
  void PaintKept(std::span<const Step> steps, const std::vector<bool>& kept, const std::optional<Rect>& region,
                 const Workspace& into, glm::ivec2 size, int samples, const Shadow& shadow);
  /// Where the kept models that `keeps` marks among `models` may differ from those of `kept`: the pixels that the ones
  /// that go, come or are `relit` may cover, if that can be told. `in_kept` numbers each one's match among the kept.
  std::optional<Rect> ChangedPixels(const KeptModels& kept, const std::vector<bool>& keeps,
                                    std::span<const std::optional<size_t>> in_kept, const std::vector<bool>& relit,
                                    std::span<const DrawItem* const> models, const ViewSetup& view, glm::ivec2 size);
  /// Where the models of `target` are kept, if they may be.
  Keeping* KeepingFor(const Image& target);
  /// The pixels of a picture of `size` that a model may cover, if that can be told from its box.
  std::optional<Rect> PixelsOf(const DrawItem& item, const ViewSetup& view, glm::ivec2 size);
  /// Frees what has not been needed for a while.
  void Tidy();
  void ReleaseWorkspaces(int idle_frames);
  /// One of that size, or, for a picture that is not painted in every frame, a larger one that was used more lately and
  /// that no painting under way draws into: the picture is painted in its bottom left corner.
  Workspace& WorkspaceFor(glm::ivec2 size, int samples);
  /// Into the `number`th shadow map, which is then to be softened.
  Shadow CastShadow(const DrawList& list, size_t number);

  bool HasFrozenBlur(const DrawItem& item) const;
  void MakeBlur(const DrawItem& item, const Image& source);
  const Image& ShowBlur(const DrawItem& item);
  /// Spreads each pixel by about `sigma` pixels. `spare` is working room.
  void Soften(const Image& image, Image& spare, float sigma);

  Pen pen_;
  int painting_ = 0;  ///< Paintings under way, one inside another.
  std::int64_t tidied_frame_ = 0;
  /// Frames in which models were painted. A workspace is idle by these, as other frames could not have used it.
  std::int64_t modelling_frames_ = 0;
  std::int64_t last_modelling_frame_ = -1;
  Culler culler_;
  std::vector<std::uint32_t> visible_indexes_;
  std::map<std::tuple<int, int, int>, Workspace> workspaces_;
  std::map<std::tuple<int, int, int>, std::int64_t> last_asked_;  ///< The frame in which a workspace was asked for.
  std::vector<const Workspace*> drawn_into_;                      ///< By the paintings under way.
  std::map<std::uint64_t, Blur> blurs_;
  Image half_screen_;
  Image blur_spare_;
  Image stepped_;
  std::deque<Image> shadow_maps_;  ///< One for each list that casts shadows, of this painting and those inside it.
  size_t shadow_maps_used_ = 0;
  Image shadow_spare_;
  /// A pixel drawn from another, after which the rasteriser lets go of what it drew before.
  std::array<Image, 2> letting_go_;
  bool holds_gone_workspace_ = false;  ///< The rasteriser may still hold the memory of a workspace that went.
  Keeping screen_keeping_;
  std::map<unsigned, Keeping> picture_keeping_;  ///< By the name of the picture's texture.
};

struct QualitySetting {
  int level = 1;
};
inline RunGlobal<QualitySetting> Quality;

}  // namespace engine::gpu
