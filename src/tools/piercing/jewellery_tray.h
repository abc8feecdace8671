#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/queries.h"
#include "engine/render/material.h"
#include "tools/piercing/piercing_spots.h"

namespace engine {
class MeshRenderer;
class Text;
}  // namespace engine

namespace salon {

class JewelModel;

/// One place of the tray. It sits on the anchor whose only child is the piece.
class Slot : public Component {
 public:
  Ref<MeshRenderer> premiumJewelleryCard;
  MaterialPtr premiumJewelleryCardMaterial;
  /// Covers a piece that costs a video. The slot is somewhere below its parent.
  Ref<Node> AdsButton;
  Ref<Node> AdsParticles;
  Ref<Text> Reward;
  /// The piece's place in the whole tray.
  int Index = 0;

  /// `rewardString` is a number, or "RV" for a piece that costs a video.
  void SetSlotUI(const std::string& rewardString);
  bool IsLocked() const { return AdsButton->ActiveSelf(); }
  /// Empty when nothing lies here.
  Ref<JewelModel> Piece() const;
};

/// One page of the tray.
class Tray : public Component {
 public:
  static constexpr int kSlotCount = 6;

  std::vector<Ref<Slot>> slots;

  const std::vector<Ref<Slot>>& SetSlotIndexes(int trayIndex);
};

/// The tray from which the gun and the earring tool take their pieces. Its own node slides in and out.
class JewelleryTray : public Component {
 public:
  /// Where it rests in the world while it is shown.
  Vec3 TrayInitPos{0};
  /// The strip of pages, which paging moves along x.
  Ref<Node> TrayContainer;
  Ref<Tray> TrayPrefab;
  Ref<Node> RightArrow;
  Ref<Node> LeftArrow;
  /// Distance between pages.
  float trayOffset = 2;
  float anchorScale = 1;

  /// Hides the tray, and takes the pieces that the customer wishes for, in the order of serving.
  void LoadWishes(std::vector<EaringDataNew> wishes);
  /// Lays out the level's pieces for a spot, slides in and shows her wish on the card.
  void Present(OpenSpot spot);
  Tween SlideAway(float seconds);
  /// Slides away for good, and hides the card.
  void Close(float seconds);
  void NextWish();
  /// Counts the piece towards the jewellery bonus, and lets the customer say what she thinks of it.
  void Judge(const JewelModel& piece) const;

  /// The piece under the finger, unless it is locked.
  Ref<JewelModel> PieceUnderFinger() const;
  /// The anchor of the first slot without a piece.
  Ref<Node> FirstEmptyAnchor() const;
  /// Of all pages.
  const std::vector<Ref<Slot>>& Slots() const { return trayPointsNew; }
  void MoveTrayXPoisition(float offset);

  void OnUpdate() override;

 private:
  const std::vector<EaringDataNew>& GetEaringsDataForTray() const;
  void BuildPages(int pieceCount);
  void LayOut(Slot& slot, Ref<Node> piece);
  void ShowWish(EaringDataNew wish) const;
  void TurnPage(int pages);
  void OfferVideo(Ref<Node> button);
  /// The piece that a video has unlocked becomes one that she wishes for.
  void MarkThisJewelleryCorrect(Ref<Node> button);

  std::vector<EaringDataNew> earingDatas;
  int currentIndex = 0;
  OpenSpot current;
  std::vector<Ref<Slot>> trayPointsNew;
  /// What the wished piece is worth at this spot.
  int currentAccurateEarringReward = 0;
};

/// What the main camera shows under the finger.
std::optional<RayHit> HitUnderFinger();

}  // namespace salon
