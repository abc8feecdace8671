#pragma once

#include <initializer_list>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace salon {

/// A designer's aid: tries random colours on the three zones of a make-up material, and logs those that please.
class RandomMakeupCreator : public Component {
 public:
  struct Zone {
    /// Draw near `base` instead of anywhere.
    bool create_variation = false;
    Color base = kWhite;
    Color chosen = kWhite;
  };

  /// Has the colours "_Texture1Color" to "_Texture8Color".
  MaterialPtr m_Material;
  Zone left;
  Zone middle;
  Zone right;

  void SetColorOnLeftSide() { Draw(left, {1, 4, 7}); }
  void SetColorOnMiddleSide() { Draw(middle, {2, 5, 8}); }
  void SetColorOnRightSide() { Draw(right, {3, 6}); }
  void LogColorCodes() const;

 private:
  void Draw(Zone& zone, std::initializer_list<int> slots);
};

}  // namespace salon
