/*
 * Sets one zone up for a treatment and later restores the whole salon. `OnCreate` has each zone
 * store its pose, which must happen before `SetZoneForGamePlay` moves one, because `ResetZones`
 * returns them to what was stored. The remaining methods pick camera presets or pass calls on to
 * the waiting area.
 */
#include "gameplay/salon/zone_controller.h"

#include "gameplay/salon/waiting_area.h"

namespace salon {

void Zone::Init() {
  // Calling this while the zone stands at the origin for a treatment would make the origin its
  // home.
  m_defaultPosition = Owner()->Position();
  m_defaultRotation = Owner()->Rotation();
}

void Zone::MoveToGameplay() {
  Owner()->SetPosition(Vec3{0});
  Owner()->SetRotation(kNoRotation);
}

void Zone::BackToDefault() {
  Owner()->SetPosition(m_defaultPosition);
  Owner()->SetRotation(m_defaultRotation);
}

void ZoneController::OnCreate() {
  for (const Ref<Zone>& zone : zones) zone->Init();
}

void ZoneController::SetZoneForGamePlay(int id) {
  // `at` throws on an id outside the list, before anything has been hidden.
  const Ref<Zone> chosen = zones.at(id);
  // The chosen zone is also switched on, since an earlier call for another zone may have hidden
  // it.
  for (const Ref<Zone>& zone : zones) zone->Owner()->SetActive(zone == chosen);
  waitingArea->Owner()->SetActive(false);
  chosen->MoveToGameplay();
}

void ZoneController::ResetZones() {
  // Every zone is restored, moved or not, so nothing has to remember which one was chosen.
  for (const Ref<Zone>& zone : zones) {
    zone->Owner()->SetActive(true);
    zone->BackToDefault();
  }
  waitingArea->Owner()->SetActive(true);
}

const CameraInfo& ZoneController::GetGameStateForZone(int id) const { return Random.Pick(zones.at(id)->m_CameraState); }

const CameraInfo& ZoneController::GetTransitionStateForZone(int id) const {
  return Random.Pick(zones.at(id)->m_TransitionPoints);
}

const CameraInfo& ZoneController::GetStateForWaitingArea() const { return waitingArea->m_CameraState; }

void ZoneController::AddCharacterInWaitingRoom(Ref<Node> character, int index) {
  waitingArea->AddCharacter(character, index);
}

Ref<Node> ZoneController::GetWaitingAreaCharacterContainer() const { return waitingArea->GetCharacterContainer(); }

void ZoneController::SetupWaitingArea() { waitingArea->Initialise(); }

Ref<Animator> ZoneController::GetWaitingCharacterAnimator() const { return waitingArea->GetWaitingCharacterAnimator(); }

}  // namespace salon
