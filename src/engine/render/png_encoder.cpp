#include "engine/render/png_encoder.h"

#include <zlib.h>

#include <future>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Each strip is compressed by a thread of its own.
constexpr size_t kStrips = 8;

struct Strip {
  std::string deflated;
  uLong checksum = 0;  ///< These two are of the bytes before compression.
  size_t length = 0;
};

std::string BigEndian(size_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

std::string Chunk(const char* type, const std::string& data) {
  const std::string body = type + data;
  return BigEndian(data.size()) + body +
         BigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

/// Top row first, and each pixel as its difference from the one to its left. The rows are filtered and compressed one
/// at a time, so that neither the filtered strip nor room for all of it compressed is held at once. All strips but the
/// last end on a whole byte without ending the stream, so that they can be joined.
Strip Compress(std::span<const Color32> pixels, size_t width, bool is_last) {
  constexpr int kWindowWithoutHeader = -MAX_WBITS;
  constexpr Bytef kSubtractLeft = 1;
  constexpr size_t kOutputStep = 64 * 1024;
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kWindowWithoutHeader, MAX_MEM_LEVEL, Z_RLE) != Z_OK) {
    throw Fault("There is no memory to compress a picture");
  }
  Strip strip{.checksum = adler32_z(0, nullptr, 0)};
  std::vector<Bytef> row(width * sizeof(Color32) + 1);
  std::vector<Bytef> output(kOutputStep);
  // Until the input is taken and the output has room left over, which means that all of it is out.
  const auto pour = [&](int flush) {
    int status = Z_OK;
    do {
      stream.next_out = output.data();
      stream.avail_out = static_cast<uInt>(output.size());
      status = deflate(&stream, flush);
      strip.deflated.append(reinterpret_cast<const char*>(output.data()), output.size() - stream.avail_out);
    } while (stream.avail_out == 0 && status != Z_STREAM_END);
  };
  for (size_t end = pixels.size(); end > 0; end -= width) {
    auto next = row.begin();
    *next++ = kSubtractLeft;
    Color32 left;
    for (const Color32 pixel : pixels.subspan(end - width, width)) {
      for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
        *next++ = static_cast<Bytef>(pixel.*channel - left.*channel);
      }
      left = pixel;
    }
    strip.checksum = adler32_z(strip.checksum, row.data(), row.size());
    strip.length += row.size();
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    pour(Z_NO_FLUSH);
  }
  pour(is_last ? Z_FINISH : Z_SYNC_FLUSH);
  deflateEnd(&stream);
  return strip;
}

}  // namespace

std::string EncodePng(std::span<const Color32> pixels, int width) {
  const size_t height = pixels.size() / width;
  const size_t strip_pixels = (height + kStrips - 1) / kStrips * width;
  std::vector<std::future<Strip>> strips;
  while (!pixels.empty()) {
    const std::span<const Color32> top = pixels.last(std::min(strip_pixels, pixels.size()));
    pixels = pixels.first(pixels.size() - top.size());
    strips.push_back(std::async(std::launch::async, Compress, top, width, pixels.empty()));
  }

  constexpr const char* kZlibHeader = "\x78\x01";
  std::string stream = kZlibHeader;
  uLong checksum = 1;
  for (std::future<Strip>& pending : strips) {
    const Strip strip = pending.get();
    stream += strip.deflated;
    checksum = adler32_combine(checksum, strip.checksum, static_cast<z_off_t>(strip.length));
  }

  const std::string eight_bit_rgba{8, 6, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + eight_bit_rgba) +
         Chunk("IDAT", stream + BigEndian(checksum)) + Chunk("IEND", "");
}

}  // namespace engine
