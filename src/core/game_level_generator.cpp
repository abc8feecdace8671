/*
 * Makes up levels without the table: ordinary ones by random draws, a VIP's by counting through
 * the designs with her number. Both set the tools before choosing the eyebrows, because that
 * choice depends on whether there is a trimmer step.
 */
#include "core/game_level_generator.h"

namespace salon::GameLevelGenerator {
namespace {

// How many designs of each kind there are to draw from.
constexpr int kEyebrows = 16;
constexpr int kEyeMakeUps = 20;
constexpr int kDiyEyeMakeUps = 7;
constexpr int kEyeLiners = 12;
constexpr int kPimples = 4;
constexpr int kFaceMasks = 3;
constexpr int kFaceHairs = 3;
constexpr int kFaceShapes = 5;
constexpr int kLipsticks = 20;
constexpr int kVipEyeDesigns = 5;
constexpr int kVipFaceMasks = 2;

// Designs count from 1, so the draw from 0 up to but without `count` is shifted by one.
int OneOf(int count) { return 1 + Random.Int(0, count); }
// Ten values below zero and ten from zero up make both results equally likely.
int CoinToss() { return Random.Int(-10, 10) >= 0 ? 1 : -1; }

// A trimmer step always has work: brows that are not tweezed are overgrown.
void ChooseEyebrows(LevelData& level) {
  level.rawEyebrow = level.tweezerEyebrows = -1;
  if (!level.HasTool(ToolType::Tool0_Trimmer)) return;
  level.tweezerEyebrows = CoinToss();
  // Untweezed brows force 1 here, so the two fields are never both -1 when there is a trimmer
  // step.
  level.rawEyebrow = level.tweezerEyebrows < 0 ? 1 : CoinToss();
}

}  // namespace

LevelData GenerateLevel() { return GenerateLevel({ToolType::Tool13_DisinfectantSpray}); }

LevelData GenerateLevel(std::vector<ToolType> tools) {
  LevelData level;
  level.m_Tools = std::move(tools);
  level.finalEyebrow = OneOf(kEyebrows);
  ChooseEyebrows(level);
  level.eyeMakeup = OneOf(kEyeMakeUps);
  level.diyEyeMakeup = OneOf(kDiyEyeMakeUps);
  level.eyeLiner = OneOf(kEyeLiners);
  level.pimple = OneOf(kPimples);
  level.facemask = OneOf(kFaceMasks);
  level.faceHair = OneOf(kFaceHairs);
  // Shape 0 stands for a level without the face step.
  level.faceIndexes = level.HasTool(ToolType::Tool6_FaceFix) ? OneOf(kFaceShapes) : 0;
  level.lipstick = OneOf(kLipsticks);
  level.InfectionSides = {0, 1, 0};
  level.InfectionMarks = {0, 2, 0};
  return level;
}

LevelData GenerateVIPLevel(int vipLevelNumber) {
  // The designs repeat in a circle: VIP 7 with 5 designs gives 7 mod 5 + 1 = 3.
  const auto inTurn = [vipLevelNumber](int count) { return Wrap(vipLevelNumber, count) + 1; };
  LevelData level;
  level.m_Tools = {ToolType::Tool12_HairTweezer};
  level.finalEyebrow = inTurn(kEyebrows);
  // The only tool is not the trimmer, so both brow fields stay -1 and nothing is drawn at random:
  // the same number gives the same level.
  ChooseEyebrows(level);
  level.facemask = inTurn(kVipFaceMasks);
  level.pimple = inTurn(kPimples);
  level.eyeMakeup = inTurn(kVipEyeDesigns);
  level.diyEyeMakeup = inTurn(kDiyEyeMakeUps);
  level.eyeLiner = inTurn(kVipEyeDesigns);
  level.faceHair = inTurn(kFaceHairs);
  level.lipstick = inTurn(kLipsticks);
  return level;
}

}  // namespace salon::GameLevelGenerator
