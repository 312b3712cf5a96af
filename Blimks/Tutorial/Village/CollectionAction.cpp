/*
 * Gives the village flow's actions one way to reach the scene's parts, the game's catalogues and
 * its services. An action looks for `CollectionFsmReferences` on its graph's node in `Awake`, and
 * its getters then forward to that component: an unset scene part comes back as null, an unset
 * catalogue as the global instance. The same fallbacks hold when the node has no such component.
 * Apart from this, enabled play buttons listen to one static event, through which a flow makes
 * them pulse.
 */
#include "Blimks/Tutorial/Village/CollectionAction.h"

#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Store/Sales/SaleButtons.h"
#include "Blimks/Tutorial/Village/CoinShopFtueManager.h"
#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/Collection/CollectionViewModel.h"
#include "Blimks/Village/Collection/VillageController.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CinematicDatabase.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Hearts/HeartService.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// The references

void CollectionFsmReferences::Describe(Fields<CollectionFsmReferences>& fields) {
    // Pairs a text name with each member so that scene data can set it. The text is separate from
    // the C++ name, so renaming a member does not change it.
    fields.Add("m_hud", &CollectionFsmReferences::m_hud);
    fields.Add("m_cinematicDatabase", &CollectionFsmReferences::m_cinematicDatabase);
    fields.Add("m_blimkDatabase", &CollectionFsmReferences::m_blimkDatabase);
    fields.Add("m_collectionController", &CollectionFsmReferences::m_collectionController);
    fields.Add("m_heartService", &CollectionFsmReferences::m_heartService);
    fields.Add("m_boosterDatabase", &CollectionFsmReferences::m_boosterDatabase);
    fields.Add("_mIconDatabase", &CollectionFsmReferences::_mIconDatabase);
    fields.Add("m_collectionViewModel", &CollectionFsmReferences::m_collectionViewModel);
    fields.Add("m_collectionPanesController", &CollectionFsmReferences::m_collectionPanesController);
    fields.Add("m_placematGrid", &CollectionFsmReferences::m_placematGrid);
    fields.Add("m_iamLocationSaleButtonObject", &CollectionFsmReferences::m_iamLocationSaleButtonObject);
    fields.Add("m_collectBlimkBerryButtonObject", &CollectionFsmReferences::m_collectBlimkBerryButtonObject);
    fields.Add("m_coinShopFtueManager", &CollectionFsmReferences::m_coinShopFtueManager);
}

// Null when the scene sets no HUD, so callers test the result before using it. The other scene
// parts below behave the same way.
VillageHud* CollectionFsmReferences::hud() const {
    return m_hud;
}
// The catalogues are the game's own unless the scene names others.
const CinematicDatabase* CollectionFsmReferences::cinematicDatabase() const {
    return m_cinematicDatabase ? m_cinematicDatabase.Get() : CinematicDatabase::Instance();
}
const BlimkDatabase* CollectionFsmReferences::blimkDatabase() const {
    return m_blimkDatabase ? m_blimkDatabase.Get() : BlimkDatabase::Instance();
}
VillageController* CollectionFsmReferences::collectionController() const {
    return m_collectionController;
}
// Unlike the catalogues, this has no global instance to fall back on here: if the scene does not
// set it, the result is null.
HeartService* CollectionFsmReferences::heartService() const {
    return m_heartService;
}
const BoosterDatabase* CollectionFsmReferences::boosterDatabase() const {
    return m_boosterDatabase ? m_boosterDatabase.Get() : BoosterDatabase::Instance();
}
const IconDatabase* CollectionFsmReferences::iconDatabase() const {
    return _mIconDatabase ? _mIconDatabase.Get() : IconDatabase::Instance();
}
CollectionViewModel* CollectionFsmReferences::collectionViewModel() const {
    return m_collectionViewModel;
}
CollectionPanesController* CollectionFsmReferences::panesController() const {
    return m_collectionPanesController;
}
PlacematViewModel* CollectionFsmReferences::placematGrid() const {
    return m_placematGrid;
}
IamLocationSaleButton* CollectionFsmReferences::iamLocationSaleButton() const {
    return m_iamLocationSaleButtonObject;
}
CollectBlimkBerries* CollectionFsmReferences::collectBlimkBerryButton() const {
    return m_collectBlimkBerryButtonObject;
}
CoinShopFtueManager* CollectionFsmReferences::coinShopFtueManager() const {
    return m_coinShopFtueManager;
}
// This and the two getters after it are static and read the global instances, so an action can
// reach these services even when it has found no references.
BlimksSaveService* CollectionFsmReferences::saveService() {
    return BlimksSaveService::Instance();
}
IPopupService* CollectionFsmReferences::popupService() {
    return NewPopupService::Instance();
}
MissionService* CollectionFsmReferences::missionService() {
    return MissionService::Instance();
}

// The base of the actions

