/*
 * Looks up pictures and templates by kind or id for the interface and the tools. Constant tables
 * pair a tool kind with a field of IconRefs, and Find applies that pairing to the registry at
 * hand; a kind that is not in the table falls back to a fixed icon. Jewellery and bead ids wrap
 * around their row, while guides and portraits need an id within range. The lookups hand out the
 * registry's own entries, so a change made through one is seen by later users.
 */
#include "gameplay/icon_refs.h"

#include <span>

#include "tools/piercing/bead_model.h"

namespace salon {
namespace {

using enum ToolTypeUI;

/// Which field of the registry serves a kind of icon.
struct Entry {
  ToolTypeUI kind;
  // A pointer to a member names a field without an object, which lets the tables be constants
  // although the pictures are filled in at run time.
  ToolIcon IconRefs::*icon;
};

/// Grey until they are current.
constexpr Entry kTwoTone[] = {
    {Tool_Tweezer, &IconRefs::toolTweezer},
    {Tool_DisinfectantSpray, &IconRefs::toolDisinfectantSpray},
    {Tool_Trimmer, &IconRefs::toolTrimmerEyebrow},
    {Tool_EyeLiner, &IconRefs::toolEyeLiner},
    {Tool_EyeStencil, &IconRefs::toolEyeStencil},
    {Tool_EyeBeadsPlacer, &IconRefs::toolEyeBeadsPlacer},
    {Tool_EyeMakeupSplit, &IconRefs::toolEyeMakeup},
    {Tool_EyeMakeupRemover, &IconRefs::toolEyeMakeupRemover},
    {Tool_EyelashLifting, &IconRefs::toolEyelashLifting},
    {Tool_LegWaxing, &IconRefs::toolLegWaxing},
    {Tool_Scrubber, &IconRefs::toolScrubber},
    {Tool_NailCutter, &IconRefs::toolNailCutter},
    {Tool_NailFiller, &IconRefs::toolNailFiler},
    {Tool_NailPolish, &IconRefs::toolNailPolish},
    {Tool_NailStencil, &IconRefs::toolNailStencil},
    {Tool_NailBuff, &IconRefs::toolNailBuff},
    {Tool_NailCleaner, &IconRefs::toolNailCleaner},
    {Tool_FishPedicure, &IconRefs::toolFishPedicure},
};

/// In colour while they wait, and without a look of their own for being current.
constexpr Entry kWaitingOnly[] = {
    {Tool_Pointer, &IconRefs::toolEarMarker},
    {Tool_Wax, &IconRefs::toolEarWaxStick},
    {Tool_Needle, &IconRefs::toolNeedle},
    {Tool_CurvyNeedle, &IconRefs::toolCurvyNeedle},
    {Tool_Gun, &IconRefs::toolGun},
    {BlackheadsTweezer, &IconRefs::toolBlackHeadTweezer},
    {eyeBrowTweezer, &IconRefs::toolTweezerEyebrow},
    {beardTrimmer, &IconRefs::toolTrimmerBeared},
    {waxStrip, &IconRefs::toolWaxStrip},
};

// For the last four kinds the wish shows what is to be removed, not the tool that removes it. The
// needle needs no row, since it is the fallback.
constexpr Entry kWishes[] = {
    {Tool_Wax, &IconRefs::toolEarWaxStick},
    {Tool_CurvyNeedle, &IconRefs::toolCurvyNeedle},
    {Tool_Gun, &IconRefs::toolGun},
    {Tool_Tweezer, &IconRefs::toolTweezer},
    {Tool_DisinfectantSpray, &IconRefs::toolDisinfectantSpray},
    {BlackheadsTweezer, &IconRefs::NoseBlackHeads},
    {eyeBrowTweezer, &IconRefs::eyebrowHairPluck},
    {beardTrimmer, &IconRefs::Beared},
    {waxStrip, &IconRefs::UpperLipsWax},
};

// The result points into `icons`, and is null when the table has no such kind.
const ToolIcon* Find(const IconRefs& icons, std::span<const Entry> table, ToolTypeUI kind) {
  const auto entry = std::ranges::find(table, kind, &Entry::kind);
  return entry == table.end() ? nullptr : &(icons.*entry->icon);
}

template <class Item>
const Item& Wrapped(const std::vector<Item>& row, int id) {
  // In a row of 5, id 7 gives entry 2. The row must not be empty, as there is then nothing to wrap
  // to.
  return row.at(Wrap(id, static_cast<int>(row.size())));
}

}  // namespace

SpritePtr IconRefs::GetTool(ToolTypeUI tool) const {
  // This table goes first because its kinds wait in grey. The second table's kinds wait in colour,
  // and so does the fallback.
  if (const ToolIcon* icon = Find(*this, kTwoTone, tool)) return icon->grey;
  const ToolIcon* icon = Find(*this, kWaitingOnly, tool);
  return (icon ? *icon : toolTrimmerEyebrow).colored;
}

SpritePtr IconRefs::GetColoredTool(ToolTypeUI tool) const {
  // Only the two-tone table is searched, so a kind such as Tool_Needle gets the eyebrow trimmer
  // here although GetTool knows its icon.
  const ToolIcon* icon = Find(*this, kTwoTone, tool);
  return (icon ? *icon : toolTrimmerEyebrow).colored;
}

const ToolIcon& IconRefs::Requirement(ToolTypeUI tool) const {
  const ToolIcon* icon = Find(*this, kWishes, tool);
  return icon ? *icon : toolNeedle;
}

SpritePtr IconRefs::GetEarRingIcon(int id, EarringTypeNew earringType) const {
  // The enum value is the row number, so a new earring type needs its row at the matching place;
  // at() throws if there is none.
  return Wrapped(allJewelery.at(static_cast<size_t>(earringType)).Icons, id);
}

std::vector<Ref<Node>> IconRefs::GetTargetEarRingsNew(const std::vector<EaringDataNew>& itemsInTray) const {
  std::vector<Ref<Node>> pieces;
  pieces.reserve(itemsInTray.size());
  for (const EaringDataNew& item : itemsInTray) {
    // The result keeps the tray's order, one entry for each item, so both can be walked with the
    // same index.
    pieces.push_back(Wrapped(allJewelery.at(static_cast<size_t>(item.earringType)).JewleryList, item.earringId));
  }
  return pieces;
}

std::vector<Ref<Node>> IconRefs::GetTargetBeads(const std::vector<BeadsData>& beadsDatas) const {
  std::vector<Ref<Node>> beads;
  for (const BeadsData& data : beadsDatas) {
    // Bead rows are found by their type, not by position, so their order is free. A missing type
    // throws instead of leaving a gap in the result.
    const auto row = std::ranges::find(allBeads, data.beadType, &Beads::beadsType);
    if (row == allBeads.end()) throw Fault{"The catalogue has no row for this kind of bead"};
    beads.push_back(Wrapped(row->BeadsList, data.beadId));
    // Written to the shared template, not to a copy. If two entries lead to the same bead, such as
    // ids 1 and 5 in a row of 4, the later flag wins.
    beads.back()->Get<BeadModel>()->isPremium = data.isPremium;
  }
  return beads;
}

// Ids do not wrap here: one beyond the list throws, though GetTargetBeads would accept it.
Ref<Node> IconRefs::GetTargetBeadGuideGO(const BeadsData& bead) const { return allBeadGuides.at(bead.beadId); }

ResourcesSprite& IconRefs::GetInfluencerImage(int id, bool unlocked) {
  // Hands out the entry itself, so an asset loaded through it is the one that
  // UnloadInfluencerImages lets go.
  return (unlocked ? influncerUnlockedRefs : influncersLockedRefs).at(id);
}

void IconRefs::UnloadInfluencerImages() {
  // The shorter list sets the bound, so that one index serves both.
  for (size_t i = 0; i < std::min(influncersLockedRefs.size(), influncerUnlockedRefs.size()); ++i) {
    influncersLockedRefs[i].UnLoadAsset();
    influncerUnlockedRefs[i].UnLoadAsset();
  }
}

}  // namespace salon
