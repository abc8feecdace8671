/*
 * Loads a customer's template on demand and reads ahead the models for her next place; those she
 * is built from are skipped once her template is loaded, while those for the place are asked for
 * regardless.
 */
#include "character/characters_data.h"

#include "engine/assets/resources.h"

namespace salon {
namespace {

void ReadAhead(const CustomerTemplate& customer, const std::vector<std::string>& there, Haste haste) {
  if (!IsLoaded(customer.path)) {
    for (const std::string& model : customer.models) PrefetchModel(model, haste);
  }
  for (const std::string& model : there) PrefetchModel(model, haste);
}

}  // namespace

CustomerTemplate::operator Ref<Node>() const { return LoadTemplate(path); }

void CustomerTemplate::ReadAheadForChair(Haste haste) const { ReadAhead(*this, fittings, haste); }

void CustomerTemplate::ReadAheadForSeat(Haste haste) const { ReadAhead(*this, distant, haste); }

}  // namespace salon
