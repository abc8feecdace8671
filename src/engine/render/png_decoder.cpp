/*
 * Decodes PNG files of one plain kind, 8-bit RGBA without interlacing, whose size the caller
 * already knows. It walks the chunks to check the header and gather the compressed data, inflates
 * that in one go, then undoes each row's filter from the top down, since a row may build on the
 * one above. Whatever does not fit yields nothing rather than a partial picture.
 */
#include "engine/render/png_decoder.h"

#include <libdeflate.h>

#include <array>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kChunkFrame = 12;  ///< Length, type and checksum.
constexpr size_t kHeaderLength = 13;
constexpr int kBytesPerPixel = 4;

// Needs at least four bytes. The step through unsigned char keeps bytes from 0x80 up from turning
// negative.
std::uint32_t BigEndian(std::string_view bytes) {
  const auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// Of the three neighbours, the one nearest to left + up - up_left, without a branch.
int Paeth(int left, int up, int up_left) {
  // With left 10, up 20 and up_left 12 the estimate is 18; the distances are 8, 2 and 6, so up
  // wins. Ties go to left, then up, an order the format fixes.
  const int to_left = std::abs(up - up_left);
  const int to_up = std::abs(left - up_left);
  const int to_up_left = std::abs(left + up - 2 * up_left);
  const int nearer_up = to_up <= to_up_left ? up : up_left;
  return to_left <= to_up && to_left <= to_up_left ? left : nearer_up;
}

/// Undoes one row's filter in place; `up` is the row above, already undone, or zeros.
bool Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* up, size_t length) {
  constexpr size_t b = kBytesPerPixel;
  switch (filter) {
    case 0:
      return true;
    case 1:
      // The first pixel has no left neighbour and stays as it is. Later ones add bytes already
      // undone, so the loop must run forwards.
      for (size_t i = b; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - b]);
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + up[i]);
      return true;
    case 3:
      for (size_t i = 0; i < length; ++i) {
        const int left = i < b ? 0 : row[i - b];
        row[i] = static_cast<std::uint8_t>(row[i] + (left + up[i]) / 2);
      }
      return true;
    case 4: {
      // The channels of one pixel are independent, so they are done side by side.
      std::array<int, b> left{}, up_left{};
      for (size_t i = 0; i < length; i += b) {
        for (size_t c = 0; c < b; ++c) {
          const int value = (row[i + c] + Paeth(left[c], up[i + c], up_left[c])) & 0xff;
          row[i + c] = static_cast<std::uint8_t>(value);
          left[c] = value;
          up_left[c] = up[i + c];
        }
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

std::optional<std::vector<Color32>> DecodePlainPng(std::string_view file, glm::ivec2 size) {
  if (!file.starts_with(kSignature) || size.x <= 0 || size.y <= 0) return std::nullopt;
  std::string deflated;
  bool has_header = false;
  for (size_t at = kSignature.size(); at + kChunkFrame <= file.size();) {
    const size_t length = BigEndian(file.substr(at));
    // The loop condition keeps this subtraction from wrapping, and no sum with the file's own
    // length can overflow.
    if (length > file.size() - at - kChunkFrame) return std::nullopt;
    const std::string_view type = file.substr(at + 4, 4);
    const std::string_view data = file.substr(at + 8, length);
    at += kChunkFrame + length;
    if (type == "IHDR") {
      // Eight bits of red, green, blue and alpha, the one compression and filtering, and no interlacing.
      constexpr std::string_view kPlainKind{"\x08\x06\x00\x00\x00", 5};
      // The length is tested first, so the reads that follow stay within the 13 bytes.
      if (length != kHeaderLength || BigEndian(data) != static_cast<std::uint32_t>(size.x) ||
          BigEndian(data.substr(4)) != static_cast<std::uint32_t>(size.y) || data.substr(8) != kPlainKind) {
        return std::nullopt;
      }
      has_header = true;
    } else if (type == "IDAT") {
      // The chunks are pieces of a single zlib stream and can only be inflated together.
      deflated += data;
    } else if (type == "IEND") {
      break;
    }
  }
  if (!has_header) return std::nullopt;

  const size_t row_length = static_cast<size_t>(size.x) * kBytesPerPixel;
  // Each row is led by its filter byte: 2 x 3 pixels take (8 + 1) * 3 = 27 bytes.
  std::vector<std::uint8_t> rows((row_length + 1) * size.y);
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompressor{
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
  // With null for the actual size, libdeflate succeeds only if the output fills `rows` exactly.
  if (!decompressor || libdeflate_zlib_decompress(decompressor.get(), deflated.data(), deflated.size(), rows.data(),
                                                  rows.size(), nullptr) != LIBDEFLATE_SUCCESS) {
    return std::nullopt;
  }

  std::vector<Color32> pixels(static_cast<size_t>(size.x) * size.y);
  const std::vector<std::uint8_t> zeros(row_length);
  const std::uint8_t* up = zeros.data();
  for (int y = 0; y < size.y; ++y) {
    std::uint8_t* row = rows.data() + y * (row_length + 1);
    if (!Unfilter(row[0], row + 1, up, row_length)) return std::nullopt;
    up = row + 1;
    // The file starts with the top row, the result with the bottom one: of 3 rows, row 0 goes to
    // 2. The copy relies on Color32 being four bytes in the order red, green, blue, alpha.
    std::memcpy(&pixels[static_cast<size_t>(size.y - 1 - y) * size.x], row + 1, row_length);
  }
  return pixels;
}

}  // namespace engine
