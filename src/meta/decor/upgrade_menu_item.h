#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/meta_rows.h"
#include "foundation/prelude.h"

namespace salon {

class UpgradeMenuButton;

/// One variation of a piece of the salon.
struct Upgradable {
  /// What is stored under `_key` once it has been bought.
  static constexpr int kBought = 3;

  /// The piece's title, an underscore and the variation's name.
  std::string _key;
  /// Shown while it is previewed or owned.
  std::vector<Ref<Node>> _upgradableItems;
  std::shared_ptr<engine::Sprite> _bg;
  std::shared_ptr<engine::Sprite> _icon;
  int _price = 0;
  /// It costs a video instead of cash.
  bool _isRV = false;
  /// It was bought in an earlier run.
  bool _isLastSelected = false;

  void Show(bool shown) const;
};

/// A piece that another one needs: the other is offered only while this shows.
class UpgradableObject : public Component {
 public:
  struct upgradableItem {
    std::string _key;
    Ref<Node> _object;
  };

  std::vector<upgradableItem> _upgradables;
  /// Optional.
  Ref<Node> _defaultPlaceholder;

  bool isDependencyEnabled() const;
  /// Shows the look of that key, if there is one, in place of the present look.
  void OnUpgradeButtonClicked(const std::string& key);

 private:
  Ref<Node> _currentUpgrade;
};

/// A piece of the salon that can be done up, once.
struct UpgradeMenuItem {
  std::string _title;
  UpgradeType _upgradeType = UpgradeType::StationTable;
  std::shared_ptr<engine::Sprite> _bg;
  std::shared_ptr<engine::Sprite> _icon;
  /// Of its first variation.
  int _price = 0;
  bool _isRV = false;
  bool _isGift = false;
  /// None of its variations has been bought yet.
  bool _isUpgradable = false;
  bool _enableRadialBG = true;
  /// Its card, while the menu is open.
  Ref<UpgradeMenuButton> _upgradeMenuButton;
  std::vector<Upgradable> _upgradables;
  Ref<Node> _cameraPoint;
  /// Optional.
  Ref<UpgradableObject> _dependency;
  /// Its plain look.
  std::vector<Ref<Node>> _defaults;

  bool IsOnOffer() const { return _isUpgradable && (!_dependency || _dependency->isDependencyEnabled()); }
  void ShowDefaults(bool shown) const;
  /// Back to the plain look.
  void Reset() const;
};

/// Items of the catalogue, which owns them for as long as the scene lasts.
using UpgradeOffer = std::vector<UpgradeMenuItem*>;

}  // namespace salon
