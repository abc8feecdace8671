#include "engine/render/gpu/painter.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <limits>

#include "engine/core/run_global.h"
#include "engine/platform/heap.h"
#include "engine/render/gpu/mipmaps.h"
#include "engine/time/clock.h"

namespace engine::gpu {
namespace {

constexpr int kSamples = 4;
constexpr int kFineSamples = 8;
/// Of the tiles of a photo: a quarter of a 1024 x 1024 one fits in the screen's workspace, which it borrows.
constexpr int kMostTileSide = 512;

constexpr int kTidyingFrames = 150;
constexpr int kWorkspaceIdleFrames = 150;
/// The kept models are forgotten after this many frames without them, but not their workspace: a step that begins with
/// a moving camera would otherwise make it anew.
constexpr int kKeptIdleFrames = 3;
/// A model is steady once it was drawn the same in this many paintings of the screen in a row. Painting the kept ones
/// again costs a frame more than the others, so it is not done for what stops only for a moment.
constexpr int kSteadyPaintings = 3;
/// The same for one that casts a shadow, such as a tool that the finger holds: keeping it and letting it go each paint
/// the kept ones again wherever its shadow falls, so it waits longer before it counts as steady.
constexpr int kSteadyCasterPaintings = 8;
/// Steady models that the kept ones lack are painted each frame for this many, before all are kept anew.
constexpr int kKeptLeftOutFrames = 15;
/// Where kept models went or changed, what is left of the kept picture is painted again each frame over its copy, for
/// as long as that covers no more than this share of the picture; a larger hole is better painted once.
constexpr float kMostHoles = 1.0f / 32.0f;

/// A software rasteriser sets up the triangles of each draw on the game's thread and shades none until it is handed
/// them. So the models are handed over in parts as they are set up: whenever it has shaded the part before and at least
/// this much more was set up since. The first part, the nearest models, is shaded while the rest is set up. As each
/// part is shaded as a whole, and its threads that are done wait for the others, a part is not handed while the one
/// before is still shaded: it would wait for that one's slowest tiles, and then add its own.
constexpr std::chrono::microseconds kHandoverSetup{2000};

/// Of the view, below which a box is taken to reach the eye and its image cannot be told from its corners.
constexpr float kNearestDepth = 1e-4f;

constexpr int kBlurHeight = 240;
constexpr float kBlurSigmaPerSize = 0.8f;  ///< In pixels of the blurred image.
constexpr float kSmearSigma = 1.7f;        ///< Of one pass whose step is a pixel.

constexpr glm::ivec2 kShadowMapSize{128, 128};
constexpr float kShadowSigma = 1.7f;
/// The map is this much wider than the casters, which leaves room for the soft edge.
constexpr float kShadowMargin = 1.16f;
/// How far beyond the casters' outline the map may hold some shadow, in its pixels: the widest look-up of its one pass
/// of softening, 4 pixels each way, one more for the filtered look-up of what receives it, and room to spare.
constexpr float kShadowReachPixels = 8.0f;
static_assert(kShadowSigma <= kSmearSigma, "The shadow is softened in one pass");
static_assert(kShadowReachPixels < (1.0f - 1.0f / kShadowMargin) * static_cast<float>(kShadowMapSize.x) / 2.0f,
              "What lies beyond the map's edge gets none of its shadow");
/// The reach as a share of the side of the map's square, which is the casters' longest side times the margin.
constexpr float kShadowSpread = kShadowMargin * kShadowReachPixels / static_cast<float>(kShadowMapSize.x);
/// In lighting.glsl, the shadow has faded out this far behind the casters, in sides of the map's square.
constexpr float kShadowFadesOut = 3.0f;
/// Along the light, a point's depth in the map is 0.5 at the casters' middle and grows by one a side of the square,
/// and how far it lies behind the casters is taken as that depth, less one, plus the casters' nearness to the light,
/// which is never below 0. So beyond this many of their longest sides past their middle, nothing is darkened whatever
/// the map holds; a little is spared for rounding.
constexpr float kShadowDepth = kShadowMargin * (1.0f + kShadowFadesOut - 0.5f + 0.05f);

struct RunPainter {
  std::unique_ptr<Painter> painter;
};
RunGlobal<RunPainter> run;

float FloatIn(const MaterialState& material, std::string_view slot) { return material.ValueOr(slot, Vec4(0.0f)).x; }

void ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ClearColor(const Color& color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// What of `part` lies in `region`.
VisiblePart Within(VisiblePart part, const Rect& region) {
  if (part.IsEmpty()) return part;
  std::vector<Rect> areas;
  for (const Rect& area : part.areas.value_or(std::vector{region})) {
    if (area.Overlaps(region)) areas.push_back(area.Overlap(region));
  }
  part.areas = std::move(areas);
  return part;
}

bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

Rect Joined(const Rect& a, const Rect& b) {
  if (!HasArea(a)) return b;
  if (!HasArea(b)) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The pixels of a picture of `size` that a box may cover, if that can be told from its corners.
std::optional<Rect> PixelsOfBox(const Bounds& box, const Mat4& to_clip, glm::ivec2 size) {
  if (box.Empty()) return Rect{};
  Rect pixels{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{(corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y,
                     (corner & 4 ? box.max : box.min).z};
    const Vec4 clip = to_clip * Vec4(point, 1.0f);
    if (clip.w <= kNearestDepth) return std::nullopt;  // Its image may wrap round the eye.
    const Vec2 place = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(size);
    pixels = {glm::min(pixels.min, place), glm::max(pixels.max, place)};
  }
  // Whole pixels, and one more each way for the samples on the edge.
  pixels = {glm::max(glm::floor(pixels.min) - 1.0f, Vec2(0.0f)), glm::min(glm::ceil(pixels.max) + 1.0f, Vec2(size))};
  if (!HasArea(pixels)) return Rect{};
  return pixels;
}

}  // namespace

Painter& Painter::Get() {
  if (!run.painter) run.painter = std::make_unique<Painter>();
  return *run.painter;
}

void Painter::Paint(std::span<const DrawList* const> lists, const Image& target, bool smooth, bool in_tiles) {
  std::vector<Step> steps;
  int samples = kSamples;
  for (const DrawList* list : lists) {
    if (list->View().clear_color) steps.clear();
    if (list->View().fine_edges) samples = kFineSamples;
    steps.push_back({list, nullptr});
    for (const DrawItem& item : list->Items()) steps.push_back({list, &item});
  }
  if (Quality.level == 0) samples = 0;
  // A frozen one keeps its still while something hides it, as an advertisement over the gift boxes does: made again,
  // it would show the scene as it is then, and cost a painting of it.
  std::erase_if(blurs_, [](const auto& entry) {
    return Time.Frame() - entry.second.frame > (entry.second.frozen ? kWorkspaceIdleFrames : 1);
  });
  if (Time.Frame() - tidied_frame_ > kTidyingFrames) Tidy();
  Keeping& on_screen = screen_keeping_;
  if (Time.Frame() - on_screen.last_frame > 1) {
    on_screen.last_models.clear();
    on_screen.last_still.clear();
    on_screen.last_casters.clear();
  }
  if (!on_screen.kept.models.empty() && Time.Frame() - on_screen.kept.frame > kKeptIdleFrames) on_screen.kept.Forget();
  // What a painting inside this one resolves late must be done by its end, before the game goes on.
  ++painting_;
  struct Ending {
    int& painting;
    ~Ending() {
      if (--painting == 0) ResolveLateOnes();
    }
  } ending{painting_};
  PaintSteps(steps, target, smooth ? std::optional(samples) : std::nullopt, in_tiles);
}

std::span<const Painter::Step> Painter::VisibleSteps(std::span<const Step> steps, glm::ivec2 size, int samples) {
  size_t first = steps.size();
  while (first > 0 && !(steps[first - 1].item && steps[first - 1].item->hides_all_before)) --first;
  if (first-- == 0) return steps;

  const DrawItem& cover = *steps[first].item;
  if (cover.IsBlur() && !HasFrozenBlur(cover)) {
    // What is only seen blurred needs not every pixel. It takes the target's samples all the same: with another
    // number of them, the rasteriser would build each of its shaders once more, some 17 ms when a scene is first
    // blurred.
    const Image behind = Image::Blank(HalfSize(size));
    PaintSteps(steps.first(first), behind, samples, false);
    MakeBlur(cover, behind);
  }
  return steps.subspan(first);
}

void Painter::PaintSteps(std::span<const Step> steps, const Image& target, std::optional<int> samples, bool in_tiles) {
  const size_t all_steps = steps.size();
  steps = VisibleSteps(steps, target.size, samples.value_or(0));
  if (steps.empty()) return;
  // The kept models wait under a blur of the whole screen, as what it hides mostly stands still: when it goes, those
  // that are as they were are not painted again. Their memory goes as it would without the blur.
  if (&target == &screen && painting_ == 1 && steps.size() < all_steps && steps.front().item->IsBlur()) {
    screen_keeping_.kept.frame = Time.Frame();
  }

  std::vector<const Texture*> textures;
  for (const Step& step : steps) {
    if (step.item) std::ranges::copy(step.item->Textures(), std::back_inserter(textures));
  }
  Texture::UploadTogether(std::move(textures));

  size_t workspace_steps = 0;
  bool has_depth = false;
  for (size_t i = 0; i < steps.size(); ++i) {
    const DrawItem* item = steps[i].item;
    if (steps[i].ClearsDepth()) has_depth = false;
    if (!item) continue;
    if (samples && (item->mesh || (item->depth_test && has_depth))) workspace_steps = i + 1;
    has_depth = has_depth || WritesDepth(*item);
  }

  std::vector<VisiblePart> parts(steps.size(), VisiblePart::Nothing());
  const auto prepare = [&](size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) {
      if (!steps[i].item) continue;
      Guarded({}, [&] {
        pen_.Prepare(*steps[i].item);
        parts[i] = {};  // Not reached for a faulty item, which is then left out.
      });
    }
  };
  // A bake reads pictures that were painted just now, so it waits for them, and all bakes wait together.
  const auto bake = [&](size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) {
      if (parts[i].IsEmpty()) continue;
      Guarded({}, [&] {
        const VisiblePart part = std::exchange(parts[i], VisiblePart::Nothing());
        pen_.Bake(*steps[i].item);
        parts[i] = part;
      });
    }
  };
  // What the models read is made first: their pictures and shadows. Then the pictures that only the steps after them
  // read, which are resolved late, so that the rasteriser draws them and the rest while the culler works and the
  // models are set up, and has nothing to wait for. The models' bakes come last, once the rasteriser has drawn what
  // they read while the game's thread culled.
  prepare(0, workspace_steps);
  // A painting inside this one takes the maps after these.
  struct Maps {
    size_t& used;
    size_t first = used;
    ~Maps() { used = first; }
  } maps{shadow_maps_used_};
  std::vector<ListShadow> shadows;
  for (const Step& step : steps) {
    if (!step.item || (!shadows.empty() && shadows.back().first == step.list)) continue;
    shadows.emplace_back(step.list, Shadow{});
    Guarded({}, [&] { shadows.back().second = CastShadow(*step.list, shadow_maps_used_); });
    if (shadows.back().second.map) ++shadow_maps_used_;
  }
  Flush();
  prepare(workspace_steps, steps.size());
  bake(workspace_steps, steps.size());
  // The screen's models that stayed the same are painted once and kept, and each frame starts from a copy of them;
  // so are those of a small picture, such as the HUD's portrait, whose face changes while her hair stands still.
  Keeping* const keeping =
      samples && *samples > 0 && !in_tiles && workspace_steps > 0 && CopiesSamples() ? KeepingFor(target) : nullptr;
  // Making the memory of a workspace takes milliseconds, so the screen's kept workspace and its copy are made as soon
  // as its models are painted in two frames in a row, rather than in the frames that first keep them and are slow
  // already, and while the rasteriser draws the models. A screen that is painted only now and then never keeps any,
  // and does without their memory.
  const bool makes_kept_memory =
      keeping == &screen_keeping_ && !keeping->kept.workspace && keeping->last_frame == Time.Frame() - 1;
  const auto make_kept_memory = [&] {
    if (!makes_kept_memory) return;
    if (!keeping->kept.workspace) keeping->kept.workspace.emplace(target.size, *samples);
    if (!keeping->kept.copy) keeping->kept.copy.emplace(target.size, *samples);
  };
  const KeptPlan kept = keeping ? PlanKept(*keeping, steps.first(workspace_steps), target.size, *samples) : KeptPlan{};
  // A frame that paints the kept models anew culls the rest just before them.
  if (!kept.repaint) Cull(steps.first(workspace_steps), target.size, samples.value_or(0), parts, shadows);
  // Softening a shadow, like a bake, reads what was just drawn, so it waits for the casters until now.
  for (const ListShadow& each : shadows) {
    if (each.second.map) Soften(*each.second.map, shadow_spare_, kShadowSigma);
  }
  bake(0, workspace_steps);

  TargetState state{.size = target.size, .band = {Vec2(0.0f), target.size}};
  Workspace* workspace = nullptr;
  const auto bind = [&] { workspace ? workspace->BindAsTarget(target.size, state.band.min) : target.BindAsTarget(); };
  const DrawList* loaded = nullptr;
  bool depth_is_stale = true;
  const auto begin = [&] {
    // A picture painted just before in this workspace, such as the HUD's portrait, is resolved late. Its samples go
    // with the copy of the kept models that this frame trades them for, so the models are set up meanwhile.
    if (!kept.repaint && !kept.kept.empty() && keeping->kept.copy_is_current) workspace->TradeWith(*keeping->kept.copy);
    bind();
    const Step& start = steps.front();
    const auto start_shadow = [&]() -> const Shadow& {
      return std::ranges::find(shadows, start.list, &ListShadow::first)->second;
    };
    if (kept.repaint) {
      // They are painted first, into this workspace, and kept as a copy of it; or, where only some came or went, in
      // the kept workspace, which is then copied as in any frame that keeps some. The rest is culled before, as the
      // culler's threads would only wait for cores while the rasteriser paints them (8 to 11 ms rather than 2).
      Cull(steps.first(workspace_steps), target.size, *samples, parts, shadows);
      PaintKept(steps.first(workspace_steps), kept.kept, kept.region,
                kept.region ? *keeping->kept.workspace : *workspace, target.size, *samples, start_shadow());
      if (!keeping->kept.workspace) keeping->kept.workspace.emplace(target.size, *samples);
      if (kept.region) {
        keeping->kept.workspace->CopyInto(*workspace);
      } else {
        workspace->CopyInto(*keeping->kept.workspace);
      }
      bind();
      depth_is_stale = false;
    } else if (!kept.kept.empty()) {
      if (!keeping->kept.copy_is_current) {
        keeping->kept.workspace->CopyInto(*workspace);
        bind();
      }
      keeping->kept.copy_is_current = false;
      depth_is_stale = false;
      // Where kept models went or changed, what else it keeps is painted again over the copy.
      if (kept.holes) {
        PaintKept(steps.first(workspace_steps), kept.kept, kept.holes, *workspace, target.size, *samples,
                  start_shadow());
        bind();
      }
    } else if (const std::optional<Color>& clear = start.list->View().clear_color; clear && !start.item) {
      ClearColor(samples ? Color(Vec3(*clear) * clear->a, clear->a) : *clear);
    } else if (workspace && !start.item) {
      pen_.Smear(target, Vec2(0.0f));
    }
  };
  // Pictures decoded ahead are brought to the device once the screen's models are handed over, when the game's thread
  // would only wait for the rasteriser to draw them.
  const auto upload_ahead = [&] {
    if (&target != &screen || painting_ != 1) return;
    Flush();
    Texture::UploadDecodedAhead();
  };
  // Of a photo's tile, whose workspace may be larger: what lies beyond it is not drawn.
  std::optional<Rect> tile_pixels;
  Handover handover;
  auto handed_at = std::chrono::steady_clock::now();
  // With `in_parts`, what was set up is handed over now and then, as kHandoverSetup tells.
  const auto paint = [&](size_t first, size_t end, bool in_parts) {
    for (size_t i = first; i < end; ++i) {
      const bool is_kept = i < kept.kept.size() && kept.kept[i];
      const std::optional<Rect> shaded = i < kept.shaded.size() ? kept.shaded[i] : std::nullopt;
      if (is_kept && !shaded) continue;
      const Step& step = steps[i];
      // The copy holds the depth of a kept one as it was painted, after its clear.
      if (step.ClearsDepth() && !is_kept) depth_is_stale = true;
      if (!step.item) continue;
      Guarded({}, [&] {
        if (step.list != loaded) {
          loaded = step.list;
          pen_.LoadFlatGeometry(*loaded);
          state.shadow = std::ranges::find(shadows, loaded, &ListShadow::first)->second;
          bind();
        }
        if (step.item->IsBlur() && !step.item->hides_all_before && !HasFrozenBlur(*step.item)) {
          if (workspace) workspace->ResolveInto(target);
          MakeBlur(*step.item, target);
          bind();
        }
        if (workspace && WritesDepth(*step.item) && std::exchange(depth_is_stale, false)) ClearDepth();
        state.has_depth = workspace && !depth_is_stale;
        if (shaded || tile_pixels) {
          PaintStep(step, state, Within(parts[i], shaded ? *shaded : *tile_pixels));
        } else {
          PaintStep(step, state, parts[i]);
        }
      });
      if (!in_parts) continue;
      const auto now = std::chrono::steady_clock::now();
      if (now - handed_at >= kHandoverSetup && handover.IsDone()) {
        handover.Now();
        handed_at = now;
      }
    }
  };
  if (workspace_steps == 0) {
    begin();
    paint(0, steps.size(), false);
    return upload_ahead();
  }

  // A blur of what lies below needs all of it at once.
  const bool blurs = std::ranges::any_of(steps.first(workspace_steps), [](const Step& step) {
    return step.item && step.item->IsBlur() && !step.item->hides_all_before;
  });
  const glm::ivec2 tiles = in_tiles && !blurs ? (target.size + kMostTileSide - 1) / kMostTileSide : glm::ivec2(1);
  const int tile_count = tiles.x * tiles.y;
  const glm::ivec2 tile_size = (target.size + tiles - 1) / tiles;
  // Its tiles borrow a larger workspace where one is free, as the screen's is between its paintings; one made for them
  // goes when they are done.
  const std::tuple tile_key{tile_size.x, tile_size.y, *samples};
  const bool had_tile_workspace = workspaces_.contains(tile_key);
  const bool fine = std::ranges::any_of(steps, [](const Step& each) { return each.list->View().fine_edges; });
  const bool smooth_edges = fine && Quality.level == 0;
  if (smooth_edges) FitImage(stepped_, target.size);
  const Image& resolved = smooth_edges ? stepped_ : target;
  // A picture that is painted while another is prepared, such as a camera's that the other shows, is resolved only
  // when it is needed, so that the rasteriser draws its models while those of the other are set up.
  const bool resolves_late = painting_ > 1 && tile_count == 1 && !smooth_edges && workspace_steps == steps.size();
  // Samples are resolved only to the same place, so all tiles but the first go round by this.
  Image tile_picture;
  struct DrawnInto {
    std::vector<const Workspace*>& list;
    ~DrawnInto() { list.pop_back(); }
  } drawn_into{drawn_into_};
  drawn_into_.push_back(nullptr);
  const bool makes_kept_workspace = kept.repaint && !keeping->kept.workspace;
  for (int tile = 0; tile < tile_count; ++tile) {
    drawn_into_.back() = nullptr;  // The tile before is resolved, so this one may take its place.
    workspace = &WorkspaceFor(tile_size, *samples);
    drawn_into_.back() = workspace;
    state.band = Rect::FromSize(Vec2(tile % tiles.x, tile / tiles.x) * Vec2(tile_size), tile_size);
    state.multisampled = *samples > 1;
    loaded = nullptr;
    depth_is_stale = true;
    if (tile_count > 1) {
      tile_pixels = state.band;
      glEnable(GL_SCISSOR_TEST);  // For its clears; the models are drawn within its pixels.
      glScissor(0, 0, tile_size.x, tile_size.y);
    }
    begin();
    handed_at = std::chrono::steady_clock::now();
    paint(0, workspace_steps, true);
    // The next frame's copy of the kept models is made while the rasteriser draws this one's. Making the memory of a
    // workspace takes milliseconds, so a frame that makes the kept one leaves the copy's to the next, which copies the
    // kept models itself once.
    if (keeping == &screen_keeping_ && !kept.kept.empty() && (keeping->kept.copy || !makes_kept_workspace)) {
      Flush();
      if (!keeping->kept.copy)
        keeping->kept.copy.emplace(keeping->kept.workspace->size, keeping->kept.workspace->samples);
      keeping->kept.workspace->CopyInto(*keeping->kept.copy);
      keeping->kept.copy_is_current = true;
    }
    if (tile_count > 1) glDisable(GL_SCISSOR_TEST);
    if (tile == 0 && resolves_late) {
      Flush();
      return workspace->ResolveLater(resolved);
    }
    if (tile == 0) {
      upload_ahead();
      make_kept_memory();
      workspace->ResolveInto(resolved);
      // That waited for all that was drawn before, so the ones put off cost nothing now.
      ResolveLateOnes();
    } else {
      FitImage(tile_picture, tile_size);
      workspace->ResolveInto(tile_picture);
      tile_picture.CopyInto(resolved, state.band.min);
    }
  }
  workspace = nullptr;
  tile_pixels.reset();
  // A photo is painted once, so a workspace made for it goes at once, though the rasteriser holds its memory until it
  // draws again (`LetGoOfGoneWorkspaces`).
  if (tile_count > 1 && !had_tile_workspace) {
    ResolveLateOnes();
    holds_gone_workspace_ = workspaces_.erase(tile_key) > 0 || holds_gone_workspace_;
  }
  state.band = {Vec2(0.0f), target.size};
  state.multisampled = false;
  if (smooth_edges) {
    target.BindAsTarget();
    pen_.SmoothEdges(stepped_);
  }
  Flush();  // A software rasteriser then works on it while the interface is set up.
  bind();
  paint(workspace_steps, steps.size(), false);
}

void Painter::LetGoOfGoneWorkspaces() {
  if (!std::exchange(holds_gone_workspace_, false)) return;
  FitImage(letting_go_[0], glm::ivec2(1));
  FitImage(letting_go_[1], glm::ivec2(1));
  letting_go_[0].BindAsTarget();
  pen_.Smear(letting_go_[1], Vec2(0.0f));
}

void Painter::Cull(std::span<const Step> steps, glm::ivec2 size, int samples, std::span<VisiblePart> parts,
                   std::span<const ListShadow> shadows, const std::optional<Rect>& window, bool append) {
  if (!append) visible_indexes_.clear();
  for (size_t first = 0, end = 0; first < steps.size(); first = end) {
    for (++end; end < steps.size() && steps[end].item && !steps[end].ClearsDepth();) ++end;
    const auto shadow = std::ranges::find(shadows, steps[first].list, &ListShadow::first);
    CullTogether(steps.subspan(first, end - first), size, samples, parts.subspan(first),
                 shadow == shadows.end() ? Shadow{} : shadow->second, window);
  }
  if (!visible_indexes_.empty()) pen_.LoadVisibleIndexes(visible_indexes_);
}

void Painter::CullTogether(std::span<const Step> steps, glm::ivec2 size, int samples, std::span<VisiblePart> parts,
                           const Shadow& shadow, const std::optional<Rect>& window) {
  const auto is_mesh = [](const Step& step) { return step.item && step.item->mesh; };
  if (std::ranges::none_of(steps, is_mesh)) return;

  culler_.Begin(steps.front().list->View(), size, SamplePlaces(samples), window);
  std::vector<size_t> added;
  std::vector<Culler::Shape> shapes;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!is_mesh(steps[i]) || parts[i].IsEmpty()) continue;
    const DrawItem& item = *steps[i].item;
    const Mesh& mesh = ShapeOf(item);
    if (item.sub_mesh >= mesh.SubMeshCount() || pen_.Displaces(item)) continue;
    shapes.push_back({&item, &mesh});
    added.push_back(i);
  }
  culler_.Add(shapes);
  for (size_t number = 0; number < added.size(); ++number) {
    const size_t first = visible_indexes_.size();
    culler_.AppendVisible(number, visible_indexes_);
    VisiblePart& part = parts[added[number]];
    part.indexes = {first, visible_indexes_.size() - first};
    part.areas = culler_.VisibleAreas(number);
    // Where the shadow may fall on a part of an opaque model, the rest is drawn after it by a program that does not
    // look it up: the order of its triangles does not change what their depths leave.
    const DrawItem& item = *shapes[number].item;
    if (shadow.map && !item.shadow_bounds && item.material->shading != Shading::Unlit &&
        item.material->blend == Blend::Opaque && item.depth_test && WritesDepth(item)) {
      part.in_shadow = shadow.reach.PutMetFirst(std::span(visible_indexes_).subspan(first), *shapes[number].mesh,
                                                shadow.world_to_light * item.world);
    }
  }

