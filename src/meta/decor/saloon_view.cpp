/*
 * Looks up the salon's marked objects by kind of decoration and chooses between two window panes.
 * The lookup table is built once, either on creation or at the first request, whichever comes
 * first. The screen itself only adds the hiding of the cross promotion to the base display.
 */
#include "meta/decor/saloon_view.h"

#include "foundation/ads_manager.h"
#include "foundation/performance_optimization.h"

namespace salon {

void SaloonWorldViewRefs::OnCreate() {
  if (!isInitialized) Initialize();
  UpdateWindowTransperancy();
}

void SaloonWorldViewRefs::Initialize() {
  worldObjectsForDecorType.clear();
  for (const auto& mark : Owner()->GetAllInChildren<SaloonDecorationObjectsForType>()) {
    // The throw leaves isInitialized false, so the next request scans again.
    if (!worldObjectsForDecorType.emplace(mark->type, mark).second) throw Fault("a kind of decoration is marked twice");
  }
  isInitialized = true;
}

// Exactly one pane is active afterwards.
void SaloonWorldViewRefs::UpdateWindowTransperancy() {
  const bool clear = PerformanceOptimization::Instance()->CurrentSettings().IsWindowTransparencySupported;
  _actualWindowGlass->SetActive(clear);
  _dummyWindowGlassView->SetActive(!clear);
}

Ref<SaloonDecorationObjectsForType> SaloonWorldViewRefs::GetDecorationObject(SaloonDecorType type) {
  // Lets another component ask before this one's OnCreate has run.
  if (!isInitialized) Initialize();
  return worldObjectsForDecorType.at(type);
}

const std::vector<Ref<ParticleSystem>>& SaloonWorldViewRefs::GetParticles(SaloonDecorType type) {
  return GetDecorationObject(type)->particles;
}

void SaloonView::Display() {
  BaseUIScreen::Display();
  AdsManager::Instance()->HideCrossPromo();
}

}  // namespace salon
