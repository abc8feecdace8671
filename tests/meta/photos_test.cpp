/*
 * Follows a photo from the moment it is taken, through the ring of 16 files, to the gallery cards
 * and the phone's filters. A photo handed to the screenshot handler waits until
 * GameConst.IsAccessoryPhoto is set, then needs a few frames to be painted, written and counted.
 * The tests therefore set the flag and run those frames before they look at the files or the
 * stored counter. That counter names the next slot to write, while the gallery goes by the files
 * it finds.
 */
#include "core/game_const.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/camera/camera_configs.h"
#include "gameplay/camera/orbit_camera.h"
#include "meta/photo/filter.h"
#include "meta/photo/filters_manager.h"
#include "meta/photo/gallery_view.h"
#include "meta/photo/insta_filter_handler.h"
#include "meta/photo/screenshot_handler.h"
#include "screens/level_end_view.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

using testing::SizeIs;

// The red value serves as the photo's number, so a file read back tells which photo was written to
// its slot.
TexturePtr Swatch(int red) { return Texture::Create(2, 2, {static_cast<std::uint8_t>(red), 0, 0, 255}); }
TexturePtr Saved(int slot) { return Texture::ReadPng(ScreenshotHandler::PathOf(slot)); }
/// A photo that is still to be painted is painted in one frame, it is written on the side in the next, and the ring
/// moves on in the frame after.
void FrameAndSave(Playthrough& game) {
  game.player.Frame();
  game.player.Frame();
  game.player.Frame();
}
GalleryController& Gallery() { return *RunningGame()->m_GalleryView->m_Refs; }
InstaFilterHandler& Phone() { return *FindInScenes<InstaFilterHandler>(); }

void OpenPhone(Playthrough& game) {
  game.PlayUntil("OpenPhone");
  game.player.Tap("OpenPhone");
  game.player.Wait(1);
}

/// The mean difference of two pictures of one size, in steps of a channel.
float Difference(const Texture& first, const Texture& second) {
  // One pixel in 97 is compared, and multiplying by the stride makes up for the rest. With 970
  // pixels there are 10 samples, and sum * 97 / 970 is the sum divided by 10. The second picture
  // must have at least as many pixels as the first, because the same index is used for both.
  constexpr int kStride = 97;
  float sum = 0;
  for (size_t i = 0; i < first.PixelCount(); i += kStride) {
    sum += 255 * glm::distance(ToColor(first.Pixels()[i]), ToColor(second.Pixels()[i]));
  }
  return sum * kStride / static_cast<float>(first.PixelCount());
}

TEST(PhotoRing, WaitsForItsFlagWrapsAndDoesNotCountAFailedWrite) {
  Playthrough game{QuickVisits()};
  game.PlayUntil("Continue");
  // Photo 0 is handed over without the flag, so it stays pending and no file appears.
  ScreenshotHandler::Instance()->TakeScreenshot(Swatch(0));
  game.player.Wait(0.2f);
  EXPECT_FALSE(ScreenshotHandler::HasPhotos());

  // Seventeen photos go into sixteen slots. Photo 0 is already waiting from above, so the first
  // pass merely sets the flag. Photo 16 lands in slot 0 again and leaves the counter at (16 + 1) %
  // 16 = 1, while slot 15 still holds photo 15.
  for (int photo = 0; photo < 17; ++photo) {
    if (photo > 0) ScreenshotHandler::Instance()->TakeScreenshot(Swatch(photo));
    GameConst.IsAccessoryPhoto = true;
    FrameAndSave(game);
    EXPECT_EQ(game.Stored("Screenshot"), (photo + 1) % 16);
    EXPECT_TRUE(ScreenshotHandler::HasPhotos());
  }
  EXPECT_EQ(Saved(0)->Pixel(0, 0).r, 16);
  EXPECT_EQ(Saved(15)->Pixel(0, 0).r, 15);

  std::filesystem::remove(ScreenshotHandler::PathOf(1));
  // A directory in the place of the file makes the write to slot 1 fail. The counter must then
  // stay at 1, so that the next photo tries the same slot.
  std::filesystem::create_directory(ScreenshotHandler::PathOf(1));
  ScreenshotHandler::Instance()->TakeScreenshot(Swatch(99));
  GameConst.IsAccessoryPhoto = true;
  FrameAndSave(game);
  EXPECT_EQ(game.Stored("Screenshot"), 1);
  EXPECT_FALSE(std::filesystem::exists(ScreenshotHandler::PathOf(1).string() + ".partial")) << "nothing half written";
  EXPECT_EQ(Saved(0)->Pixel(0, 0).r, 16);
}

