/*
 * Drives the interface as a user would and checks where widgets stand, what they answer and which
 * pixels they give. The fixture holds a camera and a screen canvas; its helpers turn canvas points
 * into input events, each followed by a frame, so taps and drags unfold over time. Layout tests
 * read local positions, input tests count clicks or read values, and drawing tests capture the
 * screen or count draws and triangles. Captures of 540 by 960 have one pixel to a canvas unit, so
 * positions and pixels can be compared directly.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/internal/painter.h"
#include "engine/ui/internal/text_layout.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/snap_list.h"
#include "engine/ui/text_entry.h"
#include "engine/ui/widget_tweens.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

/// Points are canvas units from the screen's centre.
class InterfaceTest : public EngineTest {
 protected:
  // The canvas centre {0, 0} becomes half the screen size in both directions.
  static Vec2 OnScreen(Vec2 point) { return (point / kCanvasSize + 0.5f) * kScreenSize; }
  // Runs a frame for each event, so no two arrive together.
  static void Send(Kind kind, Vec2 point) {
    Input.Push({.kind = kind, .position = OnScreen(point)});
    RunFrame();
  }
  // A drag in place: press, ten moves that go nowhere and release, 12 frames in all.
  static void Tap(Vec2 point) { Drag(point, point); }
  // The resting frames hold the finger still before the release, so that a fast drag need not end
  // with speed left over.
  static void Drag(Vec2 from, Vec2 to, int resting_frames = 0) {
    Send(Kind::Down, from);
    for (int step = 1; step <= 10; ++step) Send(Kind::Move, Lerp(from, to, step / 10.0f));
    RunFrames(resting_frames);
    Send(Kind::Up, to);
  }
  static Vec2 Place(Ref<Widget> widget) { return Vec2{widget->Owner()->LocalPosition()}; }

  template <class T>
  Ref<T> Add(Ref<Node> parent, Vec2 size, Vec2 position = {0, 0}) {
    const Ref<Widget> widget = AddWidget(parent, "Widget", size);
    widget->SetAnchoredPosition(position);
    return widget->Owner()->Add<T>();
  }
  Ref<Button> AddCountedButton(Ref<Node> parent, Vec2 position = {0, 0}) {
    const Ref<Button> button = Add<Button>(parent, {100, 100}, position);
    button->OnClick.Add([this] { ++clicks; });
    return button;
  }
  /// 200 wide, on a row of five buttons.
  Ref<ScrollView> AddScrollView() {
    const Ref<ScrollView> view = Add<ScrollView>(canvas, {200, 100});
    view->Owner()->Add<WidgetMask>();
    // The content is 500 wide in a view of 200, so it can scroll by 150 to either side of the
    // middle.
    view->content = AddWidget(view->Owner(), "Content", {500, 100});
    for (int i = -2; i <= 2; ++i) AddCountedButton(view->content->Owner(), {100 * i, 0});
    return view;
  }

  Ref<Camera> camera = AddInterfaceCamera({});
  Ref<Node> canvas = AddScreenCanvas({}, "Canvas")->Owner();
  int clicks = 0;
};

TEST_F(InterfaceTest, AnchoredAndLocalPositionAgreeWhicheverIsWritten) {
  const Ref<Widget> panel = AddWidget(canvas, "Panel", {200, 100});
  const Ref<Widget> corner = AddWidget(panel->Owner(), "Corner", {20, 20});
  corner->SetAnchor({1, 1});
  // The anchor is the panel's upper right corner at {100, 50}, so the offset of {-10, -5} lands at
  // {90, 45}.
  corner->SetAnchoredPosition({-10, -5});
  EXPECT_THAT(Place(corner), IsNear(Vec2{90, 45}));

  corner->Owner()->SetLocalPosition({0, 0, 7});
  EXPECT_THAT(corner->AnchoredPosition(), IsNear(Vec2{-100, -50}));

  // The anchor moves out to x = 200 and the offset of -100 is kept, so x becomes 100; z is not
  // touched.
  panel->SetSize({400, 100});
  EXPECT_THAT(corner->Owner()->LocalPosition(), IsNear(Vec3{100, 0, 7}));
  // Local positions now count from the panel's lower left corner. The anchor is at {400, 100} from
  // there, so the widget reads {300, 50} with its offset unchanged.
  panel->SetPivot({0, 0});
  EXPECT_THAT(Place(corner), IsNear(Vec2{300, 50}));
  EXPECT_THAT(corner->AnchoredPosition(), IsNear(Vec2{-100, -50}));

  // Leaves a margin of 10 on every side: 400 - 20 by 100 - 20, centred on the panel.
  corner->Stretch(10);
  EXPECT_THAT(corner->Extent(), IsNear(Vec2{380, 80}));
  EXPECT_THAT(Place(corner), IsNear(Vec2{200, 50}));
}

TEST_F(InterfaceTest, ReparentedAndClonedWidgetsStayPutAndFollowTheirNewParent) {
  const Ref<Widget> panel = AddWidget(canvas, "Panel", {200, 100});
  const Ref<Widget> corner = AddWidget(panel->Owner(), "Corner", {20, 20});
  corner->SetAnchor({1, 1});

  const Ref<Widget> copy = Clone(panel);
  // Only the copy shrinks, so its corner must follow the copied panel to {50, 50} and not the
  // original.
  copy->SetSize({100, 100});
  EXPECT_THAT(Place(WidgetOf(copy->Owner()->Child(0))), IsNear(Vec2{50, 50}));

  // The widget keeps its place under the new parent, although its anchor now refers to the whole
  // canvas.
  corner->Owner()->SetParent(canvas);
  RunFrame();
  EXPECT_THAT(Place(corner), IsNear(Vec2{100, 50}));
  tween::Anchor(corner, {0, 0}, 0.2f);
  tween::MoveAnchored(corner, {10, 20}, 0.2f);
  RunFor(0.3f);
  // The canvas is 540 by 960, so its lower left corner is {-270, -480}, and the offset of {10, 20}
  // is added to that.
  EXPECT_THAT(Place(corner), IsNear(Vec2{-260, -460}));
}

TEST_F(InterfaceTest, LayoutLinesUpActiveChildrenAndThenLeavesThemAlone) {
  const Ref<StackLayout> column = Add<StackLayout>(canvas, {100, 0});
  column->axis = Axis::Vertical;
  column->spacing = 10;
  column->padding.top = 20;
  column->fit_content = true;
  const Ref<Widget> first = AddWidget(column->Owner(), "First", {50, 40});
  const Ref<Widget> hidden = AddWidget(column->Owner(), "Hidden", {50, 90});
  const Ref<Widget> last = AddWidget(column->Owner(), "Last", {50, 30});
  hidden->Owner()->SetActive(false);
  RunFrame();
  // 20 of padding, 40, 10 of spacing and 30 make 100; the hidden child takes neither its height
  // nor a gap.
  EXPECT_EQ(WidgetOf(column->Owner())->Size().y, 100);
  EXPECT_THAT(Place(first), IsNear(Vec2{0, 10}));
  // From the top at 50, down past 20, 40 and 10, then half of its own 30, gives -35.
  EXPECT_THAT(Place(last), IsNear(Vec2{0, -35}));

  // Nothing that the layout depends on has changed, so it must not move the child back.
  last->Owner()->SetLocalPosition({5, 5, 0});
  RunFrame();
  EXPECT_THAT(Place(last), IsNear(Vec2{5, 5}));
  hidden->Owner()->SetActive(true);
  RunFrame();
  // Showing the hidden child adds 90 and a gap. The column grows to 200, its top moves to 100, and
  // the last child's centre falls to -85.
  EXPECT_THAT(Place(last), IsNear(Vec2{0, -85}));
}

TEST_F(InterfaceTest, HitTestListsSolidWidgetsTopmostFirst) {
  const Ref<Node> below = Add<Button>(canvas, {100, 100})->Owner();
  const Ref<Node> above = Add<Image>(canvas, {100, 100}, {50, 0})->Owner();
  EXPECT_THAT(ui::HitTest(OnScreen({25, 0})), ElementsAre(below)) << "decoration takes no rays";

  WidgetOf(above)->blocks_pointer = true;
  // A large step in z must not take the widget out of the hits or change the order.
  above->SetLocalPosition({50, 0, -1199});
  EXPECT_THAT(ui::HitTest(OnScreen({25, 0})), ElementsAre(above, below));
  // The group's refusal outweighs the widget's own setting.
  above->Add<WidgetGroup>()->blocks_pointer = false;
  EXPECT_THAT(ui::HitTest(OnScreen({25, 0})), ElementsAre(below));
  below->SetLocalScale(0);
  EXPECT_THAT(ui::HitTest(OnScreen({0, 0})), IsEmpty());

  AddScrollView();
  // Buttons inside the view reach this point, but the mask ends at x = 100.
  EXPECT_THAT(ui::HitTest(OnScreen({150, 0})), IsEmpty()) << "the mask cuts the hits too";
}

TEST_F(InterfaceTest, ButtonClicksOnlyWhenPressedAndReleasedOnItWhileUsable) {
  const Ref<Button> button = AddCountedButton(canvas);
  Tap({10, 10});
  EXPECT_EQ(clicks, 1);
  // Press inside and release outside, then the reverse: neither makes a click.
  Drag({0, 0}, {200, 0});
  Drag({200, 0}, {0, 0});
  EXPECT_EQ(clicks, 1);

  button->Owner()->Add<Image>()->color = Rgb(0x40c040);
  // One pixel from the middle of a small capture is enough to tell the two looks apart.
  const auto look = [] { return CaptureScreen(54, 96)->Pixel(27, 48); };
  const Color32 usable_look = look();
  // Switching the component off stops taps without changing the look; clearing interactable
  // further down does both.
  button->SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(look(), usable_look);
  EXPECT_FALSE(ui::VisibleWidgets().at(0).can_tap);
  button->SetEnabled(true);
  button->interactable = false;
  Tap({0, 0});
  EXPECT_NE(look(), usable_look);
  EXPECT_EQ(clicks, 1);

  button->interactable = true;
  // Destroys the button from inside its own click. The counting listener was added earlier, so it
  // has already run.
  button->OnClick.Add([button] { DestroyNow(button->Owner()); });
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, ScrollViewFollowsADragInPlaceOfAClickAndSpringsBack) {
  const Ref<ScrollView> view = AddScrollView();
  Tap({0, 0});
  // The finger travels 80 units and rests for 30 frames, so the content ends close to where the
  // drag left it and does not coast on.
  Drag({40, 0}, {-40, 0}, 30);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(view->content->AnchoredPosition().x, -72, 10);

  // Pulls the content beyond its end. Releasing it there must bring it back to exactly -150, half
  // of 500 - 200.
  Drag({90, 0}, {-250, 0});
  EXPECT_LT(view->content->AnchoredPosition().x, -150);
  RunFor(2);
  EXPECT_NEAR(view->content->AnchoredPosition().x, -150, 0.01f);
  view->ScrollTo({0, 0});
  EXPECT_NEAR(view->content->AnchoredPosition().x, 150, 0.01f);
}

TEST_F(InterfaceTest, SnapListRestsOnAPanelAndClosesTheGapOfARemovedOne) {
  const Ref<SnapList> list = AddScrollView()->Owner()->Add<SnapList>();
  int changes = 0;
  list->OnPanelChanged.Add([&] { ++changes; });
  // Set ahead of SetUp. Panels count from 0, so 3 is the fourth of five, and the drag to the left
  // brings in the last.
  list->starting_panel = 3;
  list->SetUp();
  Drag({50, 0}, {-50, 0}, 20);
  RunFor(1.5f);
  EXPECT_EQ(list->CurrentPanel(), 4);
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(list->Panel(4)->Owner()->Position().x, 0, 0.01f);

  list->RemovePanel(4);
  // The current panel was the last one, so the choice falls back to the one before it, which is
  // centred without waiting for a frame.
  EXPECT_EQ(list->CurrentPanel(), 3);
  EXPECT_NEAR(list->Panel(3)->Owner()->Position().x, 0, 0.01f);
}

TEST_F(InterfaceTest, SliderToggleAndMaskedEntryAnswerTheFinger) {
  const Ref<Slider> slider = Add<Slider>(canvas, {200, 40}, {0, 200});
  slider->max = 8;
  // The slider runs from x = -100 to 100, so -50 is a quarter of the way, and a quarter of 8 is 2.
  Tap({-50, 200});
  EXPECT_NEAR(slider->Value(), 2, 0.01f);
  // Once pressed, the slider follows the finger outside its rectangle and stops at its maximum.
  Drag({0, 200}, {260, 0});
  EXPECT_EQ(slider->Value(), 8);

  const Ref<Toggle> toggle = Add<Toggle>(canvas, {40, 40}, {0, 100});
  Tap({0, 100});
  EXPECT_TRUE(toggle->IsOn());

  const Ref<TextEntry> entry = Add<TextEntry>(canvas, {200, 40});
  entry->label = entry->Owner()->Add<Text>();
  entry->masked = true;
  const auto type = [](Kind kind, std::string text) {
    Input.Push({.kind = kind, .text = std::move(text)});
    RunFrame();
  };
  // The tap gives the entry the keyboard; the later tap on empty canvas takes it away, so the last
  // text goes nowhere.
  Tap({0, 0});
  type(Kind::Text, "a£天");
  // Removes a whole character, here three bytes long, and not its last byte. What is left shows
  // two dots, one for each character.
  type(Kind::Key, "Backspace");
  Tap({0, -200});
  type(Kind::Text, "unheard");
  EXPECT_EQ(entry->text, "a£");
  EXPECT_EQ(entry->label->text, "••");
}

TEST_F(InterfaceTest, TextWrapsAndShrinksIntoItsRectangle) {
  const char* words = "one <b>two</b> three four five six";
  const TextLayout loose = LayOutText(words, {.size = 20}, {100, 40});
  // Only letters make glyphs, 3 + 3 + 5 + 4 + 4 + 3 of them; spaces and tags make none.
  EXPECT_EQ(loose.glyphs.size(), 22u);
  // Glyph 3 opens "two" inside the bold tags, and glyph 6 opens "three" after them.
  EXPECT_TRUE(loose.glyphs[3].bold && !loose.glyphs[6].bold);
  EXPECT_GT(loose.extent.x, 200);

  const TextLayout wrapped = LayOutText(words, {.size = 20, .wrap = true}, {100, 40});
  EXPECT_LE(wrapped.extent.x, 100);
  // Wrapping alone keeps the width but lets the lines run out of the rectangle below.
  EXPECT_GT(wrapped.extent.y, 40);

  for (const bool wrap : {false, true}) {
    const TextLayout fitted = LayOutText(words, {.size = 20, .wrap = wrap, .fit = true}, {100, 40});
    EXPECT_LE(fitted.extent.x, 100.1f);
    EXPECT_LE(fitted.extent.y, 40);
    EXPECT_GT(fitted.size, 6);
  }
  // A sequence broken off by another character becomes one question mark and that character
  // survives; a stray continuation byte becomes one as well.
  EXPECT_EQ(DecodeUtf8("£\xe5\xa4x\x80"), U"£?x?");
}

TEST_F(InterfaceTest, DrawsInTreeOrderThroughMasksFillsAndGroups) {
  camera->clear = ClearMode::Color;
  const auto add = [&](Ref<Node> parent, Color color, Vec2 size, Vec2 position) {
    const Ref<Image> image = Add<Image>(parent, size, position);
    image->color = color;
    return image;
  };
  const Ref<Node> window = Add<WidgetMask>(canvas, {100, 100}, {0, 200})->Owner();
  // A radius of half the side makes the window a circle.
  window->Get<WidgetMask>()->corner_radius = 50;
  add(window, Rgb(0xff0000), {300, 300}, {0, 0});
  // Set farther back than the red image, yet it must show on top, since order in the tree decides
  // and not depth.
  add(window, Rgb(0x00ff00), {20, 20}, {0, 0})->Owner()->SetLocalPosition({0, 0, 50});
  const Ref<Image> dial = add(canvas, kWhite, {100, 100}, {0, 0});
  dial->fill_mode = FillMode::Radial;
  dial->fill = 0.75f;
  // Half alpha over black gives about 128 where the dial is filled; the missing quarter is the
  // upper left.
  dial->Owner()->Add<WidgetGroup>()->alpha = 0.5f;
  const Ref<Text> day = Add<Text>(canvas, {200, 200}, {0, -200});
  day->text = "天";
  day->format.size = 150;

  const TexturePtr screen = CaptureScreen(540, 960);
  const auto at = [&](int x, int y) { return screen->Pixel(270 + x, 480 + y); };
  EXPECT_EQ(at(0, 200).g, 255);
  EXPECT_EQ(at(40, 200).r, 255);
  // 45 to the side and 45 up is about 64 from the centre, outside the radius of 50 though inside
  // the square.
  EXPECT_EQ(at(45, 245).r, 0) << "outside the mask's round corner";
  EXPECT_NEAR(at(25, 25).r, 128, 2);
  EXPECT_NEAR(at(-25, -25).r, 128, 2);
  EXPECT_EQ(at(-25, 25).r, 0);

  // A missing glyph would be an empty box; this one is crossed by two bars and a stem.
  int lit = 0;
  for (int y = -260; y < -140; ++y) lit += at(0, y).r > 200;
  EXPECT_GT(lit, 50);
}

TEST_F(InterfaceTest, ShapesJoinLaterDrawsOfTheirKindOnlyPastWhatTheyDoNotCover) {
  camera->clear = ClearMode::Color;
  const TexturePtr yellow = Texture::Create(8, 8, Color32{255, 255, 0, 255});
  const auto add_card = [&](Color color, float x) {
    Add<Image>(canvas, {100, 140}, {x, 0})->color = color;
    // The icon spans y from 25 to 65 and the letter lies below -5, so the letters can be drawn
    // ahead of the icons without changing the picture.
    Add<Image>(canvas, {40, 40}, {x, 45})->SetTexture(yellow);
    const Ref<Text> letter = Add<Text>(canvas, {100, 60}, {x, -35});
    letter->text = "天";
    letter->format.size = 40;
    letter->color = kWhite;
  };
  add_card(Rgb(0xff0000), -150);
  add_card(Rgb(0x0000ff), 150);
  // It covers the first icon, so it must stay after the icons.
  Add<Image>(canvas, {100, 140}, {-150, 0})->color = Rgb(0x00ff00);

  RunFrame();
  EXPECT_EQ(DrawScreenAndWait(540, 960).draw_calls, 3) << "cards and letters, then icons, then the cover";
  const TexturePtr screen = CaptureScreen(540, 960);
  int covered_lit = 0;
  int icon = 0;
  int letter = 0;
  for (int y = -65; y < 65; ++y) {
    for (int x = -45; x < 45; ++x) {
      const Color32 covered = screen->Pixel(270 - 150 + x, 480 + y);
      // Counts each pixel that is not the cover's green, so anything showing through from the
      // first card is found.
      covered_lit += covered.r > 100 || covered.g < 255;
      const Color32 open = screen->Pixel(270 + 150 + x, 480 + y);
      icon += open.r > 200 && open.b < 50;
      letter += open.r > 200 && open.b > 200;
    }
  }
  EXPECT_EQ(covered_lit, 0);
  EXPECT_GT(icon, 1000) << "the second icon is drawn over its card";
  EXPECT_GT(letter, 50) << "the second letter is drawn over its card";
}

TEST_F(InterfaceTest, SoftEdgesShareTheirCornersAndLookTheSameWhereAMaskCutsThemElsewhere) {
  camera->clear = ClearMode::Color;
  const Ref<Node> window = Add<WidgetMask>(canvas, {540, 960})->Owner();
  const Ref<Image> card = Add<Image>(window, {200, 160});
  card->color = Rgb(0xffc0d0);
  card->corner_radius = 40;
  card->feather = 6;
  card->rim_width = 4;
  card->rim_color = Rgb(0x803050);
  card->shadow = {Rgb(0x402050, 0.5f), {0, -8}, 24};

  // Each ring of a soft edge is placed once and shared by the bands on either side of it and the fan inside.
  ViewSetup view{.projection = glm::orthoLH_NO(-2.8125f, 2.8125f, -5.0f, 5.0f, -100.0f, 100.0f), .pixel_height = 960};
  const auto vertices_per_triangle = [&](bool cut) {
    DrawList list{view};
    Painter painter{list, true};
    EXPECT_TRUE(painter.Begin(*card->Owner(), {}));
    if (cut) painter.Cut({60, 0}, {-1, 0});
    card->Paint(painter, card->Frame()->LocalRect());
    painter.Finish();
    // A triangle takes three indexes, so this is vertices per triangle. Quads that share nothing
    // use 4 for 2 triangles, a ratio of 2; sharing brings it well below 1.
    return 3 * static_cast<float>(list.Vertices().size()) / static_cast<float>(list.Indexes().size());
  };
  EXPECT_LT(vertices_per_triangle(false), 0.7f);
  EXPECT_GT(vertices_per_triangle(true), 1.5f) << "a cut clips each quad on its own";

  const TexturePtr whole = CaptureScreen(540, 960);
  // The mask now ends inside the card's right side, which stays where it was.
  window->Get<Widget>()->SetSize({420, 960});
  window->Get<Widget>()->SetAnchoredPosition({-150, 0});
  card->Frame()->SetAnchoredPosition({150, 0});
  const TexturePtr cut = CaptureScreen(540, 960);
  int differing = 0;
  int shaded = 0;
  for (int y = -130; y < 130; ++y) {
    // Stays left of the cut at x = 60, where the two captures must match pixel for pixel.
    for (int x = -140; x < 40; ++x) {
      const Color32 before = whole->Pixel(270 + x, 480 + y);
      differing += before != cut->Pixel(270 + x, 480 + y);
      shaded += before.r < 250;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(shaded, 15000) << "the card and its shadow are there";
  // x = 200 lies clear of the card, so that pixel shows what the hidden part should look like.
  EXPECT_EQ(cut->Pixel(270 + 80, 480), whole->Pixel(270 + 200, 480)) << "the mask hides the card's right side";
}

TEST_F(InterfaceTest, OnlyShapesThatReachIntoTheViewAreDrawn) {
  const Ref<Image> card = Add<Image>(canvas, {100, 100}, {0, -540});
  card->corner_radius = 20;
  card->shadow = {Rgb(0x402050, 0.5f), {0, 20}, 16};
  const auto triangles = [&](float y) {
    card->Frame()->SetAnchoredPosition({0, y});
    RunFrame();
    return DrawScreenAndWait(540, 960).triangles;
  };
  // The view ends at y = -480. The card's top is at -550, and its shadow, 20 higher, is still well
  // below the edge.
  EXPECT_EQ(triangles(-600), 0) << "below the screen";
  // The card's top at -490 stays outside, while the shadow shifted up by 20 reaches -470.
  const int shadow_only = triangles(-540);
  EXPECT_GT(shadow_only, 0) << "its shadow reaches up into the view";
  // At -500 the card's top is at -450, so the triangles of the card itself join those of the
  // shadow.
  EXPECT_GT(triangles(-500), shadow_only) << "across the edge";
}

}  // namespace
}  // namespace engine
