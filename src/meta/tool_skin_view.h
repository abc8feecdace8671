#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"
#include "meta/tool_skin_data.h"
#include "meta/tool_skins_data.h"

namespace salon {

class ToolSkinRackPosition;

/// Indexes the tools of the rack.
enum class ToolName { EyebrowTrimmer, EyeMakeupBrush, BlackheadTweezer };

/// Holds both kinds of skin data for everybody, and can show the rack's.
class ToolSkinView : public Component {
 public:
  std::shared_ptr<ToolSkinsData> toolSkinsDataObject = std::make_shared<ToolSkinsData>();
  std::shared_ptr<ToolSkinData> toolSkinDataObject = std::make_shared<ToolSkinData>();
  std::vector<Ref<ToolSkinRackPosition>> toolSkinPositions;
  std::vector<Ref<ToolSkinRackPosition>> subtoolSkinPositions;

  void PopulateToolSkins(ToolName toolName);
  void PopulateSubToolSkins(ToolName toolName);
  void DeselectAllSkins(bool subTool);
  /// Calls back after 0.2 real seconds.
  void ResetView(Callback<> callback);

 private:
  Routine CallBackSoon(Callback<> callback);
};

}  // namespace salon