  const DrawItem* backdrop = steps.front().item;
  if (backdrop && backdrop->hides_all_before) parts.front().areas = culler_.Uncovered();
}

void Painter::PaintStep(const Step& step, TargetState& state, const VisiblePart& part) {
  state.blurred_screen = step.item->IsBlur() ? &ShowBlur(*step.item) : nullptr;
  if (!part.IsEmpty()) pen_.Draw(*step.item, step.list->View(), state, part);
}

Painter::KeptPlan Painter::PlanKept(Keeping& keeping, std::span<const Step> steps, glm::ivec2 size, int samples) {
  // What may be kept: the start of the picture, flat things before any model, and the opaque models after them.
  const Step& start = steps.front();
  const ViewSetup& view = start.list->View();
  const bool starts_afresh =
      start.item ? start.item->hides_all_before && !start.item->mesh && !start.item->IsBlur() : !!view.clear_color;
  Ground ground{.view = view, .size = size, .samples = samples};
  std::vector<const DrawItem*> models;
  std::vector<size_t> model_steps;
  const size_t first = start.item ? 0 : 1;
  for (size_t i = first; starts_afresh && i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (step.list != start.list || !step.item || (i > first && step.item->clears_depth)) break;
    const DrawItem& item = *step.item;
    if (item.IsBlur()) break;
    if (!item.mesh) {
      if (!models.empty()) break;
      ground.items.push_back(item);
      for (size_t index = item.first_index; index < item.first_index + item.index_count; ++index) {
        ground.corners.push_back(start.list->Vertices()[start.list->Indexes()[index]]);
      }
      continue;
    }
    if (item.material->IsTransparent() || !WritesDepth(item)) break;
    models.push_back(&item);
    model_steps.push_back(i);
  }
  std::vector<DrawItem> casters;
  if (view.shadows) {
    for (const DrawItem& item : start.list->Items()) {
      if (item.shadow_bounds) casters.push_back(item);
    }
  }
  const auto receives_shadow = [&](const DrawItem& item) {
    return view.shadows && !item.shadow_bounds && item.material->shading != Shading::Unlit;
  };
  // A lit model that neither of two shadows reaches gets all the light in both, wherever their casters are. Where
  // there is no map at all, it is shaded by another program, which is not taken to give the same pixels.
  const Mat4 to_light = ViewToLight(view) * view.view;
  const ShadowReach reach = ReachOf(casters, to_light, kShadowSpread, kShadowDepth);
  const auto out_of_reach = [&](const DrawItem& item, const ShadowReach& other) {
    if (!reach.cast || !other.cast || pen_.Displaces(item)) return false;
    const Mesh& mesh = ShapeOf(item);
    const Mat4 placed = to_light * item.world;
    return !reach.MeetsShape(mesh, item.sub_mesh, placed) && !other.MeetsShape(mesh, item.sub_mesh, placed);
  };
  // One that either reaches is painted by the same program in both, and differs only in the pixels where either of
  // them may fall, if those can be told: a shadow that comes to a model or leaves it does not light all of it anew.
  const Mat4 light_to_clip = view.projection * view.view * glm::inverse(to_light);
  const auto shaded_by_either = [&](const DrawItem& item, const ShadowReach& other) -> std::optional<Rect> {
    if (!reach.cast || !other.cast || pen_.Displaces(item)) return std::nullopt;
    const Mesh& mesh = ShapeOf(item);
    const Mat4 placed = to_light * item.world;
    const auto pixels = [&](const ShadowReach& shadow) -> std::optional<Rect> {
      const Bounds darkened = shadow.Darkened(mesh, item.sub_mesh, placed);
      return darkened.Empty() ? Rect{} : PixelsOfBox(darkened, light_to_clip, size);
    };
    const std::optional<Rect> before = pixels(other);
    const std::optional<Rect> after = pixels(reach);
    if (!before || !after) return std::nullopt;
    return Joined(*before, *after);
  };

  // A model is steady when the painting before drew it just the same, over the same ground, in the same light: the
  // same shadow, or none that reaches it then or now.
  // A picture is painted only when something in it changed, so its paintings follow one another however far apart.
  const bool follows =
      (&keeping != &screen_keeping_ || keeping.last_frame >= Time.Frame() - 1) && ground.Matches(keeping.last_ground);
  const bool same_shadow = CastAlike(casters, keeping.last_casters);
  const ShadowReach reach_before =
      same_shadow ? reach : ReachOf(keeping.last_casters, to_light, kShadowSpread, kShadowDepth);
  const std::vector<std::optional<size_t>> as_before = MatchAlike(keeping.last_models, models);
  std::vector<int> still(models.size(), 1);
  std::vector<bool> steady(models.size());
  for (size_t i = 0; i < models.size(); ++i) {
    const DrawItem& model = *models[i];
    if (follows && as_before[i] &&
        (same_shadow || !receives_shadow(model) || out_of_reach(model, reach_before) ||
         shaded_by_either(model, reach_before)))
      still[i] += keeping.last_still[*as_before[i]];
    steady[i] = still[i] >= (model.shadow_bounds ? kSteadyCasterPaintings : kSteadyPaintings);
  }
  keeping.last_frame = Time.Frame();
  keeping.last_models.clear();
  for (const DrawItem* model : models) keeping.last_models.push_back(*model);
  keeping.last_still = std::move(still);
  keeping.last_casters = casters;
  keeping.last_ground = ground;

  // The kept ones are good while the ground and each of them are as they were.
  KeptPlan plan;
  std::vector<bool> held(models.size(), false);
  const bool same_ground = keeping.kept.workspace && keeping.kept.ground.Matches(ground);
  std::vector<std::optional<size_t>> in_kept(models.size());
  if (same_ground) {
    in_kept = MatchAlike(keeping.kept.models, models);
    for (size_t i = 0; i < models.size(); ++i) held[i] = in_kept[i].has_value();
  }
  // Those that it holds look as they were painted, unless a shadow that changed may reach them. One that that shadow
  // or this one reaches is painted again over the kept picture where either may fall, and else lit anew.
  std::vector<bool> relit(models.size(), false);
  std::vector<std::optional<Rect>> shaded(models.size());
  if (same_ground && std::ranges::any_of(keeping.kept.models, receives_shadow) &&
      !CastAlike(keeping.kept.casters, casters)) {
    const ShadowReach reach_kept = ReachOf(keeping.kept.casters, to_light, kShadowSpread, kShadowDepth);
    for (size_t i = 0; i < models.size(); ++i) {
      const DrawItem& model = *models[i];
      if (!held[i] || !receives_shadow(model) || out_of_reach(model, reach_kept)) continue;
      shaded[i] = shaded_by_either(model, reach_kept);
      relit[i] = !shaded[i];
    }
  }
  // One that it holds that went or changed leaves a hole where it was, if that can be told.
  std::optional<Rect> holes;
  bool holes_told = same_ground;
  if (same_ground) {
    std::vector<bool> stays(keeping.kept.models.size(), false);
    for (const std::optional<size_t>& match : in_kept) {
      if (match) stays[*match] = true;
    }
    for (size_t i = 0; i < stays.size() && holes_told; ++i) {
      if (stays[i]) continue;
      holes_told = keeping.kept.pixels[i].has_value();
      if (holes_told) holes = Joined(holes.value_or(Rect{}), *keeping.kept.pixels[i]);
    }
  }
  const auto area = [](const Rect& rect) { return HasArea(rect) ? rect.Size().x * rect.Size().y : 0.0f; };
  holes_told = holes_told && (!holes || area(*holes) <= kMostHoles * static_cast<float>(size.x * size.y));
  const bool whole = holes_told && std::ranges::none_of(relit, std::identity{});
  bool left_out = holes.has_value();
  for (size_t i = 0; i < models.size(); ++i) left_out = left_out || (steady[i] && !held[i]);
  keeping.kept.left_out = whole && left_out ? keeping.kept.left_out + 1 : 0;
  if (!whole || keeping.kept.left_out >= kKeptLeftOutFrames) {
    plan.repaint = std::ranges::count(steady, true) > 0;
    if (!plan.repaint) return plan;
    // Where none of the models that go, come or are lit anew may reach, the kept picture is already what it would be
    // painted as.
    if (same_ground) plan.region = ChangedPixels(keeping.kept, steady, in_kept, relit, models, view, size);
    // Outside them, those painted again over it look as the shadow that it was painted with left them.
    for (size_t i = 0; i < models.size() && plan.region; ++i) {
      if (shaded[i] && steady[i]) plan.region = Joined(*plan.region, *shaded[i]);
    }
    held = steady;
    if (keeping.kept.workspace &&
        (keeping.kept.workspace->size != size || keeping.kept.workspace->samples != samples)) {
      keeping.kept.workspace.reset();
      keeping.kept.copy.reset();
    }
    keeping.kept.copy_is_current = false;
    keeping.kept.ground = std::move(ground);
    keeping.kept.casters = std::move(casters);
    keeping.kept.models.clear();
    keeping.kept.pixels.clear();
    for (size_t i = 0; i < models.size(); ++i) {
      if (!held[i]) continue;
      keeping.kept.models.push_back(*models[i]);
      keeping.kept.pixels.push_back(PixelsOf(*models[i], view, size));
    }
    keeping.kept.left_out = 0;
  } else if (holes && HasArea(*holes)) {
    plan.holes = holes;
  }
  keeping.kept.frame = Time.Frame();
  plan.kept.assign(steps.size(), false);
  std::fill_n(plan.kept.begin(), first + keeping.kept.ground.items.size(), true);
  for (size_t i = 0; i < models.size(); ++i) plan.kept[model_steps[i]] = held[i];
  if (!plan.repaint && std::ranges::any_of(shaded, [](const auto& pixels) { return pixels.has_value(); })) {
    plan.shaded.assign(steps.size(), std::nullopt);
    for (size_t i = 0; i < models.size(); ++i) plan.shaded[model_steps[i]] = shaded[i];
  }
  return plan;
}

