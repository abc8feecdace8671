// glTF is right-handed, with v = 0 at a picture's top and linear colours. Reading mirrors x, reverses the winding,
// flips v and converts the colours to sRGB.

#include <tiny_gltf.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <future>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <mutex>
#include <numeric>
#include <ranges>

#include "engine/assets/model.h"
#include "engine/assets/model_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/run_global.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// A material picks one by the "shading" entry of its extras; a name that is not listed here leaves
// it Standard.
constexpr std::pair<std::string_view, Shading> kShadings[] = {
    {"skin", Shading::Skin},   {"hair", Shading::Hair}, {"cloth", Shading::Cloth}, {"eye", Shading::Eye},
    {"metal", Shading::Metal}, {"gem", Shading::Gem},   {"glass", Shading::Glass}, {"unlit", Shading::Unlit}};

Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
// Mirroring x flips the axis in x and reverses the sense of the angle, which together keep x and w
// and negate y and z. A quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707);
// a turn about x stays as it is.
Vec4 MirroredRotation(Vec4 turn) { return {turn.x, -turn.y, -turn.z, turn.w}; }
Color ToSrgb(Vec4 linear) { return glm::convertLinearToSRGB(linear); }

// The parser leaves omitted lists empty, so `vector` brings the defaults. It also fills what a
// shorter list lacks: an emissive factor has three numbers and takes its alpha from kBlack.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 vector) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) vector[i] = static_cast<float>(numbers[i]);
  return vector;
}

/// Null when `object` has no such member, or is no object.
const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& key) {
  // Static, because a reference to it is returned. Reads on it yield an empty string, false, 0 or
  // no elements, so callers need not ask first whether an entry exists.
  static const tinygltf::Value kNothing;
  return object.Has(key) ? object.Get(key) : kNothing;
}

template <class Number>
float ReadNumber(const unsigned char* bytes, bool normalized) {
  // Copied, as the bytes need not be aligned for Number. Normalized integers are scaled to between
  // 0 and 1: a byte of 51 gives 51 / 255 = 0.2.
  Number number;
  std::memcpy(&number, bytes, sizeof number);
  return static_cast<float>(number) / (normalized ? static_cast<float>(std::numeric_limits<Number>::max()) : 1.0f);
}

// Turns a parsed file into a Model in two steps. The constructor makes the parts, meshes and
// clips; Finish then adds the materials, whose textures come through LoadTexture, on the thread
// that wants the model.
class Reader {
 public:
  /// Reads all but the materials, which any thread may do.
  Reader(tinygltf::Model file, std::string path) : file_(std::move(file)), model_{.path = std::move(path)} {
    // -1 marks a node that the scene does not reach; such a node gives no part and its mesh is
    // skipped.
    part_of_node_.assign(file_.nodes.size(), -1);
    for (const int node : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) ReadNode(node, -1);
    // Only after all nodes of the scene have their parts, since a skin may name joints that come
    // later in the tree.
    for (size_t node = 0; node < file_.nodes.size(); ++node) {
      if (part_of_node_[node] >= 0 && file_.nodes[node].mesh >= 0) {
        ReadMeshOf(file_.nodes[node], model_.parts[part_of_node_[node]]);
      }
    }
    for (const tinygltf::Animation& animation : file_.animations) model_.clips.push_back(ReadClip(animation));
    // Everything that needs the raw bytes has been read, so a Reader that waits for Finish does
    // not hold them.
    file_.buffers.clear();
  }

  std::shared_ptr<Model> Finish() && {
    for (const tinygltf::Material& material : file_.materials) model_.materials.push_back(ReadMaterial(material));
    for (size_t node = 0; node < file_.nodes.size(); ++node) {
      if (part_of_node_[node] < 0 || file_.nodes[node].mesh < 0) continue;
      // One entry for each primitive, in the order in which ReadMeshOf added the submeshes.
      for (const tinygltf::Primitive& primitive : file_.meshes[file_.nodes[node].mesh].primitives) {
        model_.parts[part_of_node_[node]].materials.push_back(
            primitive.material < 0 ? Material::Create("") : model_.materials.at(primitive.material));
      }
    }
    return std::make_shared<Model>(std::move(model_));
  }

