/*
 * Builds small PNG files byte by byte and checks that the decoder restores their pixels or
 * declines them. Picture supplies the colours, Png filters and compresses the rows, and Chunk and
 * BigEndian frame the result. DecodePlainPng takes the size it should find and returns nothing for
 * a file it does not handle. The last test goes through Texture::ReadPng on disk, which must also
 * load a kind that the plain decoder declines.
 */
#include <zlib.h>

#include "engine/render/png_decoder.h"
#include "engine/render/png_encoder.h"
#include "engine/storage/storage.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{5, 3};

// Each cast keeps the low eight bits, so the shifts put the highest byte first: 5 becomes 0, 0, 0,
// 5.
std::string BigEndian(std::uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length.
std::string Chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(static_cast<std::uint32_t>(checksum));
}

/// Colours that differ in every channel from pixel to pixel and row to row, rows from the bottom.
std::vector<Color32> Picture() {
  std::vector<Color32> pixels;
  for (int i = 0; i < kSize.x * kSize.y; ++i) {
    // The cast wraps at 256. Every factor is odd, and so is 37, so within one channel no two of
    // the 15 pixels share a value.
    const auto byte = [&](int factor) { return static_cast<std::uint8_t>(i * factor * 37 + factor * 11); };
    pixels.push_back({byte(1), byte(3), byte(7), byte(13)});
  }
  return pixels;
}

/// A PNG file of `pixels` with every row under one filter (5 is none that exists), of `kind` (2 drops the alpha) and
/// `interlace`.
std::string Png(const std::vector<Color32>& pixels, int filter, char kind = 6, char interlace = 0) {
  const size_t channels = kind == 2 ? 3 : 4;
  const size_t row_length = kSize.x * channels;
  std::vector<std::uint8_t> raw;
  // The row above the first one counts as all zeros.
  std::vector<std::uint8_t> up(row_length, 0);
  // The file stores its top row first, while the pixels start at the bottom.
  for (int y = kSize.y - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < kSize.x; ++x) {
      const Color32 pixel = pixels[y * kSize.x + x];
      row.insert(row.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
      if (channels == 3) row.pop_back();
    }
    raw.push_back(static_cast<std::uint8_t>(filter));
    for (size_t i = 0; i < row_length; ++i) {
      // Neighbours are taken a whole pixel back, so red is predicted from red; before the first
      // pixel they count as zero.
      const int left = i < channels ? 0 : row[i - channels];
      const int up_left = i < channels ? 0 : up[i - channels];
      const int guess = left + up[i] - up_left;
      // Paeth takes the neighbour closest to the guess, and ties prefer left, then up. With left
      // 10, up 20 and up-left 12 the guess is 18, the distances are 8, 2 and 6, and up wins.
      const int paeth = std::abs(guess - left) <= std::min(std::abs(guess - up[i]), std::abs(guess - up_left)) ? left
                        : std::abs(guess - up[i]) <= std::abs(guess - up_left)                                 ? up[i]
                                                                               : up_left;
      // Predictions use unfiltered bytes, which a decoder has restored by then. Entry 5 predicts
      // zero, so a file with filter 5 differs from an unfiltered one only in its filter bytes.
      const int predicted[] = {0, left, up[i], (left + up[i]) / 2, paeth, 0};
      // The difference wraps to a byte: 10 - 20 is stored as 246, and adding 20 modulo 256 gives
      // 10 again.
      raw.push_back(static_cast<std::uint8_t>(row[i] - predicted[filter]));
    }
    up = row;
  }
  std::string deflated(compressBound(raw.size()), '\0');
  // Holds the room available before the call and the length really used after it.
  uLongf length = deflated.size();
  EXPECT_EQ(compress(reinterpret_cast<Bytef*>(deflated.data()), &length, raw.data(), raw.size()), Z_OK);
  deflated.resize(length);
  // IDAT is split in two, as an encoder may.
  const std::string header = BigEndian(kSize.x) + BigEndian(kSize.y) + std::string{8, kind, 0, 0, interlace};
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", deflated.substr(0, 3)) +
         Chunk("IDAT", deflated.substr(3)) + Chunk("IEND", "");
}

TEST(Png, EveryFilterAndOurOwnFilesDecodeToTheSamePixels) {
  const std::vector<Color32> pixels = Picture();
  for (int filter = 0; filter <= 4; ++filter) {
    EXPECT_EQ(DecodePlainPng(Png(pixels, filter), kSize), pixels) << "filter " << filter;
  }
  // The picture has a different alpha in every pixel, so this also shows that the encoder keeps
  // transparency.
  EXPECT_EQ(DecodePlainPng(EncodePng(pixels, kSize.x), kSize), pixels);
}

TEST(Png, OtherKindsOtherSizesAndDamageAreLeftAlone) {
  const std::vector<Color32> pixels = Picture();
  const std::string good = Png(pixels, 4);
  // A case that names no size is asked for at the size it was written with.
  const struct {
    const char* what;
    std::string file;
    glm::ivec2 size = kSize;
  } cases[] = {
      {"another size", good, {kSize.x, kSize.y + 1}},
      {"no alpha", Png(pixels, 0, 2)},
      {"interlaced", Png(pixels, 0, 6, 1)},
      {"an unknown filter", Png(pixels, 5)},
      {"cut short", good.substr(0, good.size() - 20)},
      {"a broken stream", good.substr(0, 60) + std::string(8, '\x55') + good.substr(68)},
      {"no signature", good.substr(1)},
      {"nothing", ""},
  };
  for (const auto& each : cases) EXPECT_EQ(DecodePlainPng(each.file, each.size), std::nullopt) << each.what;
}

class PngFiles : public EngineTest {
 protected:
  // Runs before the base destructor. The process id in the folder's name keeps runs at the same
  // time apart.
  ~PngFiles() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / fmt::format("salon-png-{}", getpid());
};

TEST_F(PngFiles, AKindOfFileThatIsNotDecodedQuicklyStillLoads) {
  std::filesystem::create_directories(folder_);
  std::vector<Color32> opaque = Picture();
  // Kind 2 stores no alpha and reads back as opaque, so only opaque pixels can compare equal.
  for (Color32& pixel : opaque) pixel.a = 255;
  for (const char kind : {char{2}, char{6}}) {
    const std::filesystem::path file = folder_ / fmt::format("kind{}.png", int{kind});
    ASSERT_TRUE(WriteFileAtomically(file, Png(opaque, 1, kind)));
    const TexturePtr picture = Texture::ReadPng(file);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Pixels(), opaque) << "kind " << int{kind};
  }
}

}  // namespace
}  // namespace engine
