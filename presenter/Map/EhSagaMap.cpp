/*
 * Shows the saga's places and plays the arrival on the current level as one chain of routines.
 * Start fills the list and runs Open, which awaits GoToPlace for the scroll and then OnAvatarShow
 * for the unlock and the hop. m_arrived stays false during that chain, and the map nodes read it
 * through HasArrived and AvatarLevel to draw the state before the hop. Awake has to run before
 * cells are filled, because the nodes reach the map through Instance().
 */
#include "presenter/Map/EhSagaMap.h"

#include "Blimks/Mail/MailHearts.h"
#include "engine/Audio/SoundRequests.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Signals.h"
#include "model/Hub/MapTables.h"
#include "presenter/Map/MapCellView.h"
#include "presenter/Map/ScrollToCenterHelper.h"
#include "presenter/Offers/OfferManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

constexpr double SettleSeconds = 0.25;
constexpr double CoinFeedbackSeconds = 1.5;
constexpr float UnlockSeconds = 1;
constexpr double PauseBeforeHop = 0.75;
constexpr double EffectSeconds = 1.5;
constexpr float HopHeight = 110;
constexpr int Hops = 2;
constexpr ListJump OpeningJump{.scrollerOffset = 0.2f};
constexpr ListJump SlowJump{.scrollerOffset = 0.5f, .cellOffset = 0.7f, .ease = Ease::InSine, .seconds = 3};

void Celebrate(Node* place, Prefab effect, const AudioClip& sound) {
    SoundRequests::Play(sound);
    if (effect) {
        Destroy(Instantiate(effect, place), EffectSeconds);
    }
}

} // namespace

void EhSagaMap::Describe(Fields<EhSagaMap>& fields) {
    fields.Base<MapSource>();
    fields.Add("maxScrollTime", &EhSagaMap::m_maxScrollTime);
    fields.Add("scrollTimeStep", &EhSagaMap::m_scrollTimeStep);
    fields.Add("animateAvatarDuration", &EhSagaMap::m_animateAvatarDuration);
    fields.Add("unlockSound", &EhSagaMap::m_unlockSound);
    fields.Add("landSound", &EhSagaMap::m_landSound);
    fields.Add("unlockEffect", &EhSagaMap::m_unlockEffect);
    fields.Add("landEffect", &EhSagaMap::m_landEffect);
}

void EhSagaMap::Awake() {
    if (Instance() != nullptr) {
        DestroyImmediate(GetNode());
        return;
    }
    SetInstance(this);
}

void EhSagaMap::Start() {
    // A friend's gift accepted just before the game last ended may still owe its heart.
    MailHearts::SettleDue();
    const auto& places = HubScriptableObject::Get<SagaMapList>()->Items;
    ShowPlaces({places.begin(), places.end()});
    StartRoutine(Open());
}

int EhSagaMap::LastLevel() const {
    // Levels count from the range's x plus 1 and the top place is first: x 40 with 20 nodes ends
    // at level 60.
    const MapPlaceData& top = *Places().front();
    return static_cast<int>(top.levelIndexRange.x) + static_cast<int>(top.mapBases.size());
}

int EhSagaMap::AvatarLevel() const {
    const int level = PlayerDataManager::Instance()->CurrentPlayerLevel;
    // Player level 8 gives 7 until arrival and 8 after; level 1 stays 1, and a level past the end
    // gives the last one.
    return std::clamp(m_arrived ? level : level - 1, 1, LastLevel());
}

// Not `LastPlaceId`, which falls behind when levels are won one after another without a visit to the map.
int EhSagaMap::PlaceOfPlayer() const {
    const auto level = static_cast<float>(PlayerDataManager::Instance()->CurrentPlayerLevel);
    // Places run from the top down, so the first whose range starts below the level holds it. With
    // starts 40, 20 and 0, level 40 fails 40 < 40 and gets index 1, while level 41 gets 0.
    const auto place =
        std::ranges::find_if(Places(), [&](const MapPlaceData* each) { return each->levelIndexRange.x < level; });
    return static_cast<int>(place - Places().begin());
}

MapBaseController* EhSagaMap::FindMapBase(int levelIndex) const {
    for (const CellView* cell : Scroller().ActiveCells()) {
        if (MapBaseController* node = dynamic_cast<const MapCellView&>(*cell).FindMapBase(levelIndex)) {
            return node;
        }
    }
    return nullptr;
}