 private:
  /// All components of all elements. Floats hold every index that a mesh of ours can have.
  std::vector<float> Numbers(int index) const {
    const tinygltf::Accessor& accessor = file_.accessors.at(index);
    if (accessor.sparse.isSparse) throw Fault("sparse accessors are not read");
    const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    // An accessor without a view means zeros. A count of 0 has to leave here too, or count - 1
    // below would wrap around.
    if (accessor.bufferView < 0 || accessor.count == 0) return std::vector<float>(accessor.count * width);

    const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = file_.buffers.at(view.buffer).data;
    const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const size_t stride = view.byteStride > 0 ? view.byteStride : width * size;
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs its own bytes but not a whole stride: 10 elements of 12 bytes at a
    // stride of 32 end at 9 * 32 + 12 = 300. Start and count are compared on their own first, so
    // that huge ones do not reach the product.
    if (std::max(start, accessor.count) > buffer.size() ||
        start + (accessor.count - 1) * stride + width * size > buffer.size()) {
      throw Fault("an accessor reaches beyond its buffer");
    }

    std::vector<float> numbers(accessor.count * width);
    const auto fill = [&](auto read) {
      for (size_t element = 0; element < accessor.count; ++element) {
        for (size_t i = 0; i < width; ++i) {
          numbers[element * width + i] = read(&buffer[start + element * stride + i * size], accessor.normalized);
        }
      }
    };
    switch (accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        // Not scaled, as dividing by the largest float would flatten the values to almost 0.
        fill([](const unsigned char* bytes, bool) { return ReadNumber<float>(bytes, false); });
        break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        fill(ReadNumber<std::uint32_t>);
        break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        fill(ReadNumber<std::uint16_t>);
        break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        fill(ReadNumber<std::uint8_t>);
        break;
      default:
        throw Fault("an accessor has a component type that is not read");
    }
    return numbers;
  }

  /// Components that the accessor lacks are 1.
  std::vector<Vec4> Vectors(int index) const {
    const std::vector<float> numbers = Numbers(index);
    const size_t width = tinygltf::GetNumComponentsInType(file_.accessors[index].type);
    std::vector<Vec4> vectors(numbers.size() / width, Vec4(1.0f));
    for (size_t element = 0; element < vectors.size(); ++element) {
      std::copy_n(&numbers[element * width], std::min<size_t>(width, 4), glm::value_ptr(vectors[element]));
    }
    return vectors;
  }

  /// One value for each of `count` vertices; `absent` where the primitive lacks the attribute.
  std::vector<Vec4> Attribute(const std::map<std::string, int>& attributes, const std::string& name, size_t count,
                              Vec4 absent = Vec4(0.0f)) const {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::vector<Vec4>(count, absent);
    std::vector<Vec4> values = Vectors(found->second);
    // The vertex lists run in parallel, so one that is shorter or longer would shift all that
    // follows.
    if (values.size() != count) throw Fault(name + " does not fit the vertices");
    return values;
  }

  TexturePtr ReadTexture(int index) const {
    if (index < 0) return nullptr;
    const std::string& uri = file_.images.at(file_.textures.at(index).source).uri;
    // Pictures are named relative to the model and asked for without their extension:
    // "../Shared/skin.png" in "Models/Hero/body" becomes "Models/Shared/skin".
    const std::filesystem::path path = (std::filesystem::path(model_.path).parent_path() / uri).lexically_normal();
    TexturePtr texture = LoadTexture((path.parent_path() / path.stem()).string());
    if (!texture) throw Fault(fmt::format("its picture \"{}\" is missing", uri));
    return texture;
  }

  MaterialPtr ReadMaterial(const tinygltf::Material& source) const {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    Shading shading = Shading::Standard;
    for (const auto& [name, named_shading] : kShadings) {
      if (Member(source.extras, "shading").Get<std::string>() == name) shading = named_shading;
    }
    MaterialPtr material = Material::Create(source.name, shading, ToSrgb(ToVector(surface.baseColorFactor, kWhite)));
    // glTF gives roughness where the material wants smoothness: 0.3 becomes 0.7. An alpha mode
    // other than BLEND and MASK counts as opaque.
    material->SetTexture(ReadTexture(surface.baseColorTexture.index))
        .SetTexture("_OcclusionMap", ReadTexture(source.occlusionTexture.index))
        .SetFloat("_Smoothness", 1.0f - static_cast<float>(surface.roughnessFactor))
        .SetFloat("_Metallic", static_cast<float>(surface.metallicFactor))
        .SetColor("_EmissionColor", ToSrgb(ToVector(source.emissiveFactor, kBlack)))
        .SetFloat("_AlphaCutoff", static_cast<float>(source.alphaCutoff))
        .SetBlend(source.alphaMode == "BLEND"  ? Blend::Alpha
                  : source.alphaMode == "MASK" ? Blend::Cutout
                                               : Blend::Opaque)
        .SetDoubleSided(source.doubleSided);
    return material;
  }

