/*
 * Reads the headers of a WAV file into an `AudioClip` and leaves the samples for later. `Open`
 * walks the chunks up to "data", noting the format and where the samples lie. `ReadSamples` opens
 * the file anew and relies on those notes.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>
#include <span>
#include <string_view>

#include "engine/assets/resources.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie in memory");

struct ChunkHeader {
  char id[4];
  std::uint32_t size;

  bool Is(std::string_view name) const { return std::string_view(id, sizeof id) == name; }
};

// Filled straight from the file, so the order and sizes of the members must stay as they are: 16
// bytes without gaps.
struct FormatChunk {
  std::uint16_t encoding, channels;
  std::uint32_t sample_rate, bytes_per_second;
  std::uint16_t bytes_per_frame, bits_per_sample;

  bool IsSupported() const {
    constexpr std::uint16_t kPcm = 1;
    return encoding == kPcm && bits_per_sample == 16 && (channels == 1 || channels == 2) && sample_rate > 0;
  }
};

template <class T>
bool Read(std::istream& stream, T& value) {
  return stream.read(reinterpret_cast<char*>(&value), sizeof value).good();
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  ChunkHeader chunk{};
  if (!Read(stream, chunk) || !chunk.Is("RIFF")) return nullptr;
  // Skips the four-byte form type that follows the RIFF header, to reach the first chunk.
  stream.ignore(sizeof chunk.id);

  FormatChunk format{};
  while (Read(stream, chunk)) {
    const std::streamoff start = stream.tellg();
    if (chunk.Is("fmt ")) Read(stream, format);
    if (chunk.Is("data")) {
      // A file cut short is refused here, before its sample count is taken from the header.
      const bool is_whole = static_cast<std::uintmax_t>(start + chunk.size) <= std::filesystem::file_size(file);
      // The format must come before the data; until it is read, it is all zeros and not supported.
      if (!format.IsSupported() || !is_whole) return nullptr;
      auto clip = std::make_shared<AudioClip>();
      clip->file_ = file;
      clip->channels_ = format.channels;
      clip->sample_rate_ = static_cast<int>(format.sample_rate);
      clip->data_offset_ = start;
      // Counts both channels, hence the division in `Length`: 88200 samples in two channels at
      // 44100 a second last one second.
      clip->sample_count_ = chunk.size / sizeof(std::int16_t);
      return clip;
    }
    // Chunks start at even distances: one of 5 bytes starting at 44 is followed by a padding byte,
    // and the next header is at 50. Going from `start` also passes over the rest of a longer
    // format chunk.
    stream.seekg(start + chunk.size + chunk.size % 2);
  }
  return nullptr;
}

float AudioClip::Length() const {
  return static_cast<float>(sample_count_) / static_cast<float>(channels_) / static_cast<float>(sample_rate_);
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
  // Starts as zeros, so if the file can no longer be opened, the result is silence of the same
  // length.
  std::vector<std::int16_t> samples(sample_count_);
  std::ifstream(file_, std::ios::binary)
      .seekg(data_offset_)
      .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(std::span(samples).size_bytes()));
  return samples;
}

std::shared_ptr<AudioClip> AudioClip::FromAsset(std::string_view path) {
  const std::optional<std::filesystem::path> file = FindAssetFile(path, ".wav");
  return file ? Open(*file) : nullptr;
}

}  // namespace engine
