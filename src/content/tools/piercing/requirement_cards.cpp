/*
 * Builds the four cards, for ear, brow, nose and lips, that mark piercing spots on a drawing.
 * AddCard nests three nodes: a holder for the place on the strip, a hidden card whose pose is set
 * elsewhere, and a face that makes up for that pose. BuildRequirementCards stores each card in its
 * field of the strip.
 */
#include "content/kit/kit.h"
#include "content/tools/piercing/piercing_studio.h"
#include "gameplay/hud/tool_progress_view.h"
#include "tools/piercing/requirement_card.h"

namespace salon {
namespace {

using namespace kit;

struct CardLayout {
  /// Its picture in Icons/Piercing, which is 100 across, and the spots on it.
  std::string drawing;
  // Measured from the middle of the picture with y upwards: {11, 36} is 11 to the right and 36 up.
  std::vector<Vec2> spots;
  /// The rules pose and scale the card's node. These put its face beside the work, at one size for all.
  Vec2 holder;
  // Applied inside the card's pose, so it is scaled and turned with the card, unlike `holder`,
  // which shifts it from outside.
  Vec2 face;
  float face_scale;
  float face_tilt;
};

template <class Indicator>
Ref<Indicator> AddCard(Ref<Node> strip, const CardLayout& layout) {
  const Ref<Node> holder = Box(strip, layout.drawing + "Card").At(anchor::kTop, layout.holder.x, layout.holder.y);
  const Ref<Indicator> card = Box(holder, "Card").Hidden().Root()->template Add<Indicator>();
  const auto face = Card(card->Owner(), "Face", Vec2{112}, 24)
                        .At(layout.face.x, layout.face.y)
                        .Scaled(layout.face_scale)
                        .Turned(layout.face_tilt);
  face->rim_width = 3;
  face->rim_color = palette::kRose.light;
  Icon(face, "Piercing/" + layout.drawing, 100);
  Icon(face, "Heart", 26).At(anchor::kTopRight, -8, -8).Turned(-16);
  for (const Vec2 spot : layout.spots) {
    const auto marker = Shape(face, "Marker", Vec2{13}, Color{0, 1, 0, 1}, kRound).At(spot.x, spot.y);
    marker->gradient = {Rgb(0xeeeeee), Rgb(0xaaaaaa)};
    // Both lists grow together, so entry i of each belongs to spot i of the layout.
    card->markerList.push_back(marker);
    card->earringList.push_back(Icon(marker, "", 56).Hidden());
  }
  return card;
}

}  // namespace

void BuildRequirementCards(ToolProgressView& strip) {
  const Ref<Node> root = strip.Owner();
  strip.earPiercingIndicator =
      AddCard<EarPiercingIndicator>(root, {"Ear", {{11, 36}, {22, 6}, {-10, -32}, {7, -19}}, {0, 0}, {60, 14}, 1, 9});
  strip.eyebrowPiercingIndicator =
      AddCard<EyebrowPiercingIndicator>(root, {"Brow", {{-18, 19}, {2, 22}, {22, 16}}, {0, 0}, {43, 10}, 0.7f, 9});
  strip.nosePiercingIndicator =
      AddCard<NosePiercingIndicator>(root, {"Nose", {{-21, -10}, {0, -21}, {21, -10}}, {118, 195}, {0, 0}, 0.7f, 19});
  strip.lipsPiercingIndicator =
      AddCard<LipsPiercingIndicator>(root, {"Lips", {{-22, 11}, {0, 15}, {22, 11}}, {88, 240}, {0, 0}, 0.7f, 19});
}

}  // namespace salon
