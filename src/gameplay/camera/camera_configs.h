#pragma once

#include <string_view>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace salon {

/// A developer's panel of sliders named after the tool camera's values. The sliders change nothing.
class CameraConfigs : public Component {
 public:
  static constexpr int kValueCount = 9;

  Ref<Button> m_ActivationButton;
  /// Holds a slider and a label for each value, in their order.
  Ref<Node> m_Panel;

  void ActivationButtonClicked() { m_Panel->SetActive(!m_Panel->ActiveInHierarchy()); }
  void UpdateInfo(int index, float value);
  /// Throws a `Fault` for an index that has no value.
  static std::string_view GetName(int index);
  static float GetValue(int /*index*/) { return -1; }

  void OnStart() override;

 private:
  std::vector<Ref<Slider>> m_Sliders;
  std::vector<Ref<Text>> m_InfosText;
};

}  // namespace salon
