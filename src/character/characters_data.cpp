#include "character/characters_data.h"

#include "engine/assets/model_cache.h"
#include "engine/assets/resources.h"

namespace salon {
namespace {

void ReadAhead(const CustomerTemplate& customer, const std::vector<std::string>& there) {
  if (!IsLoaded(customer.path)) {
    for (const std::string& model : customer.models) PrefetchModel(model);
  }
  for (const std::string& model : there) PrefetchModel(model);
}

}  // namespace

CustomerTemplate::operator Ref<Node>() const { return LoadTemplate(path); }

void CustomerTemplate::ReadAheadForChair() const { ReadAhead(*this, fittings); }

void CustomerTemplate::ReadAheadForSeat() const { ReadAhead(*this, distant); }

}  // namespace salon
