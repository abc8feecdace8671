#include "character/characters_data.h"

#include "engine/assets/resources.h"

namespace salon {

CustomerTemplate::operator Ref<Node>() const { return LoadTemplate(path); }

}  // namespace salon
