/*
 * Picks a VIP's header and accept label from the tools of her level, the nail stencil taking
 * precedence in both.
 */
#include "screens/vip_request.h"

#include "core/game_const.h"
#include "core/level_data.h"

namespace salon {

std::optional<int> SpecialVipHeaderOf(const LevelData& level) {
  constexpr std::array kStencilHeaders{3, 3, 3, 3, 3, 3, 4, 5, 6, 7};
  if (level.HasTool(ToolType::Tool24_NailStencil)) {
    // Clamping makes any level number a valid index: 5 or less gives 3, 6 gives 4, and 9 or more
    // gives 7.
    return kStencilHeaders[std::clamp<std::ptrdiff_t>(level.m_LevelNumber, 0, std::ssize(kStencilHeaders) - 1)];
  }
  if (level.HasTool(ToolType::Tool29_FishPedicure)) return 0;
  if (level.HasTool(ToolType::Tool19_LegWaxing)) return 1;
  if (level.HasTool(ToolType::Tool25_NailBuff)) return 2;
  return std::nullopt;
}

std::string VipAcceptTextOf(const LevelData& level) {
  if (level.HasTool(ToolType::Tool24_NailStencil)) return GameConst.VIPAcceptText(ToolType::Tool24_NailStencil);
  // A level without tools falls back to the zero ToolType, since front() needs a non-empty list.
  return GameConst.VIPAcceptText(level.m_Tools.empty() ? ToolType{} : level.m_Tools.front());
}

}  // namespace salon