void Painter::PaintKept(std::span<const Step> steps, const std::vector<bool>& kept, const std::optional<Rect>& region,
                        const Workspace& into, glm::ivec2 size, int samples, const Shadow& shadow) {
  std::vector<Step> kept_steps;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (kept[i]) kept_steps.push_back(steps[i]);
  }
  const ViewSetup& view = kept_steps.front().list->View();
  // They hide one another, but not what changed, which may move away.
  std::vector<VisiblePart> parts(kept_steps.size());
  if (region) {
    for (size_t i = 0; i < kept_steps.size(); ++i) {
      const DrawItem* item = kept_steps[i].item;
      if (!item || !item->mesh) continue;
      const std::optional<Rect> pixels = PixelsOf(*item, view, size);
      if (pixels && !pixels->Overlaps(*region)) parts[i] = VisiblePart::Nothing();
    }
  }
  Cull(kept_steps, size, samples, parts, std::array{ListShadow{kept_steps.front().list, shadow}}, region, true);
  if (region) {
    for (VisiblePart& part : parts) part = Within(std::move(part), *region);
  }
  // A backdrop is drawn only where the culler finds no model, and some samples there may be missed by the models too.
  // They show what the workspace held there before, as in a frame that keeps none.
  const Step& start = kept_steps.front();
  into.BindAsTarget(size, glm::ivec2(0));
  if (region) {
    glEnable(GL_SCISSOR_TEST);
    const glm::ivec2 corner(region->min);
    const glm::ivec2 region_size(region->Size());
    glScissor(corner.x, corner.y, region_size.x, region_size.y);
  }
  if (const std::optional<Color>& clear = view.clear_color; clear && !start.item) {
    ClearColor(Color(Vec3(*clear) * clear->a, clear->a));
  }
  ClearDepth();
  glDisable(GL_SCISSOR_TEST);
  pen_.LoadFlatGeometry(*start.list);
  into.BindAsTarget(size, glm::ivec2(0));
  TargetState state{.size = size, .band = {Vec2(0.0f), size}, .multisampled = samples > 1, .shadow = shadow};
  bool has_depth = false;
  for (size_t i = 0; i < kept_steps.size(); ++i) {
    if (!kept_steps[i].item) continue;
    Guarded({}, [&] {
      has_depth = has_depth || WritesDepth(*kept_steps[i].item);
      state.has_depth = has_depth;
      PaintStep(kept_steps[i], state, parts[i]);
    });
  }
  Flush();
}