void CollectionAction::Awake() {
    // A reference that is already set is kept. If the node is missing or has no such component,
    // the reference stays null and the getters below handle that case.
    if (!m_fsmReferences && GetNode() != nullptr) {
        m_fsmReferences = GetNode()->GetComponent<CollectionFsmReferences>();
    }
}

MinimapEventManager* CollectionAction::minimapEventManager() {
    return MinimapEventManager::Instance();
}

namespace {

// Calls a getter of the references, or gives null when there are none, so the forwarding methods
// need no test of their own. `T` is deduced from the getter and has to be a pointer type, since
// null is one of the results; only const getters without parameters fit.
template <class T>
T Of(CollectionFsmReferences* references, T (CollectionFsmReferences::*getter)() const) {
    return references != nullptr ? (references->*getter)() : nullptr;
}

} // namespace

// Does not go through `Of`, which would give null without references. A catalogue has two
// fallbacks instead: the global instance is used when there are no references, and also, inside
// `CollectionFsmReferences`, when the references name no catalogue.
const CinematicDatabase* CollectionAction::cinematicDatabase() const {
    return m_fsmReferences ? m_fsmReferences->cinematicDatabase() : CinematicDatabase::Instance();
}
CollectionPanesController* CollectionAction::PanesController() const {
    return Of(m_fsmReferences.Get(), &CollectionFsmReferences::panesController);
}
CoinShopFtueManager* CollectionAction::CoinShopFtueManagerOf() const {
    return Of(m_fsmReferences.Get(), &CollectionFsmReferences::coinShopFtueManager);
}
VillageHud* CollectionAction::hud() const {
    return Of(m_fsmReferences.Get(), &CollectionFsmReferences::hud);
}
// Tests the references itself for the same reason as `cinematicDatabase`: the global catalogue is
// still usable on a node that has no references.
const BlimkDatabase* CollectionAction::blimkDatabase() const {
    return m_fsmReferences ? m_fsmReferences->blimkDatabase() : BlimkDatabase::Instance();
}
VillageController* CollectionAction::collectionController() const {
    return Of(m_fsmReferences.Get(), &CollectionFsmReferences::collectionController);
}
HeartService* CollectionAction::heartService() const {
    return Of(m_fsmReferences.Get(), &CollectionFsmReferences::heartService);
}
const BoosterDatabase* CollectionAction::boosterDatabase() const {
    return m_fsmReferences ? m_fsmReferences->boosterDatabase() : BoosterDatabase::Instance();
}
// An icon catalogue set in the scene comes first, then the global one. The result is null only if
// the global instance is the one chosen and it is null.
const IconDatabase* CollectionAction::IconDatabaseOf() const {
    return m_fsmReferences ? m_fsmReferences->iconDatabase() : IconDatabase::Instance();
}
CollectionViewModel* CollectionAction::CollectionViewModelOf() const {
    return Of(m_fsmReferences.Get(), &CollectionFsmReferences::collectionViewModel);
}
PlacematViewModel* CollectionAction::PlacematViewModelOf() const {
    return Of(m_fsmReferences.Get(), &CollectionFsmReferences::placematGrid);
}
CollectBlimkBerries* CollectionAction::CollectBlimkberryButton() const {
    return Of(m_fsmReferences.Get(), &CollectionFsmReferences::collectBlimkBerryButton);
}
// Null both without references and when the scene sets no such button; a caller cannot tell the
// two apart.
IamLocationSaleButton* CollectionAction::LocationSaleButton() const {
    return Of(m_fsmReferences.Get(), &CollectionFsmReferences::iamLocationSaleButton);
}

// The play button's pulse

void PulsePlayButton::Describe(Fields<PulsePlayButton>& fields) {
    // The trigger names can be set in the scene; left alone, they are "PulseOn" and "PulseOff".
    fields.Add("m_pulseAnimation", &PulsePlayButton::m_pulseAnimation);
    fields.Add("m_animationOnName", &PulsePlayButton::m_animationOnName);
    fields.Add("m_animationOffName", &PulsePlayButton::m_animationOffName);
}

// The event is static and shared by the buttons, so one `Pulse` reaches each one enabled at that
// moment, and a button enabled later misses it. The trigger's name is read when the pulse comes,
// not when the handler is added.
void PulsePlayButton::OnEnable() {
    PulseEvent.Add(this, [this] { SetTrigger(m_animationOnName); });
}

// The handler captures `this`, so it has to leave the static event here: otherwise a later pulse
// would call into a disabled or destroyed button.
void PulsePlayButton::OnDisable() {
    PulseEvent.RemoveAll(this);
    SetTrigger(m_animationOffName);
}

void PulsePlayButton::SetTrigger(std::string_view name) const {
    // Skips a missing, disabled or inactive animator, so a pulse or a button going away does
    // nothing in that case.
    if (m_pulseAnimation && m_pulseAnimation->IsActiveAndEnabled()) {
        m_pulseAnimation->SetTrigger(name);
    }
}

} // namespace Vektal
