#pragma once

#include <map>
#include <vector>

#include "foundation/base_ui_screen.h"
#include "meta/decor/saloon_decor.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

/// Marks the part of the salon that a kind of decoration changes.
class SaloonDecorationObjectsForType : public Component {
 public:
  SaloonDecorType type = SaloonDecorType::StationTable;
  std::vector<Ref<ParticleSystem>> particles;
};

/// Sits above the salon's furniture. It also picks the window glass that the device can afford.
class SaloonWorldViewRefs : public Component {
 public:
  /// See-through, and opaque.
  Ref<Node> _actualWindowGlass;
  Ref<Node> _dummyWindowGlassView;

  /// Finds the active marks below it. Two of one kind are a fault.
  void Initialize();
  void UpdateWindowTransperancy();
  /// These throw for a kind without a mark.
  Ref<SaloonDecorationObjectsForType> GetDecorationObject(SaloonDecorType type);
  const std::vector<Ref<ParticleSystem>>& GetParticles(SaloonDecorType type);

  void OnCreate() override;

 private:
  std::map<SaloonDecorType, Ref<SaloonDecorationObjectsForType>> worldObjectsForDecorType;
  bool isInitialized = false;
};

/// The decorating screen of a salon without a catalogue.
class SaloonView : public BaseUIScreen {
 public:
  Ref<SaloonWorldViewRefs> m_WorldViewRefs;

  void Display() override;
  void AnimateOnOpen() override {}
};

}  // namespace salon
