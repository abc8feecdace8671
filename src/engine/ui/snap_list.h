#pragma once

#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine {

/// Makes the scroll view of its node a row of panels, the content's children, that comes to rest with one centred.
class SnapList : public Component {
 public:
  /// The gap between panels, as a share of a panel's width.
  float spacing = 0.2f;
  int starting_panel = 0;
  /// Raised when another panel becomes the current one.
  Event<> OnPanelChanged;

  /// Lays the panels out and centres the starting one. Call it again after adding panels.
  void SetUp();

  Ref<Widget> Content() const;
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  Ref<Widget> Panel(int index) const { return panels_.at(index); }
  int CurrentPanel() const { return current_; }
  /// Glides to a panel.
  void GoToPanel(int index);
  /// Destroys a panel and closes the gap; its successor, or else the one before it, is centred. Raises nothing.
  void RemovePanel(int index);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void LayOut(int centred);
  int Limited(int index) const { return std::max(0, std::min(index, PanelCount() - 1)); }
  float PlaceOf(int index) const { return pitch_ * static_cast<float>(index); }

  std::vector<Ref<Widget>> panels_;
  float pitch_ = 1;
  int current_ = 0;
  /// While it is dragged: where the row would come to rest if it were let go.
  std::optional<float> landing_x_;
};

}  // namespace engine
