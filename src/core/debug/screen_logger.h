#pragma once

#include <array>
#include <functional>
#include <string>

#include "foundation/singleton.h"

namespace engine {
class Text;
}

namespace salon {

/// Shows the last few things that somebody asked to watch, live, over the game.
class ScreenLogger : public Singleton<ScreenLogger> {
 public:
  static constexpr int maxLogs = 10;
  using TextProvider = std::function<std::string()>;

  /// One for each slot, the oldest first.
  std::array<Ref<Text>, maxLogs> rows;

  /// Puts `target` into the last slot; the others move up and the first is dropped.
  static void Observe(TextProvider target);
  static void Clear() { Instance()->logs = {}; }
  static bool EnablGUILogs() { return Instance()->enablGUILogs; }
  static void SetEnablGUILogs(bool enabled) { Instance()->enablGUILogs = enabled; }

  void OnLateUpdate() override;

 protected:
  void OnSingletonInitialized() override { KeepAcrossLoads(Owner()); }

 private:
  std::array<TextProvider, maxLogs> logs;
  bool enablGUILogs = true;
};

}  // namespace salon
