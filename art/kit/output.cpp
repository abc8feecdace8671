/*
 * Encodes models, pictures and sounds in memory and writes them under one folder. Bytes reach the
 * disk through Write, which claims the file name and throws if it was taken. Textures make a claim
 * of their own beforehand, so a picture that several models share is written once without an
 * error.
 */
#include "kit/output.h"

#include <stb/stb_image_write.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "kit/gltf_writer.h"

namespace art {
namespace {

constexpr int kBleedPixels = 4;

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  // The lowest byte goes first: 0x1234 in two bytes becomes 34 12.
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

}  // namespace

void Output::Save(const std::string& path, const Model& model) {
  const auto link_texture = [&](const Texture& texture, const std::string& role) {
    const std::string picture = texture.path.empty() ? path + "_" + role : texture.path;
    // The prefix sets this claim apart from the one that Write makes for the file, which would
    // otherwise fail.
    if (texture.image && Claim("texture " + picture)) Save(picture, *texture.image);
    // Links are relative to the model's own folder: from props/cup, the picture shared/wood
    // becomes ../shared/wood.png.
    return (folder_ / (picture + ".png")).lexically_relative((folder_ / path).parent_path()).generic_string();
  };
  Write(path + ".glb", EncodeGltf(model, link_texture));
}

void Output::Save(const Texture& texture) {
  if (Claim("texture " + texture.path)) Save(texture.path, *texture.image);
}

void Output::Save(const std::string& path, Image image) {
  image.Bleed(kBleedPixels);
  std::vector<glm::u8vec4> pixels;
  // Image rows count upward while PNG starts at the top, so the last row goes first.
  for (int y = image.Height() - 1; y >= 0; --y) {
    // Adding 0.5 makes the cut to whole bytes round to the nearest; 1 gives 255.5 and so 255.
    for (int x = 0; x < image.Width(); ++x) pixels.emplace_back(glm::clamp(image.At(x, y), 0.f, 1.f) * 255.f + 0.5f);
  }
  std::string bytes;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &bytes, image.Width(), image.Height(), 4, pixels.data(), image.Width() * 4)) {
    throw std::runtime_error("could not encode " + path);
  }
  Write(path + ".png", bytes);
}

void Output::Save(const std::string& path, std::span<const float> samples, int sample_rate, int channels) {
  constexpr int kSampleBytes = 2;
  constexpr int kHeaderBytesAfterSize = 36;
  constexpr int kFormatBytes = 16;
  constexpr int kUncompressed = 1;
  if (samples.empty()) throw std::invalid_argument(path + " has no samples");
  const uint32_t data_bytes = samples.size() * kSampleBytes;

  std::string bytes = "RIFF";
  // The size counts all that follows it: 4 bytes of WAVE, 24 of format chunk and 8 of data header
  // make 36, then the samples.
  AppendLittleEndian(bytes, kHeaderBytesAfterSize + data_bytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kUncompressed, 2);
  AppendLittleEndian(bytes, channels, 2);
  AppendLittleEndian(bytes, sample_rate, 4);
  AppendLittleEndian(bytes, sample_rate * channels * kSampleBytes, 4);
  AppendLittleEndian(bytes, channels * kSampleBytes, 2);
  AppendLittleEndian(bytes, kSampleBytes * 8, 2);
  bytes += "data";
  AppendLittleEndian(bytes, data_bytes, 4);
  for (float sample : samples) {
    // Must precede lround, which has no defined result for such values. Nothing has been written
    // yet when this throws.
    if (!std::isfinite(sample)) throw std::invalid_argument("a sample of " + path + " is not finite");
    // Full scale is 32767 both ways; a negative value's two low bytes are its 16-bit form.
    AppendLittleEndian(bytes, std::lround(glm::clamp(sample, -1.f, 1.f) * INT16_MAX), kSampleBytes);
  }
  Write(path + ".wav", bytes);
}

bool Output::Claim(const std::string& name) {
  // Under the lock, looking and marking are one step, so two threads cannot both get a name.
  const std::lock_guard lock(mutex_);
  return claimed_.insert(name).second;
}

void Output::Write(const std::string& file_name, const std::string& bytes) {
  if (!Claim(file_name)) throw std::logic_error(file_name + " is made twice");
  const std::filesystem::path file = folder_ / file_name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings out errors that the stream's destructor would swallow. A name stays
  // claimed after a failed write.
  if (!stream.write(bytes.data(), bytes.size()).flush()) throw std::runtime_error("could not write " + file.string());
}

}  // namespace art
