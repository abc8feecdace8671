#include "heads/head_look.h"

namespace art {

// The list is built on the first call and lives until the program ends, so references to its
// entries stay valid; main's jobs hold such references. Names and hair styles also become job
// names and file paths there, so both must be unique: two looks with one style would save to the
// same path, each in its own color. A style must be known to Hair, which throws otherwise. Tone
// and iris count from 0 and should stay within the ranges that SaveFacePictures goes through.
// Fields must be written in the order HeadLook declares them, as designated initializers require.
const std::vector<HeadLook>& HeadLooks() {
  // clang-format off
  static const std::vector<HeadLook> kLooks = {
      {.name = "Mia", .skin_tone = 0, .iris = 1, .hair = "Bun", .hair_color = Rgb(0x7a4428),
       .lipstick = Rgb(0xee6078, 0.75f)},
      {.name = "Sofia", .skin_tone = 1, .iris = 3, .hair = "Waves", .hair_color = Rgb(0x4f2c22),
       .jaw = -0.1f, .chin_drop = 0.02f, .cheeks = 0.8f, .nose_width = 0.92f, .nose_length = 1.08f, .nose_bridge = 1.3f,
       .upper_lid = 0.9f, .lower_lid = 0.9f, .eye_slant = 0.16f, .lashes = 1.25f, .brow_thickness = 1.2f,
       .brow_arch = 1.2f, .mouth_width = 1.06f, .upper_lip = 1.12f, .lower_lip = 1.08f,
       .lipstick = Rgb(0xd42f48, 0.88f), .has_beauty_spot = true},
      {.name = "Yuna", .skin_tone = 0, .iris = 2, .hair = "Bob", .hair_color = Rgb(0x342a3c),
       .jaw = 0.12f, .chin_drop = -0.035f, .cheeks = 1.2f, .nose_width = 0.95f, .nose_length = 0.85f, .nose_bridge = 0.4f,
       .upper_lid = 0.84f, .lower_lid = 0.8f, .eye_slant = 0.12f, .lid_crease = 0.2f, .lashes = 0.8f,
       .brow_thickness = 0.95f, .brow_arch = 0.5f, .mouth_width = 0.86f, .lower_lip = 0.95f,
       .lipstick = Rgb(0xf4695f, 0.75f)},
      {.name = "Poppy", .skin_tone = 0, .iris = 4, .hair = "Braids", .hair_color = Rgb(0xd9692e),
       .jaw = 0.05f, .chin_drop = -0.03f, .cheeks = 1.4f, .nose_width = 0.95f, .nose_length = 0.95f, .nose_bridge = 0.7f,
       .upper_lid = 1.08f, .lower_lid = 1.08f, .eye_slant = -0.05f, .lashes = 0.8f, .brow_thickness = 0.85f,
       .mouth_width = 0.98f, .upper_lip = 0.8f, .lower_lip = 0.85f, .lipstick = Rgb(0xf58274, 0.6f), .freckles = 26},
      {.name = "Amara", .skin_tone = 3, .iris = 2, .hair = "Puff", .hair_color = Rgb(0x35232a),
       .jaw = 0.1f, .cheeks = 1.3f, .nose_width = 1.28f, .nose_length = 0.92f, .nose_bridge = 0.7f,
       .upper_lid = 0.98f, .eye_slant = 0.1f, .lashes = 1.2f, .brow_arch = 1.15f,
       .mouth_width = 1.1f, .upper_lip = 1.3f, .lower_lip = 1.2f, .lipstick = Rgb(0xc23d62, 0.75f)},
      {.name = "Chloe", .skin_tone = 1, .iris = 0, .hair = "Ponytail", .hair_color = Rgb(0xffcf7c),
       .jaw = -0.2f, .chin_drop = 0.01f, .nose_width = 0.85f, .upper_lid = 1.02f, .lower_lid = 0.95f, .eye_slant = 0.08f,
       .lashes = 1.15f, .brow_thickness = 0.9f, .brow_arch = 1.1f, .mouth_width = 0.96f, .lower_lip = 1.1f,
       .lipstick = Rgb(0xf65c9a, 0.8f)},
      {.name = "Priya", .skin_tone = 2, .iris = 3, .hair = "TwinBuns", .hair_color = Rgb(0x5c2a4a),
       .jaw = -0.08f, .cheeks = 1.1f, .nose_width = 1.05f, .nose_length = 1.05f, .nose_bridge = 1.15f,
       .upper_lid = 1.04f, .lower_lid = 1.05f, .eye_slant = 0.04f, .lashes = 1.1f, .brow_thickness = 1.3f,
       .brow_arch = 0.85f, .upper_lip = 1.1f, .lipstick = Rgb(0xc4484f, 0.75f)},
      {.name = "Receptionist", .skin_tone = 1, .iris = 1, .hair = "Chignon", .hair_color = Rgb(0xa2502f),
       .glasses = "CatEye", .cheeks = 1.25f, .upper_lid = 0.96f, .lower_lid = 0.85f, .mouth_width = 1.08f,
       .upper_lip = 0.92f, .lipstick = Rgb(0xe2485c, 0.8f)},
      {.name = "Leo", .is_man = true, .skin_tone = 0, .iris = 0, .hair = "Quiff", .hair_color = Rgb(0x9a6234),
       .jaw = 0.85f, .chin_drop = 0.085f, .cheeks = 0.3f, .nose_width = 1.2f, .nose_length = 1.55f, .nose_bridge = 1.7f,
       .upper_lid = 0.8f, .lower_lid = 0.75f, .eye_slant = -0.04f, .lashes = 0, .brow_thickness = 1.7f,
       .brow_arch = 0.6f, .mouth_width = 1.14f, .upper_lip = 0.55f, .lower_lip = 0.7f, .lipstick = Rgb(0xd98078, 0.1f)},
      {.name = "Marcus", .is_man = true, .skin_tone = 3, .iris = 2, .hair = "Curls", .hair_color = Rgb(0x2e2226),
       .jaw = 0.95f, .chin_drop = 0.08f, .cheeks = 0.7f, .nose_width = 1.5f, .nose_length = 1.3f, .nose_bridge = 1.2f,
       .upper_lid = 0.82f, .lower_lid = 0.78f, .lashes = 0, .brow_thickness = 1.6f, .brow_arch = 0.75f,
       .mouth_width = 1.2f, .upper_lip = 1, .lower_lip = 1, .lipstick = Rgb(0x9a5548, 0.1f)},
      {.name = "Kenji", .is_man = true, .skin_tone = 1, .iris = 2, .hair = "Swept", .hair_color = Rgb(0x2f2c3a),
       .jaw = 0.75f, .chin_drop = 0.08f, .cheeks = 0.35f, .nose_width = 1.15f, .nose_length = 1.3f, .nose_bridge = 1.1f,
       .upper_lid = 0.72f, .lower_lid = 0.68f, .eye_slant = 0.06f, .lid_crease = 0.2f, .lashes = 0,
       .brow_thickness = 1.55f, .brow_arch = 0.4f, .mouth_width = 1.02f, .upper_lip = 0.62f, .lower_lip = 0.75f,
       .lipstick = Rgb(0xd07a68, 0.1f)},
  };
  // clang-format on
  return kLooks;
}

}  // namespace art
