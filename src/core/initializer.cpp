/*
 * Starts the services through callbacks: nothing runs until the publisher is ready, and game
 * analytics also waits for the social service's own callback. From then on the publisher's user
 * acquisition events are passed to product analytics.
 */
#include "core/initializer.h"

#include "foundation/prelude.h"
#include "services/publisher.h"
#include "services/secrets.h"

namespace salon {
namespace {

void StartServices() {
  services::attribution::Start({.app_token = services::AttributionToken()});
  services::product_analytics::CheckDependencies([](bool available) {
    if (!available) LogError("Could not resolve the dependencies of the product analytics: unavailable");
  });
  services::social::Initialize([] {
    services::social::ActivateApp();
    services::game_analytics::Initialize();
  });
  LogInfo("The social service has been asked to initialise");
  services::Publisher.OnUserAcquisitionEvent.Add(services::product_analytics::LogEvent);
}

}  // namespace

void InitializeServices() { services::Publisher.WhenInitialized(StartServices); }

}  // namespace salon
