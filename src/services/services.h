#pragma once

#include "services/configuration.h"

/// Local stand-ins for what a phone and a publisher supply. They last for one run.
namespace services {

/// Whether the stand-ins may reach beyond the process: rumble a controller and open the browser.
enum class Devices { None, Real };

/// Call it once per run, after the engine's folders are set and before the first scene. Until then the stand-ins have
/// their default configuration and the publisher does not answer.
void Start(Configuration configuration, Devices devices = Devices::None);

const Configuration& Config();
inline const DeviceFacts& Device() { return Config().device; }
bool HasRealDevices();

}  // namespace services