void EhSagaMap::SlowGoToPlace() {
    // SagaMapCellView::Dress stores this index when it fills the cell that holds the current
    // level.
    Scroller().JumpToDataIndex(PlayerDataManager::Instance()->LastPlaceId, SlowJump);
}

Routine EhSagaMap::Open() {
    EventSystem::SetEnabled(false);
    try {
        co_await GoToPlace();
        co_await OnAvatarShow();
    } catch (...) {
        // Whatever went wrong with the show, the player gets the map.
        Log::CurrentException("the avatar's arrival");
    }
    // Read before the flag flips, since AvatarLevel changes with it: for player level 8 the loop
    // redraws 7, then 8.
    const int stoodOn = AvatarLevel();
    m_arrived = true;
    for (const int level : {stoodOn, AvatarLevel()}) {
        if (MapBaseController* node = FindMapBase(level)) {
            node->SetSprites();
        }
    }
    EventSystem::SetEnabled(true);
    if (OfferManager* offers = OfferManager::Instance()) {
        offers->LoadActiveOffers();
    }
}

Routine EhSagaMap::GoToPlace() {
    Scroller().JumpToDataIndex(PlaceOfPlayer(), OpeningJump);
    // FindMapBase searches active cells only, so the jump gets time to settle before the lookup.
    co_await Seconds(SettleSeconds);
    if (const auto* node = FindMapBase(std::min(PlayerDataManager::Instance()->CurrentPlayerLevel, LastLevel()))) {
        co_await ScrollToCenterHelper::ScrollToCenter(&Scroller(), node->Avatar(), m_maxScrollTime, m_scrollTimeStep);
    }
}

Routine EhSagaMap::OnAvatarShow() {
    const PlayerDataManager* player = PlayerDataManager::Instance();
    // Read first: the coin panel clears it as it starts counting.
    const bool countsCoins = player->earnedCoinsLastLevel;
    OnAvatarShowed.InvokeSafely();
    Signals::Send("Map", "AvatarShown");
    if (countsCoins) {
        co_await Seconds(CoinFeedbackSeconds);
    }

    const Ref<MapBaseController> current = FindMapBase(player->CurrentPlayerLevel);
    if (current) {
        // For the opening look ShowLook left this image on at alpha 0, together with the lock
        // picture that ShowOpened then removes.
        co_await Tweens::Fade(current->MapBaseIn(), 1, UnlockSeconds);
        current->ShowOpened();
        Celebrate(current->GetNode(), m_unlockEffect, m_unlockSound);
    }
    // Raised even when no node was found, because stars held back by SetStars wait for it.
    OnMapBaseInShowed.InvokeSafely();

    // m_arrived is still false, so this is the level before. At level 1 both are the same node and
    // there is no hop.
    const Ref<MapBaseController> previous = FindMapBase(AvatarLevel());
    if (current && previous && previous != current) {
        co_await Seconds(PauseBeforeHop);
        co_await Hop(previous, current);
    }
}

Routine EhSagaMap::Hop(Ref<MapBaseController> from, Ref<MapBaseController> to) {
    // The destination's own picture makes the hop, so that no node is left holding another's avatar.
    const Ref<Node> hopper = to->Avatar()->Child(0);
    from->Avatar()->SetActive(false);
    // SetSprites left the destination's holder active with its pictures off, so only this one has
    // to be turned on.
    hopper->SetActive(true);
    hopper->SetPosition(from->Avatar()->Position());
    // In front of the node that it leaves, and of that node's place.
    to->GetNode()->SetAsLastSibling();
    to->GetComponentInParent<MapCellView>()->GetNode()->SetAsLastSibling();

    const Ref<Skeleton> skeleton = hopper->GetComponent<Skeleton>();
    skeleton->Loop("Cheer");
    // The height follows the node's world scale: at 0.5 the jump is 55 high instead of 110.
    const float height = HopHeight * to->GetNode()->WorldScale().y;
    co_await Tweens::Jump(hopper, to->Avatar()->Position(), height, Hops, m_animateAvatarDuration)
        .SetEase(Ease::Linear);
    // The jump's target was read once at its start; zeroing the local position puts the picture
    // exactly on its holder.
    hopper->SetLocalPosition(Vec2(0));
    skeleton->PlayOnce("Wave");
    Celebrate(to->Avatar(), m_landEffect, m_landSound);
}

} // namespace Vektal
