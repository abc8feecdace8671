/*
 * Builds the photo album: a masked, vertically scrolling window with two columns of cards, plus a
 * spinner and a notice for the empty album. The cards come from a hidden template that carries its
 * own placing component, so a copy finds its cell from its sibling index and needs no layout pass.
 * The controller sits on the view's UI object and receives the template, the card container and
 * the controls.
 */
#include "content/meta/meta_content.h"
#include "core/game_const.h"
#include "engine/ui/scroll_view.h"
#include "meta/photo/gallery_view.h"

namespace salon {
namespace {

using namespace kit;

constexpr int kColumns = 2;
constexpr Vec2 kPitch{222, 264};
// Two columns of 222 plus 12 to spare make the window 456 wide.
constexpr Vec2 kWindow{kColumns * kPitch.x + 12, 636};

/// Pins a new card to the next place of the grid, a little askew.
class PinnedInGrid : public Component {
 public:
  // Reads the sibling index once, on creation, so a card must already be under its parent by then,
  // and doesn't move if its siblings change later. Place 3 is row 1, column 1: cell (0.5, -1.5),
  // position (111, -404).
  void OnCreate() override {
    const int place = Owner()->SiblingIndex();
    const int row = place / kColumns;
    const Vec2 cell{place % kColumns - (kColumns - 1) / 2.0f, -0.5f - row};
    WidgetOf(Owner())->SetAnchoredPosition(cell * kPitch - Vec2{0, 8});
    // Adding the row to the place makes a chequered pattern: places 0 and 3 lean one way, 1 and 2
    // the other.
    Owner()->SetLocalEuler({0, 0, (place + place / kColumns) % 2 == 0 ? 1.5f : -1.5f});
  }
};

Ref<ShotView> AddCardTemplate(Ref<Node> shelf) {
  constexpr Vec2 kPhoto{184, 184};
  const auto card = Card(shelf, "Shot", kPitch - 16.0f, 18).At(anchor::kTop, 0, 0);
  card.Root()->Add<PinnedInGrid>();
  const Ref<ShotView> shot = card.Root()->Add<ShotView>();
  shot->m_MainBg = card;
  // The empty well and the mount of the taken photo share size and position, so swapping them
  // shifts nothing.
  shot->m_UnloadedImage = Well(card, "Empty", kPhoto, 12).At(0, 21);
  Icon(shot->m_UnloadedImage, "Glyphs/Picture", 72);

  shot->m_Container = Layer(card, "Taken").Hidden();
  shot->m_ShotBg = Shape(shot->m_Container, "Mount", kPhoto, kWhite, 12).At(0, 21);
  shot->m_Image = Shape(shot->m_ShotBg->Owner(), "Picture", kPhoto, kWhite, 12);
  shot->m_Image->rim_width = 3;
  Icon(shot->m_Container, "Heart", 36).At(anchor::kBottom, -50, 28);
  shot->m_Likes = Label(shot->m_Container, "", 24, 104).At(anchor::kBottom, 22, 28);
  return shot;
}

}  // namespace

void BuildGallery(const GameplayScene& scene) {
  const Ref<GalleryView> view = Screen<GalleryView>(scene.ui.screens, "GalleryScreen");
  scene.game->m_GalleryView = view;
  Wallpaper(view->m_UIObject, palette::kMint.light, palette::kLilac.light);
  GalleryController& gallery = *(view->m_Refs = view->m_UIObject->Add<GalleryController>());
  gallery.m_BgColors = {palette::kBlush, Rgb(0xc8f7ec), Rgb(0xfff0b0), Rgb(0xe2d0ff)};
  gallery.m_ShotTemplate = AddCardTemplate(Box(view->Owner(), "Templates").Hidden());

  const auto panel = Panel(view->m_UIContainer, "Panel", kWindow + Vec2{40, 82}, palette::kLilac).At(0, -22);
  RibbonTitle(panel, "MY PHOTOS", 270).At(anchor::kTop, 0, -4);
  gallery.m_Close = CloseButton(panel, "CloseGallery");

  const auto window = Well(panel, "Album", kWindow, 26).At(anchor::kBottom, 0, kWindow.y / 2 + 26);
  window.Root()->Add<WidgetMask>()->corner_radius = 26;
  const Ref<ScrollView> list = window.Root()->Add<ScrollView>();
  list->horizontal = false;
  list->vertical = true;
  // Tall enough for MaxPics cards however many exist. Ten would give 264 * 10 / 2 + 16 = 1336,
  // where 16 leaves 8 above and 8 below the rows.
  const Vec2 all{kWindow.x, kPitch.y * GameConst.MaxPics / kColumns + 16};
  // With its pivot at the top the content hangs down from the window's upper edge, which suits the
  // cards' negative heights.
  list->content = Box(window, "Cards", all).Pivot(anchor::kTop).At(anchor::kTop, 0, 0);
  gallery.m_ContentTransform = list->content->Owner();

  gallery.m_Loading = Spinner(window, 64).Tinted(palette::kLilac.main).Hidden();
  Spin(gallery.m_Loading, 1.2f);
  gallery.m_EmptyNotification = Chip(window, "NoPhotos", {320, 68}).Hidden();
  Headline(gallery.m_EmptyNotification, "No photos yet", 30, 280);
}

}  // namespace salon
