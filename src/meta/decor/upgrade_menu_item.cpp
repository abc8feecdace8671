/*
 * Switches the scene objects that make up the looks of a piece. A piece shows either its defaults
 * or a variation, and a dependency reports whether it is visible at all, which IsOnOffer relies
 * on.
 */
#include "meta/decor/upgrade_menu_item.h"

namespace salon {

void Upgradable::Show(bool shown) const {
  for (const Ref<Node>& object : _upgradableItems) object->SetActive(shown);
}

bool UpgradableObject::isDependencyEnabled() const {
  // A node under an inactive parent does not count as showing.
  const auto shows = [](Ref<Node> object) { return object && object->ActiveInHierarchy(); };
  return std::ranges::any_of(_upgradables, shows, &upgradableItem::_object) || shows(_defaultPlaceholder);
}

void UpgradableObject::OnUpgradeButtonClicked(const std::string& key) {
  const auto item = std::ranges::find(_upgradables, key, &upgradableItem::_key);
  // An unknown key leaves the present look untouched.
  if (item == _upgradables.end()) return;
  if (_defaultPlaceholder) _defaultPlaceholder->SetActive(false);
  // Hiding comes before showing, so choosing the same key again leaves it visible.
  if (_currentUpgrade) _currentUpgrade->SetActive(false);
  _currentUpgrade = item->_object;
  _currentUpgrade->SetActive(true);
}

void UpgradeMenuItem::ShowDefaults(bool shown) const {
  for (const Ref<Node>& object : _defaults) object->SetActive(shown);
}

void UpgradeMenuItem::Reset() const {
  ShowDefaults(true);
  for (const Upgradable& variation : _upgradables) variation.Show(false);
}

}  // namespace salon
