#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <span>
#include <string>

#include "kit/model.h"

namespace art {

/// The folder that a subject's files go to. Paths are those the game loads by: "Models/Salon/Faucet", with no
/// extension. Recipes may save from several threads. Saving one path twice, like any failure, throws.
class Output {
 public:
  explicit Output(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// A binary glTF file, and the pictures of its materials.
  void Save(const std::string& path, const Model& model);
  /// An 8-bit RGBA PNG file.
  void Save(const std::string& path, Image image);
  /// A shared texture, under its own path, unless a model has saved it already.
  void Save(const Texture& texture);
  /// A 16-bit WAV file. Samples run from -1 to 1; those of several channels are interleaved.
  void Save(const std::string& path, std::span<const float> samples, int sample_rate, int channels = 1);

 private:
  /// True for the first caller with this name.
  bool Claim(const std::string& name);
  void Write(const std::string& file_name, const std::string& bytes);

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::set<std::string> claimed_;
};

}  // namespace art
