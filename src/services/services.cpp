/*
 * Holds the configuration and the device choice for one run. `Start` stores both before it opens
 * the haptics and connects the publisher, because those steps read them back through the accessors
 * here.
 */
#include "services/services.h"

#include "services/haptics.h"
#include "services/publisher.h"

namespace services {
namespace {

struct State {
  Configuration configuration;
  Devices devices = Devices::None;
};
engine::RunGlobal<State> state;

}  // namespace

void Start(Configuration configuration, Devices devices) {
  state.configuration = std::move(configuration);
  state.devices = devices;
  if (HasRealDevices()) Haptics.OpenDevice();
  Publisher.Connect();
}

const Configuration& Config() { return state.configuration; }

bool HasRealDevices() { return state.devices == Devices::Real; }

}  // namespace services
