/*
 * Builds a hidden canvas with one captioned slider for each value that CameraConfigs names, plus
 * the gear button and the panel that it works with.
 */
#include "content/gameplay/camera_rig.h"
#include "engine/ui/slider.h"
#include "gameplay/camera/camera_configs.h"
#include "gameplay/camera/camera_controller.h"

namespace salon {

using namespace kit;

void AddCameraTuningPanel(Ref<CameraController> rig) {
  constexpr int kAboveTheInterface = 50;
  const Ref<Node> root = AddScreenCanvas(rig->Owner(), "CameraTuning", kAboveTheInterface)->Owner()->Hidden();
  const Ref<CameraConfigs> configs = root->Add<CameraConfigs>();
  configs->m_ActivationButton = RoundButton(root, "TuneCamera", "Glyphs/Gear").At(anchor::kLeft, 44, 0);
  configs->m_Panel = Panel(root, "Panel", {400, 700}, palette::kLilac).At(30, 0).Hidden();
  for (int index = 0; index < CameraConfigs::kValueCount; ++index) {
    // Rows are 70 apart, counted down from the panel's top: index 0 sits at -56, index 2 at -196.
    const auto row = Box(configs->m_Panel, "Value").At(anchor::kTop, 0, -56 - 70.0f * index);
    Label(row, std::string{CameraConfigs::GetName(index)}, 18, 340);
    SliderBar(row, "Slider", 320).At(0, -30)->max = 100;
  }
}

}  // namespace salon
