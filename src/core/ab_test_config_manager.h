#pragma once

#include <string>

#include "core/remote_config.h"
#include "foundation/prelude.h"

namespace salon {

struct ABTestEventHub {
  /// The remote variables have arrived.
  Event<RemoteConfig> ABTestValuesRecieved;
  /// They have been applied to `GameConst`.
  Event<> OnRemoteConfigsUpdate;
};
inline RunGlobal<ABTestEventHub> ABTestEvents;

/// Applies the remote variables. The first launch that gets them stores them, and every later launch uses what was
/// stored, so that a player stays in one experiment group for good.
class ABTestConfigManager : public Component {
 public:
  /// Its presence says that the values have been stored.
  static constexpr const char* kUserGroupKey = "KeyUserGroup";

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetUpUpdatedVariables(RemoteConfig config);
  Routine AnnounceUpdate();
};

/// The versions of the files that can be replaced remotely; empty until one is set.
namespace Configs {
std::string GetMetaDataVersion();
void SetMetaDataVersion(const std::string& version);
std::string GetLanguageFileVersion();
void SetLanguageFileVersion(const std::string& version);
}  // namespace Configs

}  // namespace salon
