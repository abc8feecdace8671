/*
 * Makes the salon's models, icons and pictures as jobs of one workshop, which then runs with the
 * program's arguments. Some jobs return a single model and are added under its path; the others
 * take the output and save a series under paths they build themselves. `kDecor` drives the pieces
 * that can be done up: one row gives the maker, place and mount, and becomes one job. The numbers
 * in the paths come from the order of the lists, so moving an entry in a list of looks, shop
 * pieces or patterns changes which file it ends up in.
 */
#include "salon/salon.h"

#include "kit/workshop.h"

namespace art::salon {
namespace {

struct Decor {
  const char* name;
  Looks (*make)();
  Vec3 place;
  Mount mount;
};

constexpr Decor kDecor[] = {
    {"Sofa", Sofas, kSofaPlace, Mount::Floor},
    {"BeanBag", BeanBags, {0.66f, 0, 0.82f}, Mount::Floor},
    {"Vanity", Vanities, kVanityPlace, Mount::Floor},
    {"FlowerPot", FlowerPots, {0.88f, 0, 1.72f}, Mount::Floor},
    {"Lamp", Lamps, {-0.8f, 0, 1.45f}, Mount::Floor},
    {"SideTable", SideTables, {-1.95f, 0, 0.8f}, Mount::Floor},
    {"Mirror", Mirrors, {0, 1.3f, kBackWall}, Mount::Wall},
    {"Portraits", Portraits, {0.86f, 1.62f, kBackWall}, Mount::Wall},
    {"Curtain", Curtains, kWindowPlace + Vec3(0, 1.5f, 0), Mount::Wall},
    {"Rug", Rugs, {0, 0, 0.05f}, Mount::Free},
    {"Floor", Floors, {}, Mount::Free},
    {"Wallpaper", Wallpapers, {}, Mount::Free},
};

constexpr int kShopLevels = 9;

Model ModelOf(Piece piece, Vec3 place, Mount mount) {
  Model model;
  Install(model, "Piece", std::move(piece), place, mount);
  return model;
}

void SaveLooks(Output& output, const Decor& decor) {
  const Looks looks = decor.make();
  for (size_t look = 0; look < looks.size(); ++look) {
    const std::string name = decor.name + std::to_string(look);
    // ModelOf takes the piece by value and moves from its own copy, so the look is still whole for
    // the icon.
    output.Save("Models/Salon/Decor/" + name, ModelOf(looks[look], decor.place, decor.mount));
    // Look 0 is the plain one and gets no icon: there is a `Sofa0` model, but the sofa's icons
    // start at `Sofa1`.
    if (look > 0) output.Save("Icons/Decor/" + name, IconOf(looks[look], decor.mount));
  }
}

void SaveShopLevels(Output& output) {
  for (int level = 0; level < kShopLevels; ++level) {
    output.Save("Models/Salon/Shop/Chair" + std::to_string(level), ModelOf(WorkChair(level), {}, Mount::Floor));
  }
  // Counted up before use, so the first piece is `Piece1`: level 0 has a chair but adds nothing
  // else.
  int level = 0;
  for (const Model& piece : ShopPieces()) output.Save("Models/Salon/Shop/Piece" + std::to_string(++level), piece);
}

void SaveWallPatterns(Output& output) {
  int index = 0;
  for (const Image& pattern : WallPatterns()) output.Save("Salon/Patterns/" + std::to_string(index++), pattern);
}

/// What the pieces are shown against on their cards.
void SaveCardBackgrounds(Output& output) {
  int index = 0;
  for (const Color tint : {kMint, kLilac, kButter, kSky}) {
    output.Save("Salon/Cards/" + std::to_string(index++), Image(32, 32, [tint](Vec2 uv) {
                  // The tint is lightened most in the middle, by 0.75. The effect ends at a
                  // distance of 0.75, and as a corner is 0.71 away, the corners keep almost the
                  // pure tint.
                  return Lighter(tint, 0.75f * Smooth(0.75f, 0, glm::length(uv - 0.5f)));
                }));
  }
}

/// Lies under a figure's feet, and goes with her.
Model FootShadow() {
  Piece piece;
  // At 0.005 the shadow lies above the patch of sunlight at 0.002, so the two don't flicker where
  // a figure crosses it.
  return ModelOf(piece.AddBright(Lying(Halo({}, 0.34f, WithAlpha(kShade, 0.62f)), 0.005f)), {}, Mount::Free);
}

}  // namespace
}  // namespace art::salon

int main(int argc, char** argv) {
  using namespace art::salon;
  art::Workshop workshop;
  workshop.Add("Models/Salon/Room", Room);
  workshop.Add("the shop levels", SaveShopLevels);
  for (const Decor& decor : kDecor) {
    // `decor` refers to an element of the static table, so the captured reference is still valid
    // when the job runs.
    workshop.Add(decor.name, [&decor](art::Output& output) { SaveLooks(output, decor); });
  }
  workshop.Add("the card backgrounds", SaveCardBackgrounds);
  workshop.Add("Models/Salon/RackTools", RackTools);
  workshop.Add("the wall patterns", SaveWallPatterns);
  workshop.Add("Models/Salon/FootShadow", FootShadow);
  return workshop.Run(argc, argv);
}
