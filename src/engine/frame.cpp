#include "engine/frame.h"

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/jobs.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/heap.h"
#include "engine/render/drawing.h"
#include "engine/scene/lifecycle.h"
#include "engine/storage/storage.h"
#include "engine/time/scheduler.h"
#include "engine/ui/interface.h"

namespace engine {

using namespace internal;

namespace {

struct Quit {
  bool requested = false;
};
RunGlobal<Quit> quit;

}  // namespace

void RunFrame(float seconds) {
  Time.BeginFrame(seconds);
  LoadRequestedScenes();
  DeliverLoadedAssets();
  Input.Sample();

  while (Time.NextStep()) {
    Input.BeginStep();
    Lifecycle::RunPass(&Component::OnStep);
    Physics.Step();
  }

  ui::DispatchPointer();
  Physics.DispatchPointer();
  Lifecycle::RunPass(&Component::OnUpdate);
  ResumeRoutines();
  UpdateTweens();
  UpdateAnimators();

  CollectJobs();
  Lifecycle::RunPass(&Component::OnLateUpdate);
  ui::UpdateLayouts();
  RenderCameraTargets();

  ResumeEndOfFrameRoutines();
  UnloadRequestedScenes();
  Lifecycle::FinishFrame();
  Texture::ReleaseIdleAssets();
  Settings.Save();
  // What the frames free would stay in the heap's holes until they are filled again, and with customers, tools and
  // pictures coming and going they are not filled alike.
  TrimHeapWhenGrown();
}

void RequestQuit() { quit.requested = true; }

bool IsQuitRequested() { return quit.requested; }

void EndRun() {
  DestroyAllScenes();
  Settings.Save();
  ResetRunGlobals();
}

}  // namespace engine
