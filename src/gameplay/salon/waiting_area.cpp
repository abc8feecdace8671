/*
 * Fills the waiting seats with copies of the customer who comes after the current pick.
 * `CreateCharacter` empties a seat, clones the template and lets `AddCharacter` put the clone in
 * place.
 */
#include "gameplay/salon/waiting_area.h"

#include "character/characters_data.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "foundation/layers.h"

namespace salon {

const CustomerTemplate& WaitingArea::NextCustomer(int pick, bool vip) {
  const Ref<GameManager> game = GameManager::Instance();
  const std::vector<CharacterTone>& tones = game->m_CharacterInfo->characterTones;
  int index = pick + 1;
  // A VIP pick wraps by the length of the VIP list first and by the ordinary list below. With 3
  // VIP tones, pick 2 becomes 3 and then 0.
  if (vip) index = Wrap(index, static_cast<int>(game->m_VIPCharacterInfo->characterTones.size()));
  return tones.at(Wrap(index, static_cast<int>(tones.size()))).character;
}

Ref<Node> WaitingArea::Seat(int index) const {
  return index >= 0 && index < std::ssize(m_characterContiners) ? m_characterContiners[index] : nullptr;
}

void WaitingArea::Initialise() {
  for (int seat = 1; seat < std::ssize(m_characterContiners); ++seat) CreateCharacter(seat);
}

void WaitingArea::CreateCharacter(int placementIndex) {
  const Ref<Node> seat = Seat(placementIndex);
  if (!seat) return;
  for (const Ref<Node>& sitter : seat->Children()) Destroy(sitter);

  const Ref<Node> look = NextCustomer(GameConst.m_PickAvatar, GameManager::Instance()->isVIPLevel);
  const Ref<Node> customer = Clone(look, look->Parent())->OnLayer(layers::kWaitingCustomer);
  AddCharacter(customer, placementIndex);
  // Only seat 1 supplies the animator, which is replaced whenever that seat is filled again.
  if (placementIndex == 1) _waitingCharacterAnimator = customer->GetInChildren<Animator>();
}

void WaitingArea::AddCharacter(Ref<Node> character, int placementIndex) {
  const Ref<Node> seat = Seat(placementIndex);
  if (!seat) return;
  // The local pose is cleared first and kept through the change of parent, so the character lands
  // exactly on the seat, wherever it stood before.
  character->SetLocalPosition(Vec3{0});
  character->SetLocalRotation(kNoRotation);
  character->SetParent(seat, Keep::Local);
}

}  // namespace salon
