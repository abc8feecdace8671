/*
 * Fills a panel's sliders and labels and toggles the panel with a button. Sliders, labels and
 * names are matched by index alone, so the panel's order must follow the name table.
 */
#include "gameplay/camera/camera_configs.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace salon {

void CameraConfigs::OnStart() {
  // Inactive ones are included because the panel may be hidden at the start.
  m_Sliders = Owner()->GetAllInChildren<Slider>(Inactive::Include);
  m_InfosText = Owner()->GetAllInChildren<Text>(Inactive::Include);
  m_ActivationButton->OnClick.Add(this, &CameraConfigs::ActivationButtonClicked);
}

// Call it only after the start, since the lists are empty until then and the lookup throws.
void CameraConfigs::UpdateInfo(int index, float value) {
  m_Sliders.at(index)->SetValue(value);
  m_InfosText.at(index)->text = fmt::format("{} : {}", GetName(index), value);
}

std::string_view CameraConfigs::GetName(int index) {
  static constexpr std::array<std::string_view, kValueCount> kNames{
      "toolPositionOffset", "toolPositionFactor", "rotationSpeed", "maxInputRotationAngle",
      "maxRotationAngle",   "middleAngleOfset",   "normalZoom",    "toolZoom",
      "zoomSpeed"};
  // Checked first because the array access below has no bounds check of its own.
  if (index < 0 || index >= kValueCount) throw Fault{fmt::format("{} Not Found!", index)};
  return kNames[index];
}

}  // namespace salon