  // Appends a part before its children, so a parent's index is lower than theirs; -1 as the parent
  // marks a root.
  void ReadNode(int index, int parent) {
    // This also ends the recursion on a node that is its own descendant.
    if (part_of_node_.at(index) >= 0) throw Fault("a node has two parents");
    const tinygltf::Node& node = file_.nodes[index];
    if (!node.matrix.empty()) throw Fault("a node is placed by a matrix, not by translation, rotation and scale");
    const Vec4 turn = MirroredRotation(ToVector(node.rotation, {0.0f, 0.0f, 0.0f, 1.0f}));
    part_of_node_[index] = static_cast<int>(model_.parts.size());
    model_.parts.push_back({.name = node.name,
                            .parent = parent,
                            .position = Mirrored(ToVector(node.translation, Vec4(0.0f))),
                            .rotation = Quat(turn.w, turn.x, turn.y, turn.z),
                            .scale = ToVector(node.scale, Vec4(1.0f))});
    for (const int child : node.children) ReadNode(child, part_of_node_[index]);
  }

  /// The vertices of a mesh, gathered from its primitives.
  struct Vertices {
    /// Grown one by one, the lists would keep up to as much again unused.
    void Reserve(size_t count, bool colored, bool skinned) {
      positions.reserve(count);
      normals.reserve(count);
      uvs.reserve(count);
      if (colored) colors.reserve(count);
      if (skinned) influences.reserve(count);
    }

    // Parallel lists, except that colors stays empty while no primitive has any, and influences
    // while the node has no skin. The offsets in shapes name their vertex instead.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<BlendShape> shapes;
    std::vector<Skin::Influence> influences;
  };

  void AppendVertices(const tinygltf::Primitive& primitive, bool skinned, Vertices& vertices) const {
    const std::map<std::string, int>& attributes = primitive.attributes;
    // Where this primitive's vertices begin. Its indices and blend shape offsets count from 0 and
    // are moved up by this much.
    const size_t first = vertices.positions.size();
    const std::vector<Vec4> positions = Vectors(attributes.at("POSITION"));
    const size_t count = positions.size();
    vertices.Reserve(first + count, attributes.contains("COLOR_0"), skinned);
    for (const Vec4& position : positions) vertices.positions.push_back(Mirrored(position));
    for (const Vec4& normal : Attribute(attributes, "NORMAL", count)) vertices.normals.push_back(Mirrored(normal));
    for (const Vec4& uv : Attribute(attributes, "TEXCOORD_0", count)) vertices.uvs.emplace_back(uv.x, 1.0f - uv.y);
    if (attributes.contains("COLOR_0")) {
      // Earlier primitives without colours get white, so that the list catches up before this
      // one's colours follow.
      vertices.colors.resize(first, ToColor32(kWhite));
      for (const Vec4& color : Attribute(attributes, "COLOR_0", count))
        vertices.colors.push_back(ToColor32(ToSrgb(color)));
    }

    if (skinned) {
      const std::vector<Vec4> weights = Attribute(attributes, "WEIGHTS_0", count);
      const std::vector<Vec4> joints = Attribute(attributes, "JOINTS_0", count);
      for (size_t i = 0; i < count; ++i) {
        // Joint numbers count within the skin, so they index the bones and bind poses that
        // ReadSkin lists in the same order.
        const glm::u16vec4 bones(joints[i]);
        vertices.influences.push_back({{bones.x, bones.y, bones.z, bones.w}, weights[i]});
      }
    }

    // A shape is one target number across all primitives, so the primitive with the most targets
    // decides how many there are.
    vertices.shapes.resize(std::max(vertices.shapes.size(), primitive.targets.size()));
    for (size_t shape = 0; shape < primitive.targets.size(); ++shape) {
      const std::vector<Vec4> moves = Attribute(primitive.targets[shape], "POSITION", count);
      const std::vector<Vec4> turns = Attribute(primitive.targets[shape], "NORMAL", count);
      // Vertices that a shape leaves alone are not stored: if a blink moves 200 of 5000, its list
      // has 200 offsets.
      const auto moves_vertex = [&](size_t i) { return Vec3(moves[i]) != Vec3(0.0f) || Vec3(turns[i]) != Vec3(0.0f); };
      // Sized once, so that the many shapes of a head leave no trail of outgrown lists in the heap.
      std::vector<BlendShape::Offset>& offsets = vertices.shapes[shape].offsets;
      offsets.reserve(offsets.size() + std::ranges::count_if(std::views::iota(size_t{0}, count), moves_vertex));
      for (size_t i = 0; i < count; ++i) {
        if (!moves_vertex(i)) continue;
        offsets.push_back({static_cast<std::uint32_t>(first + i), Mirrored(moves[i]), Mirrored(turns[i])});
      }
    }
  }

