#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "foundation/resources_asset.h"
#include "foundation/singleton.h"
#include "gameplay/tool_type.h"
#include "tools/piercing/jewellery_catalogue.h"
#include "tools/piercing/piercing_records.h"

namespace salon {

/// A picture and its grey twin.
struct ToolIcon {
  SpritePtr colored;
  SpritePtr grey;
};

/// The pictures and templates that the interface and the tools look up by kind.
class IconRefs : public Singleton<IconRefs> {
 public:
  /// Row i serves `EarringTypeNew` value i.
  std::vector<Jewlery> allJewelery;
  std::vector<Beads> allBeads;
  /// Templates, by bead id.
  std::vector<Ref<Node>> allBeadGuides;
  /// Portraits, by influencer id.
  std::vector<ResourcesSprite> influncerUnlockedRefs;
  std::vector<ResourcesSprite> influncersLockedRefs;

  SpritePtr ear;
  SpritePtr twoEars;
  ToolIcon toolFishPedicure, toolScrubber, toolLegWaxing, toolDisinfectantSpray, toolTweezer;
  ToolIcon toolNailBuff, toolNailCleaner, toolNailCutter, toolNailFiler, toolNailPolish, toolNailStencil;
  ToolIcon toolEarMarker, toolNeedle, toolCurvyNeedle, toolGun, toolEyeBeadsPlacer;
  ToolIcon toolEyeMakeup, toolEyeLiner, toolEyeStencil, toolEyeMakeupRemover, toolEyelashLifting;
  ToolIcon toolTweezerEyebrow, toolTrimmerEyebrow, toolTrimmerBeared, toolEarWaxStick, toolBlackHeadTweezer;
  ToolIcon toolWaxStrip;
  /// What a customer wishes to be rid of.
  ToolIcon eyebrowHairPluck, Beared, NoseBlackHeads, UpperLipsWax;

  /// The look of a tool that is not current, and of the current one. A kind without its own gets the eyebrow trimmer.
  SpritePtr GetTool(ToolTypeUI tool) const;
  SpritePtr GetColoredTool(ToolTypeUI tool) const;
  /// The icons of the wish bubble. A kind without its own gets the needle.
  SpritePtr GetRequirmentIcon(ToolTypeUI tool) const { return Requirement(tool).colored; }
  SpritePtr GetRequirmentIconGreyscale(ToolTypeUI tool) const { return Requirement(tool).grey; }
  SpritePtr GetEar() const { return ear; }
  SpritePtr GetTwoEars() const { return twoEars; }

  /// Ids wrap around their row.
  SpritePtr GetEarRingIcon(int id, EarringTypeNew earringType) const;
  std::vector<Ref<Node>> GetTargetEarRingsNew(const std::vector<EaringDataNew>& itemsInTray) const;
  /// Also marks each template as premium or not, for the boxes that are filled next.
  std::vector<Ref<Node>> GetTargetBeads(const std::vector<BeadsData>& beadsDatas) const;
  Ref<Node> GetTargetBeadGuideGO(const BeadsData& bead) const;

  ResourcesSprite& GetInfluencerImage(int id, bool unlocked);
  void UnloadInfluencerImages();

 private:
  const ToolIcon& Requirement(ToolTypeUI tool) const;
};

}  // namespace salon
