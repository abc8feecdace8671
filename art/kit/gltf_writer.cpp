/*
 * Writes a model as a binary glTF file held in a string. The encoder walks the node tree and adds
 * meshes and materials as it meets them, then adds the skin and the clips, which look nodes up by
 * name and so need the tree finished. Numbers go into one shared buffer and are reached through
 * accessors. Geometry is mirrored in x to suit glTF's right-handed space, which must be done alike
 * for points, turns, matrices and triangle order. Input that breaks a rule checked on the way
 * throws and no file results.
 */
#include "kit/gltf_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

using tinygltf::Value;

constexpr int kVertexData = TINYGLTF_TARGET_ARRAY_BUFFER;
// Data that is neither vertices nor indices has no target to declare.
constexpr int kOtherData = 0;
// Indexed by the value of Shading, so the order must follow that enum.
constexpr const char* kShadingNames[] = {"standard", "skin", "hair", "cloth", "eye", "metal", "gem", "glass", "unlit"};

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::invalid_argument(complaint);
}

Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
Vec3 MirroredNormal(Vec3 normal) { return Mirrored(Direction(normal)); }
// Mirroring x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71). glTF requires unit length.
Vec4 MirroredRotation(Quat turn) { return glm::normalize(Vec4(turn.x, -turn.y, -turn.z, turn.w)); }
// glTF's colour factors and vertex colours are linear; alpha passes through unconverted.
Vec4 Linear(Color color) { return glm::convertSRGBToLinear(glm::clamp(color, 0.f, 1.f)); }

template <int N>
std::vector<double> Numbers(glm::vec<N, float> vector) {
  return {&vector.x, &vector.x + N};
}

template <class Range, class Function>
auto Map(const Range& range, Function function) {
  std::vector<decltype(function(*range.begin()))> mapped;
  mapped.reserve(std::size(range));
  for (const auto& item : range) mapped.push_back(function(item));
  return mapped;
}

class Encoder {
 public:
  Encoder(const Model& model, const TextureLinker& link_texture) : model_(model), link_texture_(link_texture) {}

  std::string Encode() {
    file_.asset.version = "2.0";
    file_.asset.generator = "Salon workshop";
    file_.defaultScene = 0;
    file_.scenes.emplace_back().nodes = AddChildren(model_.root);
    Require(!file_.nodes.empty(), "the model is empty");
    // Nodes without a skin hold -1, so this counts the ones AddChildren marked as weighted.
    if (std::ranges::count(file_.nodes, 0, &tinygltf::Node::skin) > 0) AddSkin();
    for (const Clip& clip : model_.clips) AddClip(clip);

    tinygltf::TinyGLTF writer;
    // Images are written as links to the uris from the texture linker, so there is no image data
    // to write.
    writer.SetImageWriter(nullptr, nullptr);
    std::ostringstream bytes;
    // The last two arguments choose compact, binary output.
    Require(writer.WriteGltfSceneToStream(&file_, bytes, false, true), "the model could not be encoded");
    return bytes.str();
  }

 private:
  template <class T>
  int AddAccessor(const std::vector<T>& values, int type, int component, int target) {
    if (file_.buffers.empty()) file_.buffers.emplace_back();
    std::vector<unsigned char>& data = file_.buffers[0].data;
    tinygltf::BufferView& view = file_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = file_.accessors.emplace_back();
    accessor.bufferView = file_.bufferViews.size() - 1;
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType = component;
    return file_.accessors.size() - 1;
  }

  template <int N>
  int AddVectors(const std::vector<glm::vec<N, float>>& values, int target = kVertexData) {
    // tinygltf's codes for vectors of 2 to 4 equal their size, but the scalar code does not.
    const int index = AddAccessor(values, N == 1 ? TINYGLTF_TYPE_SCALAR : N, TINYGLTF_COMPONENT_TYPE_FLOAT, target);
    // An empty list throws here, as it has no bounds.
    auto low = values.at(0), high = low;
    for (const auto& value : values) {
      // A single infinite or NaN component spoils the dot product, so one test covers them all.
      // Finite numbers too large to be squared are refused as well.
      Require(std::isfinite(glm::dot(value, value)), "a number of " + subject_ + " is not finite");
      low = glm::min(low, value);
      high = glm::max(high, value);
    }
    file_.accessors[index].minValues = Numbers(low);
    file_.accessors[index].maxValues = Numbers(high);
    return index;
  }

  int AddTexture(const Texture& texture, const std::string& role) {
    // -1 is tinygltf's mark for no texture.
    if (!texture) return -1;
    file_.images.emplace_back().uri = link_texture_(texture, role);
    file_.textures.emplace_back().source = file_.images.size() - 1;
    return file_.textures.size() - 1;
  }