  std::vector<int> ReadTriangles(const tinygltf::Primitive& primitive, int first_vertex) const {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0)
      throw Fault("a mesh is not indexed triangles");
    const auto vertex_count = static_cast<float>(file_.accessors.at(primitive.attributes.at("POSITION")).count);
    std::vector<int> triangles;
    for (const float index : Numbers(primitive.indices)) {
      // Checked against this primitive's own vertices, before the shift by first_vertex. Written
      // as a negation so that NaN fails too.
      if (!(index >= 0.0f && index < vertex_count)) throw Fault("a triangle has no vertex");
      triangles.push_back(first_vertex + static_cast<int>(index));
    }
    // The mirror turned the triangles inside out; (0, 1, 2) becomes (0, 2, 1) so that they face
    // outwards again.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    return triangles;
  }

  // Gathers the primitives into one vertex list and gives each its own submesh. A mesh that two
  // nodes use is built once for each of them, as the skin belongs to the node.
  void ReadMeshOf(const tinygltf::Node& node, Model::Part& part) const {
    const tinygltf::Mesh& source = file_.meshes.at(node.mesh);
    const MeshPtr mesh = part.mesh = Mesh::Create();
    mesh->name = source.name;
    Vertices vertices;
    std::map<std::map<std::string, int>, int> first_vertices;  // Primitives with the same accessors share vertices.
    for (const tinygltf::Primitive& primitive : source.primitives) {
      // The value is where the vertices begin. If the attributes are known already, emplace leaves
      // the map alone and hands back the earlier start.
      const auto [first, is_new] = first_vertices.emplace(primitive.attributes, vertices.positions.size());
      if (is_new) AppendVertices(primitive, node.skin >= 0, vertices);
      mesh->AddSubMesh(ReadTriangles(primitive, first->second));
    }

    const tinygltf::Value& names = Member(source.extras, "targetNames");
    for (size_t shape = 0; shape < std::min(names.ArrayLen(), vertices.shapes.size()); ++shape) {
      vertices.shapes[shape].name = names.Get(static_cast<int>(shape)).Get<std::string>();
    }
    // The counterpart of the filling in AppendVertices, for uncoloured primitives that come after
    // the last coloured one.
    if (!vertices.colors.empty()) vertices.colors.resize(vertices.positions.size(), ToColor32(kWhite));
    mesh->SetPositions(std::move(vertices.positions));
    mesh->SetNormals(std::move(vertices.normals));
    mesh->SetUvs(std::move(vertices.uvs));
    mesh->SetColors(std::move(vertices.colors));
    mesh->SetBlendShapes(std::move(vertices.shapes));
    // Needs the positions and triangles, which are set by now. The first primitive speaks for all.
    if (!source.primitives.at(0).attributes.contains("NORMAL")) mesh->RecalculateNormals();
    if (node.skin >= 0) ReadSkin(file_.skins.at(node.skin), std::move(vertices.influences), part);
  }

  void ReadSkin(const tinygltf::Skin& source, std::vector<Skin::Influence> influences, Model::Part& part) const {
    const std::vector<float> numbers = Numbers(source.inverseBindMatrices);
    if (numbers.size() < source.joints.size() * 16) throw Fault("a skin lacks bind matrices");
    const Mat4 mirror = Compose(Vec3(0.0f), kNoRotation, Mirrored(Vec3(1.0f)));
    Skin skin{.influences = std::move(influences)};
    for (size_t joint = 0; joint < source.joints.size(); ++joint) {
      // The mirror is its own inverse, so with it on both sides the matrix does the same in
      // mirrored space: a shift by (2, 0, 0) becomes one by (-2, 0, 0).
      skin.bind_poses.push_back(mirror * glm::make_mat4(&numbers[joint * 16]) * mirror);
      part.bones.push_back(part_of_node_.at(source.joints[joint]));
      if (part.bones.back() < 0) throw Fault("a bone is not in the scene");
    }
    part.mesh->SetSkin(std::move(skin));
  }

  std::shared_ptr<const Clip> ReadClip(const tinygltf::Animation& animation) const {
    Clip clip{.name = animation.name, .loop = Member(animation.extras, "loop").Get<bool>()};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      if (channel.target_path == "weights") continue;  // Faces are driven by code.
      const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
      Track track{.node = file_.nodes.at(channel.target_node).name,
                  .property = channel.target_path == "translation" ? Track::Property::Position
                              : channel.target_path == "rotation"  ? Track::Property::Rotation
                                                                   : Track::Property::Scale,
                  .times = Numbers(sampler.input),
                  .values = Vectors(sampler.output)};
      // A cubic spline stores three values for each key, so the counts differ and it is refused
      // here.
      if (track.times.empty() || track.times.size() != track.values.size()) throw Fault("a clip's keys are not linear");
      for (Vec4& value : track.values) {
        if (track.property == Track::Property::Position) value.x = -value.x;
        // Vectors filled the missing w with 1; 0 matches the rest values that the animator reads
        // for positions and scales.
        value = track.property == Track::Property::Rotation ? MirroredRotation(value) : Vec4(Vec3(value), 0.0f);
      }
      clip.seconds = std::max(clip.seconds, track.times.back());
      clip.tracks.push_back(std::move(track));
    }
    const tinygltf::Value& events = Member(animation.extras, "events");
    for (int i = 0; i < static_cast<int>(events.ArrayLen()); ++i) {
      clip.events.push_back({static_cast<float>(Member(events.Get(i), "time").GetNumberAsDouble()),
                             Member(events.Get(i), "name").Get<std::string>()});
    }
    return std::make_shared<const Clip>(std::move(clip));
  }

  tinygltf::Model file_;
  Model model_;
  std::vector<int> part_of_node_;
};

