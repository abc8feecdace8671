#pragma once

#include <string>
#include <vector>

#include "engine/render/photo_adjustments.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace salon {

class InstaFilterHandler;

/// How a filter is come by. `RvBased` and `Gift` cost a video, `Priced` cannot be bought, and `Default` is free and
/// selects itself.
enum class filterType { RvBased, Free, Gift, Priced, Default };

/// One filter button of the phone.
class Filter : public Component {
 public:
  /// Also its name in the analytics.
  std::string m_name;
  PhotoAdjustments m_parameters;
  /// With one, this picture is laid over the photo in place of any colour work.
  SpritePtr m_overlay;
  filterType m_type = filterType::Free;
  int m_price = 0;

  Ref<InstaFilterHandler> m_handler;
  Ref<Image> m_previewImage;
  /// By `filterType`.
  std::array<Ref<Node>, 5> m_badges;
  Ref<Text> m_priceText;
  Ref<Text> m_nameText;
  Ref<Node> m_selectionIndicator;

  /// Shows the badge of that kind, and selects a default filter. It leaves `m_type` alone.
  void Setup(filterType type, int price);
  void OnButtonClick(bool PlaySound);
  /// Makes the thumbnail.
  void UpdateFilters();
  /// Becomes a copy of another filter.
  void Populate(const Filter& mirrorTarget);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLabels(filterType type, int price);
  void Select();
  void OfferVideo();
};

}  // namespace salon
