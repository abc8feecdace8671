/*
 * Loads tool icons as pairs, one sprite in colour and one in grey, from two folders that use the
 * same file names. A step's icon is found by turning its type into a position in a table of names,
 * and the name then goes through the same loader, so both ways in fail alike when a picture is
 * missing.
 */
#include "content/gameplay/tool_icons.h"

namespace salon {

ToolIcon LoadToolIcon(std::string_view name) {
  const ToolIcon icon{LoadSprite(fmt::format("Icons/Tools/{}", name)),
                      LoadSprite(fmt::format("Icons/Tools/Grey/{}", name))};
  // One missing half is enough to throw, so a caller that gets an icon back can use both sprites
  // without a check.
  if (!icon.colored || !icon.grey) throw Fault{fmt::format("There is no tool icon {}", name)};
  return icon;
}

ToolIcon StepIcon(ToolType type) {
  // The position in this table is the index of the tool type, so a new or moved type needs its
  // name at the same place here. Names may repeat: positions 1 and 15 both show EyeMakeup.
  constexpr std::array<std::string_view, kToolTypeCount> kNames = {
      "TrimmerEyebrow", "EyeMakeup",         "EyeLiner",  "FaceMask",    "WaxStrip",   "BlackheadTweezer",
      "FaceFix",        "Lipstick",          "HairSpray", "LipFiller",   "Earring",    "EarWax",
      "TweezerEyebrow", "DisinfectantSpray", "Beads",     "EyeMakeup",   "EyeStencil", "MakeupRemover",
      "EyelashLifting", "LegWaxing",         "Scrubber",  "NailCutter",  "NailFiler",  "NailPolish",
      "NailStencil",    "NailBuff",          "Bubbles",   "NailCleaner", "Tweezer",    "FishPedicure",
  };
  // An index past the table throws instead of reading beyond it.
  return LoadToolIcon(kNames.at(IndexOf(type)));
}

}  // namespace salon