tinygltf::Model Parse(const std::string& bytes) {
  tinygltf::TinyGLTF parser;
  // The parser opens no file: pictures come through the resources, which share them and keep to the assets folder.
  parser.SetFsCallbacks({});
  tinygltf::Model file;
  std::string complaint;
  std::string warnings;
  if (!parser.LoadBinaryFromMemory(&file, &complaint, &warnings, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()))) {
    throw Fault(complaint);
  }
  return file;
}

/// A read that no `LoadModel` takes is dropped after so many frames (half a minute at 60 a second).
constexpr std::int64_t kReadKeptFrames = 1800;

// A file that cannot be read counts as empty, which the parser refuses, so it ends in a Fault like
// a damaged one.
Reader Read(const std::filesystem::path& file, const std::string& path) {
  // The parser copies the file's buffers, so its bytes go before the meshes are made from them.
  tinygltf::Model parsed = Parse(ReadFile(file).value_or(""));
  return Reader(std::move(parsed), path);
}

/// A read that can wait. Whoever comes to it first does it: the queue's thread, or `LoadModel` when it is wanted
/// before its turn.
struct QueuedRead {
  std::filesystem::path file;
  std::string path;
  std::promise<Reader> reader;
  // Set by whoever does the read, and also by those who drop it, so that nobody starts it any
  // more.
  std::atomic<bool> taken = false;

  void Run() {
    // At most one caller gets past this. The others return at once without a result and have to
    // wait on the future.
    if (taken.exchange(true)) return;
    try {
      reader.set_value(Read(file, path));
    } catch (...) {
      reader.set_exception(std::current_exception());
    }
  }
};

/// The calling thread runs only on cores that nothing else wants. Lowering needs no rights; where it fails anyway,
/// the read merely competes with the drawing.
void GiveWayToEverything() {
  const sched_param none{};
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
}

/// Reads that can wait go one after another on a thread of their own, so that only one file's bytes and its parse
/// are held at a time, however many models are read ahead together.
struct ReadQueue {
  ReadQueue() = default;
  ReadQueue(const ReadQueue&) = delete;
  ReadQueue& operator=(const ReadQueue&) = delete;
  ~ReadQueue() {
    {
      // Released before the wait below, as the worker needs the mutex in Next to find the queue
      // empty and end.
      const std::scoped_lock lock{mutex};
      for (const std::shared_ptr<QueuedRead>& read : waiting) read->taken = true;
      waiting.clear();
    }
    if (worker.valid()) worker.wait();
  }