  int MaterialIndex(const std::string& name) {
    const Material& material = model_.MaterialNamed(name);
    // Each material is written on first use and found by name afterwards, so parts and meshes
    // share it.
    const auto known = std::ranges::find(file_.materials, material.name, &tinygltf::Material::name);
    if (known != file_.materials.end()) return known - file_.materials.begin();

    tinygltf::Material& out = file_.materials.emplace_back();
    out.name = material.name;
    out.pbrMetallicRoughness.baseColorFactor = Numbers(Linear(material.color));
    out.pbrMetallicRoughness.baseColorTexture.index = AddTexture(material.texture, material.name);
    out.pbrMetallicRoughness.metallicFactor = material.shading == Shading::Metal;
    out.pbrMetallicRoughness.roughnessFactor = material.roughness;
    out.occlusionTexture.index = AddTexture(material.occlusion, material.name + "Occlusion");
    out.emissiveFactor = Numbers(Vec3(Linear(material.emissive)));
    // Blending takes precedence over a cutout.
    out.alphaMode = material.Blends() ? "BLEND" : material.alpha == Alpha::Cutout ? "MASK" : "OPAQUE";
    out.doubleSided = material.double_sided;
    const std::string shading = kShadingNames[static_cast<int>(material.shading)];
    // glTF has no field for the shading kind, so it travels as extra data.
    out.extras = Value(Value::Object{{"shading", Value(shading)}});
    return file_.materials.size() - 1;
  }

  std::map<std::string, int> AddVertices(const Mesh& mesh) {
    const auto per_vertex = [&](const auto& values) -> const auto& {
      Require(values.size() == mesh.VertexCount(), "the vertex lists of " + subject_ + " differ in length");
      return values;
    };
    std::map<std::string, int> attributes{
        {"POSITION", AddVectors(Map(mesh.positions, Mirrored))},
        {"NORMAL", AddVectors(Map(per_vertex(mesh.normals), MirroredNormal))},
        {"TEXCOORD_0", AddVectors(Map(per_vertex(mesh.uvs), [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); }))}};
    if (!mesh.colors.empty()) attributes["COLOR_0"] = AddVectors(Map(per_vertex(mesh.colors), Linear));
    if (mesh.weights.empty()) return attributes;

