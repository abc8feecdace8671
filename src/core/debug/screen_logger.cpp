/*
 * Keeps ten text callbacks and calls the filled ones again on every late update, so a watched
 * value is shown as it is now.
 */
#include "core/debug/screen_logger.h"

#include "engine/ui/text.h"

namespace salon {

void ScreenLogger::Observe(TextProvider target) {
  auto& slots = Instance()->logs;
  // Frees the last slot for the next line.
  std::shift_left(slots.begin(), slots.end(), 1);
  slots.back() = std::move(target);
}

void ScreenLogger::OnLateUpdate() {
  constexpr size_t kLongestLine = 100;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    const bool shown = enablGUILogs && logs[i];
    rows[i]->Owner()->SetActive(shown);
    if (shown) rows[i]->text = logs[i]().substr(0, kLongestLine);
  }
}

}  // namespace salon
