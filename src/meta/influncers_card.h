#pragma once

#include <string>
#include <vector>

#include "core/meta_rows.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace salon {

/// One influencer of the list, who is hired for a video once her day has come.
class InfluncersCard : public Component {
 public:
  /// An image, and how it looks when she is available and when she is not.
  template <class Look>
  struct Dressed {
    Ref<Image> image;
    Look enabled;
    Look disabled;
  };

  std::vector<Dressed<Gradient>> m_GradientImages;
  std::vector<Dressed<Color>> m_SimpleImages;
  Color m_EnableText{1};
  Color m_DisabledText{1};
  Ref<Image> m_CharacterImage;
  Ref<Text> m_CharacterName;
  Ref<Text> m_Quality;
  Ref<Text> m_UnlockBenifit;
  Ref<Button> m_UnlockButton;
  Ref<Node> m_IsHiredIcon;
  Ref<Node> m_WatchVideoIcon;

  int m_Id = 0;
  bool IsHired = false;
  bool IsAvailable = false;

  static std::string HiredKey(int id);

  void Setup(const InfluncersData& influencer, bool isHired);
  bool IsItAvailable() const;
  /// Catches up with the day of play, and returns `IsAvailable`.
  bool SetAsAvailable();
  const std::string& Quality() const;

 private:
  void SetAsHired();
  void ShowHired();

  int m_UnlockDayNumber = 0;
};

}  // namespace salon
