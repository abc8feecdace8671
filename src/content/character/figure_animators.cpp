#include "content/character/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/assets/model.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/parameter_randomizer.h"

namespace salon {
namespace {

std::shared_ptr<const Model> Clips(const Look& look) {
  return LoadModel(look.IsMan() ? "Models/Figures/ManClips" : "Models/Figures/WomanClips");
}

/// A state that plays the clip of its own name.
AnimatorState Playing(const Model& clips, const std::string& name, std::vector<Transition> transitions = {}) {
  return {.name = name, .clip = clips.ClipNamed(name), .transitions = std::move(transitions)};
}

AnimatorState Renamed(AnimatorState state, std::string name) {
  state.name = std::move(name);
  return state;
}

constexpr char kFace[] = "Face";
constexpr char kSmile[] = "Face.Smile";

/// `joy` is the weight of the smile; a laugh comes with it, to show her teeth.
void ShowJoy(Node& node, Vec4 joy) {
  constexpr float kLaughShare = 0.3f;
  const Ref<SkinnedMeshRenderer> face = node.Get<SkinnedMeshRenderer>();
  face->SetBlendWeight(face->BlendShapeIndex(kSmile), joy.x);
  face->SetBlendWeight(face->BlendShapeIndex("Face.Laugh"), joy.x * kLaughShare);
}

/// Her expressions play on top of this smile, and a sad one takes it away.
void KeepSmiling(Node& node, Vec4 least) {
  const Ref<SkinnedMeshRenderer> face = node.Get<SkinnedMeshRenderer>();
  const int smile = face->BlendShapeIndex(kSmile);
  if (face->BlendWeight(face->BlendShapeIndex("Face.Sad")) > 0) return;
  face->SetBlendWeight(smile, std::max(face->BlendWeight(smile), least.x));
}

/// The figures' clips know no head, so the face's part is added here.
AnimatorState WithFace(AnimatorState state, void (*show)(Node&, Vec4), float weight) {
  const auto clip = std::make_shared<Clip>(*state.clip);
  clip->tracks.push_back(ClipBuilder{clip->seconds}.Number(kFace, show, {{0, weight}}).Build()->tracks.front());
  state.clip = clip;
  return state;
}

AnimatorState Beaming(AnimatorState state, float joy) { return WithFace(std::move(state), ShowJoy, joy); }

AnimatorState Pleasant(AnimatorState state) {
  constexpr float kRestingSmile = 42;
  return WithFace(std::move(state), KeepSmiling, kRestingSmile);
}

Transition AtTheEnd(std::string state) { return {.to = std::move(state), .after = 1.0f}; }

// She sits unless told otherwise: that is how she waits, and how she is found whenever she is shown again.
AnimatorLayer BaseLayer(const Model& clips, CharacterAnimation show) {
  constexpr float kPhotoSmile = 88;
  AnimatorLayer layer{.name = "Base"};
  const auto add = [&](const char* name, std::function<void(Animator&)> on_enter = {}) {
    layer.states.push_back(Playing(clips, name));
    layer.states.back().on_enter = std::move(on_enter);
  };
  add("SitTight", [](Animator& animator) { animator.SetBool("OnHerFeet", false); });
  add("Walk", [](Animator& animator) { animator.SetBool("OnHerFeet", true); });
  add("StandStill", ParameterRandomizer{});
  for (const char* name : {"sitFreeze", "turnR90"}) add(name);
  for (const char* name : {"StandStill1", "StandStill2"}) layer.states.push_back(Pleasant(Playing(clips, name)));
  layer.states.push_back(Beaming(Playing(clips, "end_idle_3", {AtTheEnd("Posing")}), kPhotoSmile / 2));
  layer.states.push_back(Beaming(Playing(clips, "Posing"), kPhotoSmile));
  layer.states.push_back(Renamed(Playing(clips, "turnR90"), fmt::format("turnR90{}", ToString(show))));

  // The level end asks her to sit when she already does.
  const Transition if_seated{.to = "SitTight", .when = "OnHerFeet", .equals = 0, .fade_seconds = 0};
  layer.states.push_back(Playing(clips, "Sit", {if_seated, AtTheEnd("InTheChair")}));
  layer.states.push_back(Renamed(Pleasant(layer.states.front()), "InTheChair"));

  // The walk on the layer above ends while she is still in view, so this layer must be walking by then.
  const Transition if_happy{.to = "StandUpHappy", .when = "IsHappy", .fade_seconds = 0.3f};
  layer.states.push_back(
      Renamed(Beaming(Playing(clips, "StandUpPlain", {if_happy, AtTheEnd("Walk")}), 0), "StandUpAndReact"));
  layer.states.push_back(Beaming(Playing(clips, "StandUpHappy", {AtTheEnd("Walk")}), 100));

  const Transition when_done{.to = "SitTight", .when = "LegsNormal", .equals = 0};
  layer.states.push_back(Renamed(Playing(clips, "sitFreeze", {when_done}), "Treatment"));
  // The tools are fitted to a face at rest.
  layer.states.back().on_enter = [](Animator& animator) { ShowJoy(*animator.Owner()->Find(kFace), Vec4{0}); };
  layer.from_any_state = {{.to = "Treatment", .when = "LegsNormal", .fade_seconds = 0}};
  return layer;
}

}  // namespace

std::shared_ptr<const AnimatorGraph> CustomerAnimatorGraph(const Look& look) {
  const std::shared_ptr<const Model> clips = Clips(look);
  const AnimatorState nothing{.name = "Nothing"};
  // She leaves faster than she came, and her feet must keep up.
  AnimatorState leaving = Playing(*clips, "Walk");
  leaving.speed = 1.35f;
  return std::make_shared<AnimatorGraph>(AnimatorGraph{{
      BaseLayer(*clips, look.show),
      {.name = "FaceLayer", .weight = 0, .states = {nothing, leaving}},
      {.name = "Seated",
       .states = {nothing, Playing(*clips, "SitIdleMain"), Pleasant(Playing(*clips, "SitIdleGroup"))}},
  }});
}

std::shared_ptr<const AnimatorGraph> ReceptionistAnimatorGraph() {
  const std::shared_ptr<const Model> clips = Clips(ReceptionistLook());
  return std::make_shared<AnimatorGraph>(AnimatorGraph{
      {{.name = "Base",
        .states = {Pleasant(Playing(*clips, "Idle")), Pleasant(Playing(*clips, "Idle2", {AtTheEnd("Idle")}))}}}});
}

}  // namespace salon
