#pragma once

#include <array>

#include "kit/model.h"
#include "kit/shape.h"
#include "leg/nail_shape.h"

/// The right foot and the working leg, in metres. The origin is on the floor under the ankle; the toes point to +z and
/// the big toe is on the -x side.
namespace art {

/// Places the nail's own space (leg/nail_shape.h) on a toe.
struct NailSeat {
  Vec3 position;
  Quat rotation;
  float scale;

  Vec3 ToNailSpace(Vec3 point) const { return glm::inverse(rotation) * (point - position) / scale; }
};

/// From the big toe to the little one.
const std::array<NailSeat, 5>& NailSeats();

inline constexpr Vec3 kAnkle{0, 0.062f, 0};
/// The working leg's shin leans back, so that the whole foot shows from above.
inline constexpr Vec3 kWorkingKnee{0.01f, 0.41f, -0.087f};

/// The foot up to the ankle bones, and the same without clefts between the toes: a last to build shoes on.
Shape Foot(NailFold nail_fold);
Shape FootLast();

/// The upright leg from the ankle to the hip, with the knee at `kStandingKneeY`.
inline constexpr float kStandingKneeY = 0.42f;
Shape StandingLeg();

/// The leg as it is worked on: the foot flat, the knee bent and the thigh running back to the chair.
Shape WorkingLeg();

/// One island: v runs from the toes (0) over the instep and up the shin to the knee (about 0.95); u is 0.5 along the
/// front and grows to the player's right. A unit of v is `kLegPictureLength` of skin, a unit of u two thirds of that.
inline constexpr float kLegPictureLength = 0.56f;
Vec2 LegUv(Vec3 point);

/// The working leg with texture coordinates. It takes about a second to make.
Mesh WorkingLegMesh(int triangles);
/// As the game shows it. What lies closely on the skin is cut from the same mesh.
inline constexpr int kLegTriangles = 22000;

/// Rosy toes and heel, pale nail beds and the shade between the toes, to multiply the skin's tone by.
Color FootBlush(Vec3 point);

/// Fine curved hairs, scattered over the front and sides of the skin round a line inside a leg.
Mesh LegHair(const Mesh& skin, Vec3 from, Vec3 to, int count);

/// Adds the anchors `<prefix>1` to `<prefix>5`, one for each nail. `place` takes the foot's space to the parent's.
void AddNailAnchors(Node& parent, const std::string& prefix, const Mat4& place = Mat4(1));

/// Where an anklet and a toe ring are centred. Each lies round its anchor's y axis.
inline constexpr Vec3 kAnkletCenter{0.001f, 0.098f, -0.014f};
inline constexpr Vec3 kToeRingCenter{-0.002f, 0.0145f, 0.121f};

}  // namespace art
