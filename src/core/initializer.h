#pragma once

namespace salon {

/// The start-up hook: once the publisher's service is ready, it starts the attribution and analytics services.
void InitializeServices();

}  // namespace salon
