/*
 * Builds OpenGL programs from shader text and keeps them. A surface file is read once: its slot
 * lines are taken out, and the rest is searched for the functions it defines. For joins defines,
 * slot declarations, the surface's code and the shared stages, links them and gives the sampled
 * slots their units. Surfaces and passes stay for good, but ReleaseIdlePrograms may free a
 * variant, so a reference from For should not be held past that call.
 */
#include "engine/render/gpu/shaders.h"

#include <GLES3/gl3.h>

#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/time/clock.h"

namespace engine::gpu {
namespace {

using Slot = SurfaceSource::Slot;

constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";
constexpr const char* kVertexStage = "#define VERTEX_STAGE\n";
constexpr int kFirstSlotUnit = kBakedUnit + 1;
// Each slot has one bit in filled_slots, which is set by shifting an unsigned 1.
constexpr size_t kMostSlots = 32;
/// Those beyond it that have been idle for a while are freed: each holds a megabyte or two of the compiler's work,
/// while making one again is quick, as the driver keeps what it compiled. The hub and a treatment use some thirty
/// between them.
constexpr size_t kUsualPrograms = 16;
// A program last used in frame 700 may be freed from frame 1000 on.
constexpr int kIdleFrames = 300;
// Indexed by the enum's value, so the names must stay in the order of Shading.
constexpr const char* kShadingNames[] = {"STANDARD", "SKIN", "HAIR", "CLOTH", "EYE", "METAL", "GEM", "GLASS", "UNLIT"};
constexpr const char* kBlendNames[] = {"OPAQUE", "CUTOUT", "ALPHA", "ADDITIVE", "MULTIPLY"};

std::string ReadShader(const std::string& name) {
  std::optional<std::string> text = ReadAssetFile("shaders/" + name, ".glsl");
  if (!text) throw Fault(fmt::format("There is no shader named {}", name));
  return std::move(*text);
}

Vec4 EmptyTextureColor(const std::string& word) {
  if (word == "white") return kWhite;
  if (word == "black") return kBlack;
  if (word == "clear") return kTransparent;
  // Read as a normal map, this is a surface without bumps: 2 * (0.5, 0.5, 1) - 1 = (0, 0, 1).
  if (word == "flat") return {0.5f, 0.5f, 1.0f, 1.0f};
  throw Fault(fmt::format("An empty texture slot is white, black, clear or flat, not \"{}\"", word));
}

/// Reads what follows the word "slot": a type, a name and the value while unset.
Slot ParseSlot(std::istringstream& words) {
  // Any type but texture and float is read as a vector of four numbers. A missing or malformed
  // number fails the stream, which is checked once at the end.
  Slot slot;
  std::string type;
  words >> type >> slot.name;
  if (type == "texture") {
    std::string word;
    words >> word;
    slot.type = Slot::Type::Texture;
    slot.fallback = EmptyTextureColor(word);
  } else if (type == "float") {
    words >> slot.fallback.x;
  } else {
    slot.type = Slot::Type::Vector;
    words >> slot.fallback.x >> slot.fallback.y >> slot.fallback.z >> slot.fallback.w;
  }
  if (!words) throw Fault(fmt::format("Malformed shader line \"{}\"", words.str()));
  return slot;
}

/// The code less the body of `Describe`.
std::string WithoutDescribe(const std::string& code) {
  // Counts braces until they balance, and cuts the signature along with the body. Without a
  // Describe, or if the braces never balance, the code comes back whole, so that too many slots
  // may count as baked rather than too few.
  const size_t start = code.find("void Describe(");
  size_t at = start == std::string::npos ? start : code.find('{', start);
  if (at == std::string::npos) return code;
  for (int depth = 0; at < code.size(); ++at) {
    if (code[at] == '{') ++depth;
    if (code[at] == '}' && --depth == 0) return code.substr(0, start) + code.substr(at + 1);
  }
  return code;
}

/// Moves the `slot` lines of a file into `slots`, and returns the rest with its line numbers kept.
std::string ExtractSlots(const std::string& text, std::vector<Slot>& slots) {
  // A slot line leaves an empty line behind, so that the compiler's complaints still point into
  // the file. Slots are appended, so a second call goes on after those of the first.
  std::string code = "#line 1\n";
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line); code += '\n') {
    constexpr std::string_view kKeyword = "slot ";
    if (line.starts_with(kKeyword)) {
      std::istringstream words(line.substr(kKeyword.size()));
      slots.push_back(ParseSlot(words));
    } else {
      code += line;
    }
  }
  return code;
}