  void Add(std::shared_ptr<QueuedRead> read) {
    const std::scoped_lock lock{mutex};
    waiting.push_back(std::move(read));
    // The worker clears the flag under the same mutex. While it is set, Next is still to be called
    // and will find this read.
    if (working) return;
    working = true;
    // Assigning waits for the thread before, if there was one. That thread has left Next for the
    // last time and needs the mutex no more, so the wait is short although the mutex is held.
    worker = std::async(std::launch::async, [this] {
      GiveWayToEverything();
      while (const std::shared_ptr<QueuedRead> read = Next()) read->Run();
    });
  }

 private:
  /// Null when the queue is empty; the thread ends then.
  std::shared_ptr<QueuedRead> Next() {
    const std::scoped_lock lock{mutex};
    if (waiting.empty()) {
      working = false;
      return nullptr;
    }
    std::shared_ptr<QueuedRead> read = std::move(waiting.front());
    waiting.pop_front();
    return read;
  }

  std::mutex mutex;
  std::deque<std::shared_ptr<QueuedRead>> waiting;
  bool working = false;
  std::future<void> worker;
};
RunGlobal<ReadQueue> read_queue;

struct Reading {
  std::future<Reader> reader;
  // The last frame in which the entry is kept; a PrefetchModel call after it drops the entry.
  std::int64_t kept_until;
  /// Of a read that waits in the queue.
  std::shared_ptr<QueuedRead> queued;
  /// A queued read that was wanted sooner, and began at once beside the queue.
  std::future<void> hurried;
};
RunGlobal<std::map<std::string, Reading>> being_read;

/// False when there is no such file.
bool StartReading(const std::string& path, std::launch launch, Haste haste = Haste::Now) {
  if (const auto found = being_read.find(path); found != being_read.end()) {
    Reading& reading = found->second;
    // Overtaking the queue is for a hasty prefetch only; FromAsset comes with deferred and calls
    // Run itself. A valid `hurried` keeps a second thread from being started.
    if (launch == std::launch::async && haste == Haste::Now && reading.queued && !reading.queued->taken &&
        !reading.hurried.valid()) {
      reading.hurried = std::async(std::launch::async, [read = reading.queued] { read->Run(); });
    }
    return true;
  }
  const std::optional<std::filesystem::path> file = FindAssetFile(path, ".glb");
  if (!file) return false;
  if (launch == std::launch::async && haste == Haste::Later) {
    auto read = std::make_shared<QueuedRead>(*file, path);
    // The future is taken before the queue gets the read. The entry shares ownership of it, so
    // that a later call can still hurry it or drop it.
    being_read[path] = {read->reader.get_future(), Time.Frame() + kReadKeptFrames, read};
    read_queue.Add(std::move(read));
    return true;
  }
  // When deferred, the read runs inside get on the calling thread. It needs no keeping, as
  // FromAsset takes it out of the map at once.
  being_read[path] = {std::async(launch, Read, *file, path),
                      Time.Frame() + (launch == std::launch::async ? kReadKeptFrames : 0)};
  return true;
}

}  // namespace

void PrefetchModel(const std::string& path, Haste haste) {
  // Overdue reads are cleared here, at the next prefetch of whichever model, not by a timer. A
  // read begun in frame 100 is kept through frame 1900.
  std::erase_if(being_read, [](const auto& entry) {
    const Reading& reading = entry.second;
    if (reading.kept_until >= Time.Frame()) return false;
    if (reading.queued) reading.queued->taken = true;  // Not read at all, if it has not begun.
    return true;
  });
  if (!IsLoaded(path)) StartReading(path, std::launch::async, haste);
}

std::shared_ptr<Model> Model::FromAsset(std::string_view path) {
  const std::string key{path};
  if (!StartReading(key, std::launch::deferred)) return nullptr;
  try {
    // Taken out of the map first, so that a damaged file leaves no entry behind and a later call
    // reads it anew.
    Reading reading = std::move(being_read.extract(key).mapped());
    // Does the read here if nobody has begun it. Otherwise this returns at once, and get waits for
    // the thread that has it.
    if (reading.queued) reading.queued->Run();
    return reading.reader.get().Finish();
  } catch (const std::exception& damage) {
    // This covers what went wrong on another thread too, since get throws it again, and the
    // std::out_of_range of a bad index in the file.
    throw Fault(fmt::format("The model {} cannot be read: {}", path, damage.what()));
  }
}

}  // namespace engine
