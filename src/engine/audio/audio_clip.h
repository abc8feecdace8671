#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A WAV file of 16-bit samples in one or two channels. The samples stay on disk until somebody can hear them.
class AudioClip {
 public:
  /// Null when the file is missing or is not such a file.
  static std::shared_ptr<AudioClip> Open(const std::filesystem::path& file);
  /// The same by asset path, not cached: use `Load<AudioClip>("Sounds/Kaching")`.
  static std::shared_ptr<AudioClip> FromAsset(std::string_view path);

  /// The file's name without its extension.
  std::string Name() const { return file_.stem().string(); }
  int Channels() const { return channels_; }
  int SampleRate() const { return sample_rate_; }
  /// In seconds.
  float Length() const;
  /// With two channels, left and right alternate.
  std::vector<std::int16_t> ReadSamples() const;

 private:
  std::filesystem::path file_;
  int channels_ = 0;
  int sample_rate_ = 0;
  std::streamoff data_offset_ = 0;
  std::size_t sample_count_ = 0;
};

}  // namespace engine