/// A texture slot becomes a function of the texture coordinate; an empty one is a constant that the compiler folds.
std::string Declare(const Slot& slot, bool filled) {
  // A filled slot _Mask gives the sampler t_Mask, the tiling st_Mask and the function _Mask. A
  // tiling of (2, 2, 0.5, 0) takes the coordinate (0.25, 0.5) to (1, 1).
  if (slot.type == Slot::Type::Float) return fmt::format("uniform float {};\n", slot.name);
  if (slot.type == Slot::Type::Vector) return fmt::format("uniform vec4 {};\n", slot.name);
  const Vec4 empty = slot.fallback;
  if (!filled) {
    return fmt::format("vec4 {}(vec2 uv) {{ return vec4({}, {}, {}, {}); }}\n", slot.name, empty.r, empty.g, empty.b,
                       empty.a);
  }
  return fmt::format(
      "#define HAS{0}\nuniform sampler2D t{0};\nuniform vec4 st{0};\n"
      "vec4 {0}(vec2 uv) {{ return SAMPLE(t{0}, uv * st{0}.xy + st{0}.zw); }}\n",
      slot.name);
}

std::string Preamble(const Variant& variant) {
  std::string text =
      fmt::format("#define SHADING_{}\n#define BLEND_{}\n", kShadingNames[static_cast<int>(variant.shading)],
                  kBlendNames[static_cast<int>(variant.blend)]);
  if (variant.flat) text += "#define FLAT\n";
  if (variant.premultiplied) text += "#define PREMULTIPLIED\n";
  if (variant.shadowed) text += "#define SHADOWED\n";
  if (variant.glossy) text += "#define GLOSSY\n";
  if (variant.metallic) text += "#define METALLIC\n";
  if (variant.studio_light) {
    const Vec3 to_light = ViewSetup{}.to_light;
    text += fmt::format("#define STUDIO_LIGHT vec3({}, {}, {})\n", to_light.x, to_light.y, to_light.z);
  }
  text += ReadShader("common");
  const std::vector<Slot>& slots = variant.surface->slots;
  for (size_t i = 0; i < slots.size(); ++i) text += Declare(slots[i], variant.filled_slots >> i & 1);
  return text;
}

GLuint Attach(const Program& program, GLenum stage, const std::string& source, const std::string& name) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program.handle.Name(), shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char complaint[1024] = "";
  if (!compiled) glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
  // While attached, the shader is only marked for deletion. It goes once Link detaches it, or with
  // the program.
  glDeleteShader(shader);
  if (!compiled) throw Fault(fmt::format("Shader {}: {}", name, complaint));
  return shader;
}

Program Link(const std::string& vertex, const std::string& fragment, const std::string& name) {
  Program program;
  // VERTEX_STAGE is defined in the vertex stage alone, so that one source can serve both, as in
  // Pass. The parentheses make a std::string first, as two C strings cannot be added.
  const GLuint shaders[] = {Attach(program, GL_VERTEX_SHADER, kHeader + (kVertexStage + vertex), name),
                            Attach(program, GL_FRAGMENT_SHADER, kHeader + fragment, name)};
  glLinkProgram(program.handle.Name());
  // Attached, they would keep a megabyte of the compiler's notes alive.
  for (const GLuint shader : shaders) glDetachShader(program.handle.Name(), shader);
  GLint linked = GL_FALSE;
  glGetProgramiv(program.handle.Name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    char complaint[1024] = "";
    glGetProgramInfoLog(program.handle.Name(), sizeof complaint, nullptr, complaint);
    throw Fault(fmt::format("Shader {}: {}", name, complaint));
  }

  program.model_view = program.Uniform("uModelView");
  program.projection = program.Uniform("uProjection");
  program.normal_matrix = program.Uniform("uNormalMatrix");
  program.world = program.Uniform("uWorld");
  program.to_light = program.Uniform("uToLight");
  program.light_color = program.Uniform("uLightColor");
  program.ambient_color = program.Uniform("uAmbientColor");
  program.shadow_matrix = program.Uniform("uShadowMatrix");
  program.pixel_size = program.Uniform("uPixelSize");
  // Setting a uniform writes to the current program. These units are fixed, so once is enough, and
  // For relies on the program staying current when it sets its own samplers.
  glUseProgram(program.handle.Name());
  glUniform1i(program.Uniform("uShadow"), kShadowUnit);
  glUniform1i(program.Uniform("uScreen"), kScreenUnit);
  glUniform1i(program.Uniform("uBaked"), kBakedUnit);
  return program;
}

}  // namespace

