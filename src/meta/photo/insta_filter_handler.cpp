/*
 * Raises and lowers the phone, and lets the level-end button take a photo with it. Show and Hide
 * both start the routine `show`, which resets the blur and then waits for the animator or the
 * flash. SetShown switches the phone's parts together, and IsShown reads one of them. Once the
 * phone is up, listeners get a copy of the filtered photo.
 */
#include "meta/photo/insta_filter_handler.h"

#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/analytics_manager.h"
#include "foundation/extension_methods.h"
#include "foundation/flicker.h"
#include "foundation/sounds_controller.h"
#include "gameplay/camera/orbit_camera.h"
#include "meta/photo/filters_manager.h"
#include "meta/photo/screenshot_handler.h"
#include "screens/rising_message.h"

namespace salon {

void InstaFilterHandler::Show(Callback<> callback) {
  if (callback) {
    // Cleared first, or showing the phone twice would make one press of the shutter take two
    // photos. Without a callback the present listeners stay.
    m_shutterButton->OnClick.Clear();
    m_shutterButton->OnClick.Add(this, [callback] { callback(); });
  }
  Start(show(true));
}

void InstaFilterHandler::Hide() {
  // The shutter is dead from here on, even while the flash still shows the phone.
  m_shutterButton->OnClick.Clear();
  // A phone that is put away before it is up would be waited for in vain.
  StopRoutines();
  Start(show(false));
}

Routine InstaFilterHandler::show(bool val) {
  m_filtersPanel->SetLocalPosition({0, 0, 0});
  m_size = 0;
  m_staticBlur->material->SetFloat("_Size", m_size);
  co_await EndOfFrame();
  if (val) {
    co_await RaisePhone();
  } else {
    co_await LowerPhone();
  }
}

void InstaFilterHandler::SetShown(bool shown) {
  m_cameraGroup->SetActive(shown);
  m_interface->SetActive(shown);
  m_staticBlur->Owner()->SetActive(shown);
  m_animator->SetBool("show", shown);
}

Routine InstaFilterHandler::RaisePhone() {
  SetShown(true);
  // The wait also gives the filters' manager time for a late update, which creates the texture
  // copied below.
  co_await Until([&] { return m_animator->CurrentState() == "Phone Up" && m_animator->NormalizedTime() >= 0.95f; });
  OnProfilePictureGenerated.Raise(m_filtersManager->GetActiveTexture()->Copy());
}

Routine InstaFilterHandler::LowerPhone() {
  AnalyticsManager::LogToolCompleteEvent("insta_filter");
  co_await Flicker(m_flash, [this] { SetShown(false); });
  for (const Ref<Node>& target : m_instaCameraController->targets) tween::Rotate(target, {0, 0, 0}, 0.25f);
}

void InstaFilterHandler::OnUpdate() {
  if (!IsShown()) return;
  constexpr float kFullBlur = 4;
  // At 60 frames a second each step covers 1/30 of what is left, so the first goes from 0 to about
  // 0.13. The limit of 1 keeps a frame longer than half a second from overshooting.
  m_size = Lerp(m_size, kFullBlur, std::min(1.0f, 2 * Time.Delta()));
  m_staticBlur->material->SetFloat("_Size", m_size);

  const int64_t minutes = Time.LocalSeconds() / 60;
  // 49500 seconds are 825 minutes, which show as "13 : 45".
  m_clockText->text = fmt::format("{} : {}", minutes / 60 % 24, minutes % 60);
  m_phoneGroup->SetLocalPosition(
      glm::mix(m_phoneGroup->LocalPosition(), m_bannerOffset, std::min(1.0f, 3 * Time.Delta())));
}

void InstaFilterHandler::ShowTextMessage(const std::string& message) {
  ShowRisingMessage(m_videoNotLoadedYet, message, {.from = -25, .to = 150, .seconds = 0.5f});
}

void PhoneButton::OnCreate() {
  // The button acts when its punch ends, by which time another one may have closed the screen.
  AddListener(button, {this, [this] {
                         if (IsRunning()) phone->Show({this, &PhoneButton::TakePhoto});
                       }});
}

void PhoneButton::OnEnable() { button->Owner()->SetActive(GameConst.InstaFiltersEnabled); }

void PhoneButton::OnDisable() {
  // Puts away a phone that is still up when the level-end screen goes.
  if (!IsShuttingDown() && phone && phone->IsRunning() && phone->IsShown()) phone->Hide();
}

void PhoneButton::TakePhoto() {
  SoundsController::PlaySound(SoundType::ImageCapture);
  GameManager::Instance()->CaptureFinalImage(true);
  // ScreenshotHandler saves a picture just while this flag is set, and clears it once the file is
  // written.
  GameConst.IsAccessoryPhoto = true;
  ScreenshotHandler::Instance()->TakeScreenshot(phone->m_filtersManager->GetMergedTexture());
  phone->Hide();
}

}  // namespace salon
