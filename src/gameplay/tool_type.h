#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace salon {

/// The kind of a treatment step. The numbers index scene lists and appear in stored keys and in the level table, and
/// the names appear in stored keys and analytics: neither may change.
enum class ToolType : int {
  Tool0_Trimmer,
  Tool1_EyeMakeup,
  Tool2_EyeLiner,
  Tool3_FaceMask,
  Tool4_WaxStrip,
  Tool5_BlackHeadsTweezer,
  Tool6_FaceFix,
  Tool7_LipStick,
  Tool8_HairSpray,
  Tool9_LipBotox,
  Tool10_PiercingStudio,
  Tool11_EarWaxing,
  Tool12_HairTweezer,
  Tool13_DisinfectantSpray,
  Tool14_BeadsPlacer,
  Tool15_EyeMakeupSplit,
  Tool16_EyeStencil,
  Tool17_EyeMakeupRemovar,
  Tool18_EyelashLifting,
  Tool19_LegWaxing,
  Tool20_Scrubber,
  Tool21_NailCutter,
  Tool22_NailFiler,
  Tool23_NailPolish,
  Tool24_NailStencil,
  Tool25_NailBuff,
  Tool26_Bubbles,
  Tool27_NailCleaner,
  Tool28_Tweezer,
  Tool29_FishPedicure,
};

inline constexpr int kToolTypeCount = 30;

/// The kind of an icon in the interface. Unlike ToolType it also names parts of a step and kinds of wish.
enum class ToolTypeUI : int {
  Ear,
  EarRing,
  Tool_Pointer,
  Tool_Wax,
  Tool_Needle,
  Tool_CurvyNeedle,
  Tool_Gun,
  Tool_Tweezer,
  Tool_DisinfectantSpray,
  BlackheadsTweezer,
  BlackheadStrip,
  eyeBrowTweezer,
  beardTrimmer,
  waxStrip,
  Tool_Trimmer,
  Tool_EyeMakeup,
  Tool_EyeLiner,
  Tool_EyeStencil,
  Tool_EyeBeadsPlacer,
  Tool_EyeMakeupSplit,
  Tool_EyeMakeupRemover,
  Tool_EyelashLifting,
  Tool_LegWaxing,
  Tool_Scrubber,
  Tool_NailCutter,
  Tool_NailFiller,
  Tool_NailPolish,
  Tool_NailStencil,
  Tool_NailBuff,
  Tool_Bubbles,
  Tool_NailCleaner,
  Tool_FishPedicure,
};

/// The type's position in every list that holds one entry per tool type.
constexpr std::size_t IndexOf(ToolType type) { return static_cast<std::size_t>(type); }

/// The enumerator's own name, such as "Tool19_LegWaxing"; "Unknown" for a number outside the enumeration.
constexpr std::string_view ToString(ToolType type) {
  constexpr std::array<std::string_view, kToolTypeCount> kNames = {
      "Tool0_Trimmer",      "Tool1_EyeMakeup",          "Tool2_EyeLiner",        "Tool3_FaceMask",
      "Tool4_WaxStrip",     "Tool5_BlackHeadsTweezer",  "Tool6_FaceFix",         "Tool7_LipStick",
      "Tool8_HairSpray",    "Tool9_LipBotox",           "Tool10_PiercingStudio", "Tool11_EarWaxing",
      "Tool12_HairTweezer", "Tool13_DisinfectantSpray", "Tool14_BeadsPlacer",    "Tool15_EyeMakeupSplit",
      "Tool16_EyeStencil",  "Tool17_EyeMakeupRemovar",  "Tool18_EyelashLifting", "Tool19_LegWaxing",
      "Tool20_Scrubber",    "Tool21_NailCutter",        "Tool22_NailFiler",      "Tool23_NailPolish",
      "Tool24_NailStencil", "Tool25_NailBuff",          "Tool26_Bubbles",        "Tool27_NailCleaner",
      "Tool28_Tweezer",     "Tool29_FishPedicure",
  };
  return IndexOf(type) < kNames.size() ? kNames[IndexOf(type)] : "Unknown";
}

/// The name without its number, such as "LegWaxing".
constexpr std::string_view ShortName(ToolType type) {
  const std::string_view name = ToString(type);
  return name.substr(name.find('_') + 1);
}

}  // namespace salon