    const auto bones = Map(per_vertex(mesh.weights), [&](BoneWeights influence) {
      for (int i = 0; i < 4; ++i) {
        // glTF wants joint 0 where the weight is 0. Clearing it first also keeps a leftover bone
        // number in an unused place from being refused below.
        if (influence.weights[i] == 0) influence.bones[i] = 0;
        Require(influence.bones[i] < model_.bones.size(), subject_ + " is weighted to a bone that is not listed");
      }
      return influence.bones;
    });
    attributes["JOINTS_0"] =
        AddAccessor(bones, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, kVertexData);
    attributes["WEIGHTS_0"] = AddVectors(Map(mesh.weights, [](const BoneWeights& influence) {
      // Scales the weights to sum to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A vertex with
      // no weight at all gives 0 / 0, which AddVectors refuses.
      return influence.weights / glm::dot(influence.weights, Vec4(1));
    }));
    return attributes;
  }

  int AddMesh(const std::string& name, const Mesh& mesh) {
    // Set before anything is added, since the complaints of the helpers name it.
    subject_ = name;
    Require(mesh.TriangleCount() > 0, name + " has no triangles");
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    // Vertices and shapes are written once; the primitives made below share them and differ only
    // in indices and material.
    primitive.attributes = AddVertices(mesh);
    Value::Array shape_names;
    for (const BlendShape& shape : mesh.shapes) {
      Require(shape.position_offsets.size() == mesh.VertexCount(), "shape " + shape.name + " does not fit " + name);
      auto& target = primitive.targets.emplace_back();
      // Offsets are mirrored but not normalized, as their length matters.
      target["POSITION"] = AddVectors(Map(shape.position_offsets, Mirrored));
      if (!shape.normal_offsets.empty()) target["NORMAL"] = AddVectors(Map(shape.normal_offsets, Mirrored));
      shape_names.emplace_back(shape.name);
    }

    tinygltf::Mesh out;
    out.name = name;
    if (!shape_names.empty()) out.extras = Value(Value::Object{{"targetNames", Value(shape_names)}});
    for (const SubMesh& part : mesh.sub_meshes) {
      if (part.indices.empty()) continue;
      std::vector<uint32_t> indices = part.indices;
      Require(std::ranges::max(indices) < mesh.VertexCount(), "a triangle of " + name + " has no vertex");
      // Mirroring turns triangles inside out, so (0, 1, 2) is written as (0, 2, 1). This works on
      // a copy, which leaves the model unchanged.
      for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
      primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                      TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      primitive.material = MaterialIndex(part.material);
      out.primitives.push_back(primitive);
    }
    file_.meshes.push_back(std::move(out));
    return file_.meshes.size() - 1;
  }

  std::vector<int> AddChildren(const Node& parent) {
    return Map(parent.children, [&](const Node& node) {
      const int index = file_.nodes.size();
      tinygltf::Node& out = file_.nodes.emplace_back();
      out.name = node.name;
      out.translation = Numbers(Mirrored(node.position));
      out.rotation = Numbers(MirroredRotation(node.rotation));
      out.scale = Numbers(node.scale);
      if (node.mesh.VertexCount() > 0) out.mesh = AddMesh(node.name, node.mesh);
      // There is a single skin, number 0, which AddSkin creates once the tree is done.
      if (!node.mesh.weights.empty()) out.skin = 0;
      // Adding children can move the node list and leave `out` dangling, so they are gathered
      // first and stored through the index.
      const std::vector<int> children = AddChildren(node);
      file_.nodes[index].children = children;
      return index;
    });
  }

  int NodeIndex(const std::string& name) const {
    // Finds the first node of that name, so bones and animated nodes need names of their own.
    const auto found = std::ranges::find(file_.nodes, name, &tinygltf::Node::name);
    Require(found != file_.nodes.end(), "no node is named " + name);
    return found - file_.nodes.begin();
  }

  void AddSkin() {
    tinygltf::Skin& skin = file_.skins.emplace_back();
    // Joints keep the order of the model's bones, so the bone numbers in the vertices need no
    // translation.
    skin.joints = Map(model_.bones, [&](const std::string& bone) { return NodeIndex(bone); });
    const auto placements = model_.Placements();
    Mat4 mirror(1);
    mirror[0][0] = -1;
    const auto inverses = Map(model_.bones, [&](const std::string& bone) {
      // The mirror is its own inverse, so putting it on both sides gives the inverse of the
      // mirrored placement.
      Mat4 inverse = mirror * glm::inverse(placements.at(bone)) * mirror;
      // glTF needs exactly 1 here, and rounding in the inverse can miss it.
      inverse[3][3] = 1;
      return inverse;
    });
    skin.inverseBindMatrices = AddAccessor(inverses, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT, kOtherData);
  }

  template <class T, class Convert>
  void AddChannel(const std::string& node, const char* property, const Keys<T>& keys, Convert convert) {
    if (keys.empty()) return;
    // Channels go to the newest animation, so AddClip must add its own before calling this.
    tinygltf::Animation& animation = file_.animations.back();
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    channel.target_node = NodeIndex(node);
    channel.target_path = property;
    channel.sampler = animation.samplers.size();
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    // Times are stored as vectors of one so that AddVectors also records their range, which glTF
    // requires.
    sampler.input = AddVectors(Map(keys, [](const auto& key) { return glm::vec<1, float>(key.first); }), kOtherData);
    sampler.output = AddVectors(Map(keys, [&](const auto& key) { return convert(key.second); }), kOtherData);
  }

  void AddClip(const Clip& clip) {
    subject_ = "clip " + clip.name;
    tinygltf::Animation& animation = file_.animations.emplace_back();
    animation.name = clip.name;
    // Looping and events have no place in glTF's animations, so they are kept as extra data.
    Value::Object extras{{"loop", Value(clip.loop)}};
    Value::Array events;
    for (const auto& [time, name] : clip.events) {
      events.emplace_back(Value::Object{{"time", Value(static_cast<double>(time))}, {"name", Value(name)}});
    }
    if (!events.empty()) extras["events"] = Value(events);
    animation.extras = Value(extras);
    for (const auto& [node, track] : clip.tracks) {
      AddChannel(node, "translation", track.positions, Mirrored);
      AddChannel(node, "rotation", track.rotations, MirroredRotation);
      AddChannel(node, "scale", track.scales, [](Vec3 scale) { return scale; });
    }
    // glTF does not allow an animation without channels; tracks whose key lists are empty add
    // none.
    Require(!animation.channels.empty(), subject_ + " moves nothing");
  }

  const Model& model_;
  const TextureLinker& link_texture_;
  tinygltf::Model file_;
  /// What is being written, for complaints.
  std::string subject_;
};

}  // namespace

std::string EncodeGltf(const Model& model, const TextureLinker& link_texture) {
  return Encoder(model, link_texture).Encode();
}

}  // namespace art
