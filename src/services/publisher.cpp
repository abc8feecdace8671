/*
 * Plays the part of a remote service with values from the configuration. `Connect` schedules the
 * moment of initialization; if the configuration says that the service does not answer, that
 * moment never comes and the callbacks given to `WhenInitialized` keep waiting. Events are
 * recorded first and then raised for listeners.
 */
#include "services/publisher.h"

#include "engine/time/tween.h"
#include "services/services.h"

namespace services {
namespace {

template <class T>
void LoadVariable(std::string_view name, T& value) {
  const auto found = Config().remote.find(name);
  // An unknown name leaves the caller's default in place. The stored type must match exactly: an
  // int read into a float throws `std::bad_variant_access`.
  if (found != Config().remote.end()) value = std::get<T>(found->second);
}

}  // namespace

void PublisherService::Connect() {
  if (!Config().remote_answers) return;
  engine::tween::DelayedCall({}, Config().remote_delay_seconds, [this] {
    // The flag is set before the event is raised, so a listener that calls `WhenInitialized` is
    // answered at once.
    initialized_ = true;
    OnInitialized.Raise();
  }).Unscaled();
}

void PublisherService::WhenInitialized(engine::Callback<> callback) {
  if (initialized_) return callback();
  OnInitialized.Add([callback] { callback(); });
}

void PublisherService::LoadRemoteVariable(std::string_view name, int& value) const { LoadVariable(name, value); }
void PublisherService::LoadRemoteVariable(std::string_view name, float& value) const { LoadVariable(name, value); }
void PublisherService::LoadRemoteVariable(std::string_view name, std::string& value) const {
  LoadVariable(name, value);
}

void PublisherService::LogEvent(const std::string& name, const Parameters& parameters) const {
  RecordEvent("publisher", name, parameters);
  OnEventLogged.Raise(name, parameters);
}

void PublisherService::LevelStarted(const Parameters& parameters) const { ReportLevel("level_started", parameters); }

void PublisherService::LevelComplete(const Parameters& parameters) const { ReportLevel("level_complete", parameters); }

void PublisherService::ReportLevel(const std::string& name, const Parameters& parameters) const {
  RecordEvent("publisher_levels", name, parameters);
  OnUserAcquisitionEvent.Raise(name, parameters);
}

}  // namespace services
