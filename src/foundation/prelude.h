#pragma once

// The part of the engine that nearly every file of the game uses.

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/run_global.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace engine {
class Animator;
class Collider;
class Material;
class Mesh;
}  // namespace engine

namespace salon {
using namespace engine;
}
