/*
 * Spells each tag once, so that a slip in a constant's name stops the build, where a slip in a
 * literal would just fail to match. The constants are character arrays: `==` between two of them,
 * or with a `const char*`, compares addresses, so one side has to be a string or a `string_view`.
 */
#pragma once

/// The tags by which tools recognise what a ray or a trigger has met.
namespace salon::tags {

inline constexpr char kBeardExtraHair[] = "Beard-ExtraHair";
inline constexpr char kBeardFinal[] = "Beard-Final";
inline constexpr char kBlackhead[] = "Blackhead";
inline constexpr char kBox[] = "Box";
inline constexpr char kBubble[] = "Bubble";
inline constexpr char kCavity[] = "Cavity";
inline constexpr char kCenter[] = "Center";
inline constexpr char kDummyLeg[] = "DummyLeg";
inline constexpr char kEarSensitivePart[] = "ear-sensitive-part";
// Also the end of `PremiumEarring`, so a search within the tag would match both.
inline constexpr char kEarring[] = "Earring";
inline constexpr char kEyebrowExtraHair[] = "Eyebrow-ExtraHair";
inline constexpr char kEyebrowFinal[] = "Eyebrow-Final";
inline constexpr char kEyebrowTweezer[] = "Eyebrow-Tweezer";
// A prefix and not a whole tag, so a test for equality with it finds no row.
inline constexpr char kEyelash[] = "Eyelash";  ///< Followed by the row's number, 1 to 4.
inline constexpr char kFaceMask[] = "FaceMask";
inline constexpr char kFilerTrigger[] = "FilerTrigger";
inline constexpr char kGiftPackView[] = "GiftPackView";
inline constexpr char kHead[] = "Head";
inline constexpr char kInfection[] = "Infection";
inline constexpr char kLegWax[] = "LegWax";
inline constexpr char kLips[] = "Lips";
inline constexpr char kNail[] = "Nail";
inline constexpr char kPiercingPoint[] = "PiercingPoint";
inline constexpr char kPremiumEarring[] = "PremiumEarring";
inline constexpr char kSiliconPad[] = "SiliconPad";
inline constexpr char kStud[] = "Stud";
inline constexpr char kToolSkin[] = "ToolSkin";
inline constexpr char kWax[] = "Wax";
inline constexpr char kWorldSpaceUI[] = "WorldSpaceUI";

}  // namespace salon::tags
