#pragma once

#include "foundation/prelude.h"

namespace salon {

class CharacterExpressionController;

/// The woman at the desk, who looks up when a visit starts.
class ReceptionistController : public Component {
 public:
  Ref<Animator> m_receptionistAnimator;
  Ref<CharacterExpressionController> m_ExpressionController;

  void StartButtonClicked();

  void OnStart() override;
};

}  // namespace salon
