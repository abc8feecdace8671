#pragma once

#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace salon {

/// One shade of a palette. It grows while it is the chosen one.
class EyeShadeCard : public Component {
 public:
  Ref<Image> i_CardShadeCenter;
  /// What a shade that costs a video shows: its badge, the badge's icon, and particles.
  Ref<Node> m_Rv;
  Ref<Node> i_RvIcon;
  Ref<Node> particleSystem;

  /// It still costs a video.
  bool rvStatus = false;
  bool isSelected = false;

  void Init(Color color, int index, bool isRv);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void EyeshadeSelected(Color color, int index);

  int m_Index = 0;
  Tween t_scale;
};

}  // namespace salon
