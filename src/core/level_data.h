#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "gameplay/tool_type.h"
#include "tools/piercing/piercing_records.h"

namespace salon {

/// One mask of a layered design.
struct DesignMask {
  /// One letter: the set of masks.
  std::string layerName;
  /// Index within that set.
  int maskNumber = 0;
  std::string colorCode = "#FFFFFF";
  bool isPremium = false;

  bool operator==(const DesignMask&) const = default;
};
using CustomMakeUpData = DesignMask;
using CustomNailPolishData = DesignMask;

/// One customer's visit: the steps she wants and her wishes for each. docs/levels.md describes the columns that fill
/// it. The numbers may come from a downloaded table: wrap or clamp them before using one as an index.
struct LevelData {
  /// The player's level on a normal visit, the VIP's ordinal on a VIP visit.
  int m_LevelNumber = 0;
  std::vector<ToolType> m_Tools;
  /// The tool skin she wishes for, one for each step.
  std::vector<int> m_RequiredToolSkins;
  /// She is the last customer of her day.
  bool m_IsDayComplete = false;
  /// "f" or "m" and a number; anything else is a random woman.
  std::string characterId;
  /// The level before which this VIP arrives.
  int VIPLevelIncoming = 0;
  int hasAccessory = 0;
  int m_GiftPack = 0;
  int zoneId = 0;

  // Leg and foot. Both count from 1.
  int legWaxing = 0;
  int scrubber = 0;
  /// Sides of the face (0 right, 1 front, 2 left) and the number of marks on each.
  std::vector<int> InfectionSides;
  std::vector<int> InfectionMarks;

  // Nails. Shape and stencil count from 1, the polish from 0.
  int nailType = 0;
  int nailPolish = 0;
  int nailStencil = 0;
  std::vector<std::vector<CustomNailPolishData>> customNailPolishData;
  std::vector<std::vector<int>> customNailPolishColorsData;
  std::vector<std::vector<int>> customPremiumNailPolishColorsData;

  // Hair, ears and skin. -1 is "not wished".
  int rawEyebrow = 0;
  int finalEyebrow = 0;
  int tweezerEyebrows = -1;
  int EarWax = -1;
  int EarPlucking = -1;
  int BlackHeadTool = -1;
  int faceHair = -1;
  int pimple = -1;
  int facemask = -1;
  int faceIndexes = 0;

  // Make-up. Designs count from 1, the eye stencils from 0.
  int eyeMakeup = 0;
  int diyEyeMakeup = 0;
  int eyeLiner = -1;
  int eyelashLifting = 0;
  int lipstick = 1;
  std::vector<int> stencilMakeup;
  /// The stencils that cost a video.
  std::vector<int> stencilVIPMakeup{0, 2, 4, 5, 7};
  std::vector<std::vector<CustomMakeUpData>> m_CustomMakeUpData;
  /// The old make-up that the remover wipes off, and its colour.
  int Cleaning = 1;
  Color smudgeColor{0, 0, 0, 0};

  // Piercing: the wanted spots of each body part, and the piece wanted in each of them.
  std::vector<int> RightEarMarkers;
  std::vector<int> LeftEarMarkers;
  std::vector<int> RightBrowMarkers;
  std::vector<int> LeftBrowMarkers;
  std::vector<int> NoseMarkers;
  std::vector<int> UpperLipMarkers;
  std::vector<int> LowerLipMarkers;
  std::vector<EaringDataNew> RightEarEarrings;
  std::vector<EaringDataNew> LeftEarEarrings;
  std::vector<EaringDataNew> RightEyebrowEarrings;
  std::vector<EaringDataNew> LeftEyebrowEarrings;
  std::vector<EaringDataNew> noseEarrings;
  std::vector<EaringDataNew> upperLipsEarrings;
  std::vector<EaringDataNew> lowerLipsEarrings;
  /// Above 0: the step uses this tool.
  int piercingNeedle = -1;
  int piercingNeedleCurve = -1;
  int piercingGun = -1;
  std::vector<EaringDataNew> itemsInTrayForEar;
  std::vector<EaringDataNew> itemsInTrayForEye;
  std::vector<EaringDataNew> itemsInTrayForNose;
  std::vector<EaringDataNew> itemsInTrayForLip;
  /// By tray slot: the piece's reward as a number, or "RV" for a piece that costs a video.
  std::vector<std::string> costForEveryJeweleryItem;
  /// Opacity of the spot circles, in sevenths.
  int toneId = 0;

  // Beads.
  std::vector<BeadsData> beadsData;
  std::vector<BeadsData> premiumBeads;
  std::vector<BeadPlacementData> beadPlacementData;

  bool HasTool(ToolType type) const { return std::find(m_Tools.begin(), m_Tools.end(), type) != m_Tools.end(); }
  /// The number of spots to pierce.
  int MarkerCount() const;
  /// The number of pieces of jewellery wanted.
  int EarringCount() const;
};

}  // namespace salon
