#pragma once

#include <string>
#include <vector>

#include "engine/core/run_global.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace services {

enum class ConsentStatus { NotSet, RulesApply, RulesDoNotApply, Unknown };

/// The widgets on which the player chooses what she allows. It sits outside `root`, and is found by `Consent`.
class ConsentScreen : public engine::Component {
 public:
  engine::Ref<engine::Node> root;  ///< Hidden at rest; it covers the screen and stops the pointer.
  engine::Ref<engine::Toggle> analytics_toggle;
  engine::Ref<engine::Toggle> advertising_toggle;
  engine::Ref<engine::Button> accept_button;  ///< Stores the choices and closes.
  /// A hidden button with a text on or below it. It is cloned beside itself for each privacy link.
  engine::Ref<engine::Button> link_template;

  void Show(const std::vector<std::string>& links);

  void OnCreate() override;

 private:
  void Accept();

  std::vector<engine::Ref<engine::Node>> link_rows_;
};

class ConsentService {
 public:
  ConsentStatus Status() const;
  void AddPrivacyLink(const std::string& address);
  void ShowScreen() const;
  bool AllowsAnalytics() const;

 private:
  std::vector<std::string> links_;
};

inline engine::RunGlobal<ConsentService> Consent;

}  // namespace services