TEST(PhotoRing, SavesAPhotoThatWasDrawnAndStillShowsItAfterwards) {
  Playthrough game{QuickVisits()};
  game.PlayUntil("Continue");
  const RenderTexturePtr photo = RenderTexture::Create(4, 4, RenderTexture::Use::Mask);
  photo->Clear(Color(0.2f, 0.6f, 1.0f, 1.0f));
  ScreenshotHandler::Instance()->TakeScreenshot(photo);
  GameConst.IsAccessoryPhoto = true;
  FrameAndSave(game);
  // The last written slot is one behind the counter. Adding 15 instead of taking 1 away keeps the
  // value from going negative: a counter of 0 gives slot 15, and 1 gives slot 0.
  const int slot = (game.Stored("Screenshot") + 15) % 16;
  // The colour in bytes is 0.2 * 255 = 51, 0.6 * 255 = 153 and 1.0 * 255 = 255.
  EXPECT_EQ(Saved(slot)->Pixel(3, 3), (Color32{51, 153, 255, 255}));
  EXPECT_EQ(photo->Pixel(0, 0), (Color32{51, 153, 255, 255}));
  // The texture is cleared again after its pixels have been read. Reading must now give the new
  // red and not a copy kept from the save.
  photo->Clear(Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(photo->Pixel(0, 0), (Color32{255, 0, 0, 255}));
}

TEST(Gallery, ShowsAWrappedRingSkipsBadFilesAndSurvivesAnEarlyClose) {
  // A counter of 0 is what a ring that has just wrapped leaves, so it must not be taken to mean
  // that there are no photos.
  Playthrough game{QuickVisits({{"Screenshot", 0}})};
  for (const int slot : {0, 5}) ASSERT_TRUE(Swatch(slot)->WritePng(ScreenshotHandler::PathOf(slot)));
  ASSERT_TRUE(Texture::Create(1024, 768, Color32{200, 10, 10, 255})->WritePng(ScreenshotHandler::PathOf(5)));
  // The first 40 bytes of a PNG make a file that exists but cannot be decoded, which is a
  // different case from a slot with no file.
  WriteFileAtomically(ScreenshotHandler::PathOf(2), Swatch(2)->EncodePng().substr(0, 40));
  const auto open = [&] {
    game.player.Tap("Gallery");
    game.player.WaitUntil([] { return Gallery().m_ContentTransform->ActiveInHierarchy(); });
  };

  game.PlayUntil("Hub");
  game.player.Tap("Gallery");
  // Closing at once interrupts the building of the cards, so fewer than 16 exist. The next opening
  // has to complete the set without adding duplicates.
  game.player.Tap(*game.player.FindControl("CloseGallery"));
  ASSERT_LT(Gallery().Cards().size(), 16u);
  open();
  ASSERT_THAT(Gallery().Cards(), SizeIs(16));
  for (int slot = 0; slot < 16; ++slot) {
    // Slots without a usable photo keep their card and hide its container, so the card's index
    // stays equal to the slot number.
    EXPECT_EQ(Gallery().Cards()[slot]->m_Container->ActiveSelf(), slot == 0 || slot == 5) << slot;
  }
  EXPECT_THAT(game.run.Traced("log", "CameraScreenshot2.png is damaged"), SizeIs(1));
  EXPECT_THAT(game.run.Traced("log", "There is no photo CameraScreenshot1.png"), testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(Gallery().m_EmptyNotification->ActiveSelf());
  EXPECT_EQ(Gallery().Cards()[5]->m_MainBg->color, Gallery().m_BgColors[1]);
  const TexturePtr shown = Gallery().Cards()[5]->m_Image->sprite->texture;
  // The file of 1024 by 768 is halved in both directions for the card, which keeps its
  // proportions.
  EXPECT_EQ(glm::ivec2(shown->Width(), shown->Height()), glm::ivec2(512, 384)) << "a card shows no more of it";
  EXPECT_EQ(shown->Pixel(100, 100), (Color32{200, 10, 10, 255}));

  const std::string likes = Gallery().Cards()[0]->m_Likes->text;
  // The pattern admits numbers from 80,100 to 99,999. The text is kept to show that opening the
  // gallery again does not draw new numbers.
  EXPECT_THAT(likes, testing::MatchesRegex("[89][0-9],[1-9][0-9][0-9]"));
  game.player.Tap("CloseGallery");
  EXPECT_FALSE(Gallery().Cards()[5]->m_Image->sprite) << "the photos go while the gallery is hidden";
  open();
  EXPECT_EQ(Gallery().Cards()[0]->m_Likes->text, likes) << "there is no new photo";
  EXPECT_EQ(Gallery().Cards()[5]->m_Image->sprite->texture->Pixel(0, 0), (Color32{200, 10, 10, 255}));

  game.player.Tap("CloseGallery");
  game.PlayUntil("Continue");
  // A full round brings the counter back to where it began, so comparing counters alone would miss
  // the new photos. Slot 2, damaged before, now holds a good file and its card must appear.
  for (int photo = 0; photo < GameConst.MaxPics; ++photo) {
    GameConst.IsAccessoryPhoto = true;
    ScreenshotHandler::Instance()->TakeScreenshot(Swatch(photo));
    FrameAndSave(game);
  }
  game.PlayUntil("Hub");
  open();
  EXPECT_TRUE(Gallery().Cards()[2]->m_Container->ActiveSelf()) << "a full round of the ring is new too";
}

TEST(Phone, EveryFilterLooksDifferentAndTheShutterSavesWhatIsShown) {
  Playthrough game{QuickVisits()};
  OpenPhone(game);
  FiltersManager& filters = *Phone().m_filtersManager;
  EXPECT_EQ(filters.CurrentFilter()->m_name, "Natural");
  EXPECT_TRUE(RunningGame()->m_LevelEnd->refs.initialImage->sprite);

  std::map<std::string, TexturePtr> looks;
  for (const Ref<Filter>& filter : filters.m_filterComponents) {
    // The type is read before the tap because watching the video changes it: a filter that was
    // RvBased must not be so afterwards.
    const bool costs_a_video = filter->m_type == filterType::RvBased || filter->m_type == filterType::Gift;
    const size_t videos = game.run.Traced("ad", "PremiumFilter").size();
    // A filter outside the visible part of the strip cannot be tapped, so the strip is dragged 300
    // to the left first.
    if (!game.player.CanTap(filter->Owner())) game.player.Drag({800, 610}, {500, 610}, 500);
    game.player.Tap(filter->Owner());
    game.player.Frame();
    ASSERT_EQ(filters.CurrentFilter(), filter);
    EXPECT_EQ(game.run.Traced("ad", "PremiumFilter").size() > videos, costs_a_video) << filter->m_name;
    EXPECT_NE(filter->m_type, filterType::RvBased);

    const TexturePtr look = filters.GetMergedTexture();
    // Each new look is compared with those gathered so far, which covers every pair once the loop
    // is done.
    for (const auto& [name, other] : looks) EXPECT_GT(Difference(*look, *other), 12) << filter->m_name << ", " << name;
    looks[filter->m_name] = look;
  }

  game.player.Tap("Shutter");
  game.PlayUntil("Gallery");
  // Candy is the look on show when the shutter is pressed. The looks lie more than 12 apart, so a
  // photo within 6 of this one cannot be as close to another.
  EXPECT_LT(Difference(*Saved(0), *looks["Candy"]), 6);
  EXPECT_EQ(game.Stored("Screenshot"), 1);
}

TEST(Phone, TheViewTurnsAndZoomsWithinLimitsAndStartsAfreshEachTime) {
  Playthrough game{QuickVisits()};
  OpenPhone(game);
  cameraController& orbit = *Phone().m_instaCameraController;
  // The drag is long enough to run into the limit, so the angle must stop at clampHorizontalMax.
  game.player.Drag({900, 1200}, {200, 1200});
  game.player.Wait(1);
  EXPECT_NEAR(orbit.correctedEulerAngle().y, orbit.clampHorizontalMax, 0.1f);

  // Both fingers are pushed before the frame runs, so the camera sees them move together and not
  // one after the other.
  const auto touch = [&](InputEvent::Kind kind, Vec2 left, Vec2 right) {
    Input.Push({.kind = kind, .position = left, .finger = 1});
    Input.Push({.kind = kind, .position = right, .finger = 2});
    game.player.Frame();
  };
  touch(InputEvent::Kind::Down, {300, 1200}, {800, 1200});
  // The gap between the fingers shrinks from 500 to 440, and these 60 widen the view by 60 *
  // zoomSpeed / 30. The later move opens the gap to 860, far enough to be held at minFOV.
  touch(InputEvent::Kind::Move, {360, 1200}, {800, 1200});
  EXPECT_NEAR(orbit.fgCamera->field_of_view, orbit.defaultFOV + 60 * orbit.zoomSpeed / 30, 0.01f);
  EXPECT_EQ(orbit.rotHorizontal, orbit.clampHorizontalMax) << "two fingers do not turn it";
  touch(InputEvent::Kind::Move, {110, 1200}, {970, 1200});
  EXPECT_EQ(orbit.fgCamera->field_of_view, orbit.minFOV);
  // Both fingers are lifted before the next tap, or they would still count as a pinch.
  touch(InputEvent::Kind::Up, {110, 1200}, {970, 1200});

  game.player.Tap("ClosePhone");
  OpenPhone(game);
  EXPECT_NEAR(orbit.correctedEulerAngle().y, 0, 0.1f);
  EXPECT_EQ(orbit.fgCamera->field_of_view, orbit.defaultFOV);
  EXPECT_FALSE(ScreenshotHandler::HasPhotos());
}

TEST(Phone, HasNoButtonWhileTheFiltersAreSwitchedOff) {
  RunOptions options = QuickVisits();
  options.configuration.remote["ab_insta_filters_enabled"] = std::string{"0"};
  Playthrough game{options};
  game.PlayUntil("Continue");
  EXPECT_FALSE(game.player.Sees("OpenPhone"));
}

TEST(Watermark, AddsItsLightToTheTopRightCorner) {
  // The mark is 2 by 1 and the photo 4 by 4, so it covers x from 2 to 3 in row y = 3, the top one.
  // There red becomes 100 + 10 = 110, and green would be 200 + 100 = 300 but stops at 255. The
  // pixels to the left and below keep their red of 100.
  const TexturePtr photo = Texture::Create(4, 4, {100, 200, 0, 100});
  FiltersManager::AddWaterMark(photo, *Texture::Create(2, 1, {10, 100, 0, 100}));
  EXPECT_EQ(photo->Pixel(2, 3), (Color32{110, 255, 0, 150}));
  EXPECT_EQ(photo->Pixel(1, 3).r, 100);
  EXPECT_EQ(photo->Pixel(3, 2).r, 100);
}

TEST(CameraTuning, ItsButtonTogglesAPanelOfNamedValues) {
  Playthrough game{QuickVisits()};
  game.PlayUntil("Hub");
  // The search has to include inactive objects, since the panel's owner is switched on just
  // afterwards.
  const Ref<CameraConfigs> tuning = FindInScenes<CameraConfigs>(Inactive::Include);
  tuning->Owner()->SetActive(true);
  game.player.Tap("TuneCamera");
  tuning->UpdateInfo(7, 2.5f);
  EXPECT_TRUE(game.player.Sees("toolZoom : 2.5"));
  game.player.Tap("TuneCamera");
  EXPECT_FALSE(game.player.Sees("toolZoom : 2.5"));
  // Index 7 has the name toolZoom, but 9 has none and must throw instead of giving an empty label.
  EXPECT_THROW(CameraConfigs::GetName(9), Fault);
}

}  // namespace
}  // namespace playtest
