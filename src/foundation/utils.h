#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include "foundation/prelude.h"
#include "foundation/text_utils.h"

namespace salon::Utils {

/// Whether a widget lies under a point of the screen; tools then ignore the touch.
bool IsPointerOverUIObject(Vec2 currentPosition);
/// True when the piercing marker's step is switched OFF.
bool PointerEnabled();

/// Height over width.
float DeviceAspectRatio();
/// Whether the screen has the size of one of the two notched phones.
bool IsiPhoneX();
bool IsInternetAvailable();
/// Where an enciphered replacement of the meta table may be put. The game never writes it.
std::filesystem::path GetPathForDownloadMeta();
std::filesystem::path GetPathForDownloadedLanguageFile();

/// The value under `key`, or an empty one.
template <class Key, class Value>
Value GetValue(const std::map<Key, Value>& data, const std::type_identity_t<Key>& key) {
  const auto found = data.find(key);
  return found == data.end() ? Value{} : found->second;
}
/// Adds the entries of `collection` whose keys `source` lacks.
template <class Map>
void AddDictionaryElementInDictionary(Map& source, const Map& collection) {
  source.insert(collection.begin(), collection.end());
}
/// The distinct `options` in their order, then the other numbers below `count`.
std::vector<int> GetOrderedList(int count, const std::vector<int>& options);
/// From `start` up to, but not including, `end`. The caller must leave a candidate.
int RandomNumberExcept(int start, int end, const std::vector<int>& excludedNumbers);

/// Gives every active renderer on and below the node materials of its own.
void CreateMaterialInstances(Ref<Node> node);
/// Visits the node and all below it, active or not, parents first. An empty node is skipped.
void RunOnChildrenRecursive(Ref<Node> node, const std::function<void(Ref<Node>)>& action);

/// The volume inside a closed mesh, in its own space.
float VolumeOfMesh(const Mesh& mesh);
float SignedVolumeOfTriangle(Vec3 p1, Vec3 p2, Vec3 p3);
/// The points, with those of a curve through them in between, about `segmentSize` apart.
std::vector<Vec3> SmoothLine(std::span<const Vec3> inputPoints, float segmentSize);

/// The customer's pose on the level-end screen, counted from 0.
constexpr int GetPoseNo() { return 2; }
void SetPoseNo();

}  // namespace salon::Utils
