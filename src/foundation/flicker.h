#pragma once

#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace salon {

/// Shows an image for a fifth of a second, flickering like a camera's flash. `halfway` runs after a tenth.
Routine Flicker(Ref<Image> flash, Callback<> halfway = {});

}  // namespace salon