std::optional<Rect> Painter::ChangedPixels(const KeptModels& kept, const std::vector<bool>& keeps,
                                           std::span<const std::optional<size_t>> in_kept,
                                           const std::vector<bool>& relit, std::span<const DrawItem* const> models,
                                           const ViewSetup& view, glm::ivec2 size) {
  Rect changed{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  const auto add = [&](const std::optional<Rect>& pixels) {
    if (!pixels) return false;
    changed = {glm::min(changed.min, pixels->min), glm::max(changed.max, pixels->max)};
    return true;
  };
  std::vector<bool> stays(kept.models.size(), false);
  for (size_t i = 0; i < models.size(); ++i) {
    if (!keeps[i]) continue;
    if (in_kept[i] && !relit[i]) {
      stays[*in_kept[i]] = true;
    } else if (!add(PixelsOf(*models[i], view, size))) {
      return std::nullopt;
    }
  }
  for (size_t i = 0; i < kept.models.size(); ++i) {
    if (!stays[i] && !add(kept.pixels[i])) return std::nullopt;
  }
  if (changed.min.x >= changed.max.x || changed.min.y >= changed.max.y) return Rect{};
  return changed;
}

std::optional<Rect> Painter::PixelsOf(const DrawItem& item, const ViewSetup& view, glm::ivec2 size) {
  if (pen_.Displaces(item)) return std::nullopt;
  return PixelsOfBox(ShapeOf(item).LocalBounds(), view.projection * view.view * item.world, size);
}

Painter::Keeping* Painter::KeepingFor(const Image& target) {
  // Keeping costs the samples and depth of a picture once more, so only small ones keep. They are painted now and then,
  // and copy what they keep as they are painted, which costs them little.
  constexpr int kMostKeptPicturePixels = 256 * 256;
  if (&target == &screen) return painting_ == 1 ? &screen_keeping_ : nullptr;
  if (target.size.x * target.size.y > kMostKeptPicturePixels) return nullptr;
  return &picture_keeping_[target.texture.Name()];
}

void Painter::Tidy() {
  tidied_frame_ = Time.Frame();
  // What the screen kept is forgotten once it has painted no models for a while, but not the memory for it: a software
  // rasteriser may go on holding what was let go, so that both would be held once the next models make it again.
  if (Time.Frame() - screen_keeping_.last_frame > kWorkspaceIdleFrames) screen_keeping_.kept.Forget();
  std::erase_if(picture_keeping_,
                [](const auto& entry) { return Time.Frame() - entry.second.last_frame > kWorkspaceIdleFrames; });
  ReleaseWorkspaces(kWorkspaceIdleFrames);
  ReleaseIdleGeometry();
  pen_.ReleaseIdlePrograms();
  TrimHeap();
}

void Painter::ReleaseWorkspaces(int idle_frames) {
  ResolveLateOnes();
  std::erase_if(workspaces_, [&](const auto& entry) { return modelling_frames_ - entry.second.frame > idle_frames; });
}

Workspace& Painter::WorkspaceFor(glm::ivec2 size, int samples) {
  if (std::exchange(last_modelling_frame_, Time.Frame()) != Time.Frame()) ++modelling_frames_;
  const std::tuple key{size.x, size.y, samples};
  if (!workspaces_.contains(key)) ReleaseWorkspaces(1);
  const auto found = workspaces_.find(key);
  Workspace* chosen = found == workspaces_.end() ? nullptr : &found->second;
  // A picture that was painted in the frame before, such as the screen, is likely to be painted in every frame, and
  // keeps a workspace of its own: the samples of one that shares it must be resolved before the other is painted, and
  // a software rasteriser makes the painting wait for that.
  const bool is_steady =
      std::exchange(last_asked_.try_emplace(key, std::int64_t{-2}).first->second, Time.Frame()) == Time.Frame() - 1;
  for (auto& [other, workspace] : workspaces_) {
    const bool fits = std::get<2>(other) == samples && glm::all(glm::greaterThanEqual(workspace.size, size));
    if (is_steady || !fits || std::ranges::count(drawn_into_, &workspace) > 0) continue;
    if (!chosen || workspace.frame > chosen->frame) chosen = &workspace;
  }
  if (!chosen) chosen = &workspaces_.try_emplace(key, size, samples).first->second;
  chosen->frame = modelling_frames_;
  return *chosen;
}

// The casters' outline, seen from the light and softened, with their mean depth. Casters do not receive it, so it needs
// neither a bias nor more than one look-up.
Shadow Painter::CastShadow(const DrawList& list, size_t number) {
  const ViewSetup& view = list.View();
  if (!view.shadows) return {};
  const Mat4 view_to_light = ViewToLight(view);
  const Bounds casters = OutlineOf(list.Items(), view_to_light * view.view);
  const Vec3 size = casters.Size();
  const float extent = std::max({size.x, size.y, size.z}) * kShadowMargin;
  if (extent <= 0.0f) return {};

  const Mat4 light_to_map = Compose(Vec3(0.5f) - casters.Center() / extent, kNoRotation, Vec3(1.0f / extent));
  if (shadow_maps_.size() <= number) shadow_maps_.resize(number + 1);  // Which leaves the others in their place.
  Image& map = shadow_maps_[number];
  const Mat4 world_to_light = view_to_light * view.view;
  const Shadow shadow{.map = &map,
                      .from_view = light_to_map * view_to_light,
                      .reach = ReachOf(list.Items(), world_to_light, kShadowSpread, kShadowDepth),
                      .world_to_light = world_to_light};
  FitImage(map, kShadowMapSize);
  map.BindAsTarget();
  ClearColor(kTransparent);
  for (const DrawItem& item : list.Items()) {
    if (item.shadow_bounds) pen_.DrawShadowCaster(item, shadow.from_view * view.view);
  }
  return shadow;
}

bool Painter::HasFrozenBlur(const DrawItem& item) const {
  const auto blur = blurs_.find(item.material_id);
  return blur != blurs_.end() && FloatIn(*item.material, "_Frozen") != 0.0f &&
         blur->second.size == FloatIn(*item.material, "_Size");
}

void Painter::MakeBlur(const DrawItem& item, const Image& source) {
  Blur& blur = blurs_[item.material_id];
  blur.size = FloatIn(*item.material, "_Size");
  blur.frozen = FloatIn(*item.material, "_Frozen") != 0.0f;
  blur.frame = Time.Frame();
  const glm::ivec2 size{std::max(1, source.size.x * kBlurHeight / source.size.y), kBlurHeight};
  FitImage(blur.image, size);
  // Not by `StretchInto`, whose shader a software rasteriser compiles anew at every launch.
  const auto shrink = [this](const Image& from, const Image& to) {
    to.BindAsTarget();
    pen_.Smear(from, Vec2(0.0f));
  };
  if (source.size.y > 2 * kBlurHeight) {
    // In two steps, or most pixels would be skipped and the blur would flicker.
    FitImage(half_screen_, size * 2);
    shrink(source, half_screen_);
    shrink(half_screen_, blur.image);
  } else {
    shrink(source, blur.image);
  }
  Soften(blur.image, blur_spare_, blur.size * kBlurSigmaPerSize);
}

const Image& Painter::ShowBlur(const DrawItem& item) {
  Blur& blur = blurs_.at(item.material_id);
  blur.frame = Time.Frame();
  return blur.image;
}

void Painter::Soften(const Image& image, Image& spare, float sigma) {
  // Variances add up from pass to pass.
  const float unit_passes = sigma * sigma / (kSmearSigma * kSmearSigma);
  const int passes = static_cast<int>(std::ceil(unit_passes));
  FitImage(spare, image.size);
  for (int pass = 0; pass < passes; ++pass) {
    const Vec2 step = std::sqrt(unit_passes / static_cast<float>(passes)) / Vec2(image.size);
    spare.BindAsTarget();
    pen_.Smear(image, {step.x, 0.0f});
    image.BindAsTarget();
    pen_.Smear(spare, {0.0f, step.y});
  }
}

}  // namespace engine::gpu