int Program::Uniform(const char* name) const { return glGetUniformLocation(handle.Name(), name); }

const SurfaceSource& ShaderLibrary::Surface(const std::string& name) {
  if (const auto known = surfaces_.find(name); known != surfaces_.end()) return known->second;
  SurfaceSource surface{.name = name};
  // The shared slots come first, so they have the same indexes in each surface, and the first of
  // them is Pen's main texture.
  ExtractSlots(ReadShader("slots"), surface.slots);
  surface.code = ExtractSlots(ReadShader("surfaces/" + name), surface.slots);
  // This is a plain text search: the function has to be spelled just so, and a mention in a
  // comment counts too.
  surface.displaces = surface.code.find("void Displace(") != std::string::npos;
  surface.bakes = surface.code.find("vec4 Bake(") != std::string::npos;
  if (surface.bakes) {
    // Whatever mentions a slot outside Describe, which a bake never runs, may be what the bake reads.
    const std::string outside = WithoutDescribe(surface.code);
    for (Slot& slot : surface.slots) {
      // A longer word that contains the name counts as well. A match too many only causes needless
      // bakes, while a missed one would leave an old image in use.
      const std::string_view named = std::string_view(slot.name).substr(slot.name.starts_with('_') ? 1 : 0);
      slot.baked = slot.type == Slot::Type::Texture && outside.find(named) != std::string::npos;
    }
  }
  surface.sets_smoothness = surface.code.find("s.smoothness =") != std::string::npos;
  if (surface.slots.size() > kMostSlots) throw Fault(fmt::format("Shader {} has too many slots", name));
  return surfaces_[name] = std::move(surface);
}

const Program& ShaderLibrary::For(const Variant& variant) {
  if (const auto known = variants_.find(variant); known != variants_.end()) {
    known->second.frame = Time.Frame();
    return known->second;
  }
  const SurfaceSource& surface = *variant.surface;
  const std::string preamble = Preamble(variant);
  const std::string vertex = preamble + (surface.displaces ? "#define DISPLACES\n" + surface.code : "") +
                             ReadShader(variant.baking ? "bake" : "vertex");
  // GLSL wants a function declared before it is called, so the surface's code goes ahead of the
  // files that end the source.
  const std::string fragment = preamble + ReadShader("surface") + surface.code +
                               (variant.baking ? ReadShader("bake") : ReadShader("lighting") + ReadShader("fragment"));
  Program program = Link(vertex, fragment, surface.name);

  program.frame = Time.Frame();
  // Each slot gets an entry, so that UseVariant can go by index, but only samplers that the linked
  // program kept take a unit. If just slots 0 and 2 are sampled, they get kFirstSlotUnit and the
  // one after it.
  int next_unit = kFirstSlotUnit;
  for (const Slot& slot : surface.slots) {
    Program::SlotUniform& uniform = program.slots.emplace_back();
    const bool is_texture = slot.type == Slot::Type::Texture;
    uniform.value = program.Uniform((is_texture ? "st" + slot.name : slot.name).c_str());
    if (const int sampler = is_texture ? program.Uniform(("t" + slot.name).c_str()) : -1; sampler >= 0) {
      uniform.unit = next_unit++;
      glUniform1i(sampler, uniform.unit);
    }
  }
  return variants_.emplace(variant, std::move(program)).first->second;
}

void ShaderLibrary::ReleaseIdlePrograms() {
  // Starts with the longest idle, so the first that is still too fresh ends the search. The last
  // kUsualPrograms stay, however long they have been idle.
  while (variants_.size() > kUsualPrograms) {
    const auto oldest = std::ranges::min_element(variants_, {}, [](const auto& entry) { return entry.second.frame; });
    if (Time.Frame() - oldest->second.frame < kIdleFrames) return;
    variants_.erase(oldest);
  }
}

const Program& ShaderLibrary::Pass(const std::string& name) {
  if (const auto known = passes_.find(name); known != passes_.end()) return known->second;
  const std::string source = ReadShader("passes/" + name);
  return passes_.emplace(name, Link(source, source, name)).first->second;
}

}  // namespace engine::gpu
