#pragma once

#include <string>
#include <string_view>

#include "engine/core/run_global.h"
#include "services/analytics.h"

namespace services {

/// The publisher's service: it starts a moment after launch, delivers the remote variables and keeps an event log.
class PublisherService {
 public:
  engine::Event<> OnInitialized;
  /// Everything that `LogEvent` records.
  engine::Event<const std::string&, const Parameters&> OnEventLogged;
  /// The events that matter for winning players: levels started and completed.
  engine::Event<const std::string&, const Parameters&> OnUserAcquisitionEvent;
  /// Raised by `ShowDebugger`, for whoever draws that panel.
  engine::Event<> OnShowDebugger;

  /// Called by `services::Start`.
  void Connect();
  bool IsInitialized() const { return initialized_; }
  /// Calls back at once if the service has started, else when it does.
  void WhenInitialized(engine::Callback<> callback);

  /// Overwrites `value` with the remote variable of that name, if it is set.
  void LoadRemoteVariable(std::string_view name, int& value) const;
  void LoadRemoteVariable(std::string_view name, float& value) const;
  void LoadRemoteVariable(std::string_view name, std::string& value) const;

  void LogEvent(const std::string& name, const Parameters& parameters = {}) const;
  void LevelStarted(const Parameters& parameters) const;
  void LevelComplete(const Parameters& parameters) const;
  void ShowDebugger() const { OnShowDebugger.Raise(); }

 private:
  void ReportLevel(const std::string& name, const Parameters& parameters) const;

  bool initialized_ = false;
};

inline engine::RunGlobal<PublisherService> Publisher;

}  // namespace services
