// Setting up: the customer and her level.

#include "gameplay/gameplay_controller.h"

#include "character/character_controls.h"
#include "character/characters_data.h"
#include "character/customer_requirement_controller.h"
#include "character/requirement_dialog_menu.h"
#include "character/vip_stage_controller.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/settings_store.h"
#include "engine/animation/animator.h"
#include "engine/render/drawing.h"
#include "engine/render/renderer.h"
#include "foundation/events_manager.h"
#include "foundation/layers.h"
#include "gameplay/abstract_procedure.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/input_manager.h"
#include "gameplay/salon/salon_gameplay_floor_view.h"
#include "gameplay/salon/waiting_area.h"
#include "gameplay/salon/zone_controller.h"
#include "meta/accessories_view.h"

namespace salon {
namespace {

/// Puts a seated customer's face near the world origin.
constexpr float kCharactersContainerHeight = -11.5f;
constexpr float kWishCardDelay = 0.1f;

/// The digit that ends a customer template's name, or 1.
int ModelNumber(std::string_view name) {
  // Only the last character is read, so a name ending in 12 gives 2.
  return !name.empty() && name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : 1;
}

}  // namespace

void GameplayController::OnEnable() {
  InputManager.OnDrag.Add(this, &GameplayController::OnToolDrag);
  InputManager.TapHoldStart.Add(this, &GameplayController::OnTapHoldStart);
  InputManager.TapHoldEnd.Add(this, &GameplayController::OnTapHoldEnd);
  EventsManager.OnShowHearts.Add(this, &GameplayController::ShowHeart);
}

void GameplayController::OnDisable() {
  InputManager.OnDrag.RemoveAll(this);
  InputManager.TapHoldStart.RemoveAll(this);
  InputManager.TapHoldEnd.RemoveAll(this);
  EventsManager.OnShowHearts.RemoveAll(this);
}

void GameplayController::Initialize() {
  HideAllTools();
  m_GameplayView->UpdateDiyMakeupState(false);
  m_GameplayWorldRefs->m_DiyEyeMakeUp->Owner()->SetActive(false);
  // This must come before the loop below: it puts the do-it-yourself procedure in the eye makeup
  // slot, so that is the one the loop initializes.
  if (GameConst.DiyMakeUpEnabled) EnableDiyMakeup();

  m_GameplayView->m_ResetClicked.Add(this, &GameplayController::ResetButtonClicked);
  m_GameplayView->m_SetNextTool.Add(this, &GameplayController::SetNextTool);
  m_GameplayView->m_RetryClicked.Add(this, &GameplayController::RetryClicked);
  m_GameplayView->m_ToolMenuButtonClicked.Add(this, &GameplayController::ToolMenuButtonClicked);
  m_GameplayView->NextButtonClickedEvent.Add(this, &GameplayController::OnNextButtonClicked);

  for (const Ref<AbstractProcedure>& procedure : m_GameplayWorldRefs->m_Tools) {
    if (procedure) procedure->Initialize();
  }
}

void GameplayController::EnableDiyMakeup() {
  m_GameplayView->UpdateDiyMakeupState(true);
  m_GameplayWorldRefs->m_Tools[IndexOf(ToolType::Tool1_EyeMakeup)] = m_GameplayWorldRefs->m_DiyEyeMakeUp;
}

// Clones the chosen template, publishes the clone as the current customer, lets the tools fit her
// out through OnCustomerCreated, and only then seats her in the waiting room and hands the tone to
// her controls. The pick wraps round the list: with 5 tones, pick 7 takes entry 2.
void GameplayController::SetUpCharacter() {
  const Ref<GameManager> game = GameManager::Instance();
  const auto& tones = (game->isVIPLevel ? game->m_VIPCharacterInfo : game->m_CharacterInfo)->characterTones;
  const CharacterTone& tone = tones.at(Wrap(GameConst.m_PickAvatar, static_cast<int>(tones.size())));
  // She and the one who waits after her are built in this frame: their models are read side by side meanwhile.
  tone.character.ReadAheadForChair();
  WaitingArea::NextCustomer(GameConst.m_PickAvatar, game->isVIPLevel).ReadAheadForSeat();
  const Ref<Node> look = tone.character;

  const Ref<Node> container = m_GameplayWorldRefs->m_CharactersContainer;
  container->SetLocalPosition(WithY(container->LocalPosition(), kCharactersContainerHeight));
  container->SetActive(true);

  // She is made beside her template, where nothing runs, so that the tools can fit her out before she comes alive.
  const Ref<Node> root = Clone(look, look->Parent());
  const Ref<CharacterControls> customer = root->GetInChildren<CharacterControls>();
  // She is published before the event is raised, because the handlers that FitCustomersFor adds
  // look her up through currentCharacter.
  m_GameplayWorldRefs->currentCharacter = root;
  GameConst.CurrentCharacter = customer;
  GameConst.CurrentCharacterTransform = root;
  // Copied before the tools add their parts, so the HUD copy carries none of them.
  CreateHudCharacter(root);
  // Cleared before the event, whose handlers fill the list again for the new customer; clearing it
  // afterwards would lose their entries.
  fitted_parts_.clear();
  OnCustomerCreated.Raise(*customer);

  game->m_ZoneController->AddCharacterInWaitingRoom(root, 0);
  EventsManager.DoFirePlayBlinkSequenceEvent();
  game->m_ZoneController->SetupWaitingArea();

  PrepareAccessory(*customer);
  customer->SetUpCharacter(tone);
  GameConst.m_PickAvatarType = ModelNumber(look->Name());
}

void GameplayController::CreateHudCharacter(Ref<Node> customer) {
  Destroy(_hudCharacter);
  // A face reads its layer when it comes alive.
  _hudCharacter = Clone(customer, customer->Parent())->OnLayer(layers::kHudCharacter);
  _hudCharacter->SetParent(EventsManager.DoFireGetHudCharacterContainerEvent(), Keep::Local);
  _hudCharacter->SetLocalPosition(Vec3{0});

  const Ref<Animator> animator = _hudCharacter->GetInChildren<Animator>();
  animator->SetEnabled(true);
  animator->SetLayerWeight(1, 0);
  animator->SetLayerWeight(2, 0);
  animator->CrossFade("sitFreeze", 0);
}

void GameplayController::PrepareAccessory(CharacterControls& customer) {
  const Ref<GameManager> game = GameManager::Instance();
  canShowAccessoryView = !game->isVIPLevel && game->CurrentLevel().hasAccessory > 0;
  if (canShowAccessoryView) m_GameplayWorldRefs->accessoriesView->SetNextAccessory();
  if (game->isVIPLevel && customer.isWaringGlasses) {
    // The flag is dropped along with the nodes, so code that asks for it does not count on glasses
    // that are gone.
    customer.isWaringGlasses = false;
    for (const Ref<Node>& glasses : customer.Glasses) Destroy(glasses);
  }
}

Ref<Node> GameplayController::GetTool(int toolType) const {
  return m_GameplayWorldRefs->m_skins.at(toolType).at(SettingsStore::GetInt(fmt::format("ToolType{}", toolType)));
}

// Resets the score and progress, trims the step list, loads the customer's grooming targets and
// the tools, then trims again by what loading produced. SetUpCharacter must have run before, since
// the current customer is read here.
void GameplayController::LoadGame() {
  const Ref<GameManager> game = GameManager::Instance();
  m_Score = {};
  _currentCollectedHearts = 0;
  // The pointer is shared with the game data, so the steps removed below disappear from its level
  // as well.
  m_LevelData = game->m_GameData->m_LevelData;
  m_CurrentLevelProgress = {};

  const auto& procedures = m_GameplayWorldRefs->m_Tools;
  const bool isMale = GameConst.CurrentCharacter->gender == CharacterGender::Male;
  // A step that the row names again would wait for ever for work that it has already done. Steps are removed from
  // the last, so the first of them stays.
  std::vector<int> listed(kToolTypeCount);
  // The counts are used up while RemoveSteps walks backwards. For the list A, B, A the last A
  // finds 2 and goes, B finds 1 and stays, and the first A finds 1 and stays.
  for (const ToolType step : m_LevelData->m_Tools) ++listed[IndexOf(step)];
  RemoveSteps([&](ToolType step) {
    return listed[IndexOf(step)]-- > 1 || !procedures.at(IndexOf(step)) || (isMale && step == ToolType::Tool4_WaxStrip);
  });
  LoadEyebrow();
  LoadBeard();
  LoadEarHair();
  LoadBlackHeads();
  LoadLevel();
  // This second pass has to follow LoadLevel, since it drops the steps whose procedure has no
  // current tool after loading. It can dereference without a check because the first pass removed
  // the steps without a procedure.
  RemoveSteps([&](ToolType step) { return !procedures[IndexOf(step)]->CurrentTool(); });

  const auto unlocksHere = [this](const ToolUnlockData& row) {
    return row.unlockAtLevel == m_LevelData->m_LevelNumber;
  };
  hasToolUnlockAtEnd = !game->isVIPLevel && std::ranges::any_of(game->m_GameData->m_toolsUnlockData, unlocksHere);
  // The lambda reads m_LevelData when the delay ends, so the card is set up from the list after
  // both trims.
  tween::DelayedCall(this, kWishCardDelay,
                     [this] { m_CustomerRequirementController->SetupWithLevelData(*m_LevelData); });
}

void GameplayController::FitCustomersFor(std::vector<ToolType> steps, std::function<void(CharacterControls&)> fit) {
  // The steps are held by a shared pointer, so the parts that one fit adds all refer to the same
  // list instead of copying it.
  OnCustomerCreated.Add(this, [this, steps = std::make_shared<const std::vector<ToolType>>(std::move(steps)),
                               fit = std::move(fit)](CharacterControls& customer) {
    const Ref<Node> root = m_GameplayWorldRefs->currentCharacter;
    // What fit adds is found by comparing the renderers before and after it: with 12 before and 14
    // after, the two new ones are recorded. Inactive ones are included, otherwise a part added
    // hidden would be missed.
    const std::vector<Ref<engine::Renderer>> before = root->GetAllInChildren<engine::Renderer>(Inactive::Include);
    fit(customer);
    for (const Ref<engine::Renderer>& renderer : root->GetAllInChildren<engine::Renderer>(Inactive::Include)) {
      if (std::ranges::find(before, renderer) == before.end()) fitted_parts_.push_back({renderer, steps});
    }
  });
}

void GameplayController::DecodePicturesAhead() const {
  const std::vector<ToolType>& steps = m_LevelData ? m_LevelData->m_Tools : std::vector<ToolType>{};
  std::vector<const Node*> shown_first;
  if (const Ref<Node> customer = m_GameplayWorldRefs->currentCharacter) shown_first.push_back(&*customer);
  for (const ToolType step : steps) {
    if (const Ref<AbstractProcedure> procedure = m_GameplayWorldRefs->m_Tools.at(IndexOf(step))) {
      shown_first.push_back(procedure->Owner());
    }
  }
  if (m_SalonGameplayFloorView) {
    // The next pattern is chosen before the floor goes to the decoder; the other way round, the
    // decoder would work from the earlier choice.
    m_SalonGameplayFloorView->ChooseNextPattern();
    shown_first.push_back(&*m_SalonGameplayFloorView->_floorObj);
  }
  // Her steps show what of her is hidden now, such as her leg, later than the rest of her.
  engine::DecodePicturesAhead(shown_first, PartsShownByNoneOf(steps), engine::HiddenParts::ComeLater);
}

void GameplayController::DecodeStepPicturesAhead(ToolType step) const {
  std::vector<const Node*> shown_next;
  if (const Ref<Node> customer = m_GameplayWorldRefs->currentCharacter) shown_next.push_back(&*customer);
  if (const Ref<AbstractProcedure> procedure = m_GameplayWorldRefs->m_Tools.at(IndexOf(step))) {
    shown_next.push_back(procedure->Owner());
  }
  // Only this step counts, so hidden parts fitted for other steps are left out even when the level
  // contains those steps too.
  const ToolType steps[] = {step};
  engine::DecodePicturesAhead(shown_next, PartsShownByNoneOf(steps), engine::HiddenParts::ComeLater);
}

void GameplayController::DecodeEndPicturesAhead() const {
  std::vector<const Node*> shown_next;
  if (const Ref<Node> customer = m_GameplayWorldRefs->currentCharacter) shown_next.push_back(&*customer);
  if (const Ref<VipStageController> stage = m_GameplayWorldRefs->Stage) shown_next.push_back(stage->Owner());
  const std::vector<ToolType>& steps = m_LevelData ? m_LevelData->m_Tools : std::vector<ToolType>{};
  engine::DecodePicturesAhead(shown_next, PartsShownByNoneOf(steps));
}

void GameplayController::DecodeSalonPicturesAhead() const {
  if (const Ref<Node> salon = m_GameplayWorldRefs->Parlor) {
    const Node* root = &*salon;
    engine::DecodePicturesAhead({&root, 1});
  }
}

std::vector<const engine::Renderer*> GameplayController::PartsShownByNoneOf(std::span<const ToolType> steps) const {
  const auto is_one = [&](ToolType step) { return std::ranges::find(steps, step) != steps.end(); };
  std::vector<const engine::Renderer*> parts;
  for (const FittedPart& part : fitted_parts_) {
    // A part is returned only if it still exists, is hidden now and shares no step with the list.
    // One fitted for steps A and B is therefore not returned when the list holds B, nor is one
    // that is visible.
    if (part.renderer && !part.renderer->Owner()->ActiveInHierarchy() && std::ranges::none_of(*part.steps, is_one)) {
      parts.push_back(&*part.renderer);
    }
  }
  return parts;
}

void GameplayController::RemoveSteps(const std::function<bool(ToolType)>& unwanted) {
  std::vector<ToolType>& steps = m_LevelData->m_Tools;
  std::vector<int>& skins = m_LevelData->m_RequiredToolSkins;
  // Runs from the end so that an erase does not shift entries still to be visited. The count of
  // repeated steps in LoadGame relies on this order as well.
  for (auto i = std::ssize(steps); i-- > 0;) {
    if (!unwanted(steps[i])) continue;
    steps.erase(steps.begin() + i);
    // The skins may be fewer than the steps: with 3 steps and 2 skins, removing step 2 touches no
    // skin, while removing step 0 takes skin 0 too and keeps the rest paired.
    if (i < std::ssize(skins)) skins.erase(skins.begin() + i);
  }
}

void GameplayController::LoadLevel() {
  LevelBonus = TotolBonusPoints = JewelaryBonus = TotalJewelaryBonus = 0;
  for (const Ref<AbstractProcedure>& procedure : m_GameplayWorldRefs->m_Tools) {
    if (!procedure) continue;
    // Procedures that the level does not use are loaded as well, and each is told whether it is in
    // use before its LoadLevel runs.
    procedure->SetToolInUse(m_LevelData->HasTool(procedure->m_ToolType));
    procedure->LoadLevel(*m_LevelData);
  }
}

// Does not itself clear the score or the bonus counters; LoadGame and LoadLevel do that.
void GameplayController::ResetGame() {
  for (const Ref<AbstractProcedure>& procedure : m_GameplayWorldRefs->m_Tools) {
    if (procedure) procedure->ResetTool();
  }
  m_CurrentLevelProgress.Reset();
  isToolComplete = false;
}

void GameplayController::SetCharacterDisplayState(bool state) {
  m_GameplayWorldRefs->currentCharacter->SetActive(state);
}

void GameplayController::ShowRequirementDialog() { m_requirementDialog->Show(); }

void GameplayController::HideRequirementDialog() { m_requirementDialog->Hide(); }

}  // namespace salon
