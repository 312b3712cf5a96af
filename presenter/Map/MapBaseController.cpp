/*
 * Draws one level's button and reports its taps through OnSelected. SetLevel gives the node its
 * number and art and must come first, because SetSprites, SetChallengeSprites and SetStars compare
 * that number with the player's progress. The two sprite methods boil this down to one Look, which
 * ShowLook turns into images, effect and tappability in a single place. On the saga map the result
 * also depends on whether EhSagaMap's avatar has arrived, so the map calls SetSprites again after
 * the hop.
 */
#include "presenter/Map/MapBaseController.h"

#include "engine/Animation/ClipPlayer.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Hub/LevelTables.h"
#include "model/Hub/MapTables.h"
#include "presenter/Map/EhSagaMap.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

constexpr int CompletedState = 3;
constexpr double SecondsBetweenStars = 0.15;

} // namespace

void MapBaseController::Describe(Fields<MapBaseController>& fields) {
    fields.Add("mapBaseOn", &MapBaseController::m_mapBaseOn);
    fields.Add("mapBaseOff", &MapBaseController::m_mapBaseOff);
    fields.Add("mapBaseIn", &MapBaseController::m_mapBaseIn);
    fields.Add("mapBaseComplete", &MapBaseController::m_mapBaseComplete);
    fields.Add("defaultFX", &MapBaseController::m_defaultFX);
    fields.Add("hardFX", &MapBaseController::m_hardFX);
    fields.Add("bossFX", &MapBaseController::m_bossFX);
    fields.Add("starParent", &MapBaseController::m_starParent);
    fields.Add("stars", &MapBaseController::m_stars);
    fields.Add("levelText", &MapBaseController::m_levelText);
    fields.Add("mapBaseButton", &MapBaseController::m_mapBaseButton);
    fields.Add("avatar", &MapBaseController::m_avatar);
}

void MapBaseController::Awake() {
    m_mapBaseButton->ClickEvent.Add(this, &MapBaseController::OnMapBaseClick);
}

void MapBaseController::SetLevel(MapKind map, int levelIndex, MapBaseData* data, MapBaseTypeData* baseType) {
    m_map = map;
    m_levelIndex = levelIndex;
    m_data = data;
    m_baseType = baseType;
    GetNode()->SetName(fmt::format("Level{}", levelIndex));
    GetNode()->SetLocalScale(baseType->baseScale);
    m_levelText->SetText(std::to_string(levelIndex));
    m_mapBaseOn->SetSprite(baseType->baseOn);
    m_mapBaseOff->SetSprite(baseType->baseOff);
    m_mapBaseIn->SetSprite(baseType->baseIn);
    m_mapBaseComplete->SetSprite(baseType->baseComplete);
}

void MapBaseController::SetSprites() {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    const EhSagaMap& map = *EhSagaMap::Instance();
    // At player level 8, before arrival, node 7 shows the avatar and node 8 has the Opening look,
    // with an active holder whose pictures are off, ready for the hop; afterwards node 8 has both
    // roles.
    const bool standsHere = m_levelIndex == map.AvatarLevel();
    const bool current = m_levelIndex == player.CurrentPlayerLevel;
    if (current) {
        ShowLook(map.HasArrived() ? Look::Current : Look::Opening);
    } else {
        ShowLook(m_levelIndex > player.CurrentPlayerLevel ? Look::Locked : PlayedLook(player.LevelProgress));
    }
    ShowAvatar(current || standsHere, standsHere);
}

void MapBaseController::SetChallengeSprites() {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Written back to the player's data, so a stored 0 becomes 1 and the first node is open.
    player.CurrentChallengePlayerLevel = std::max(player.CurrentChallengePlayerLevel, 1);
    const int level = player.CurrentChallengePlayerLevel;
    if (m_levelIndex == level) {
        ShowLook(Look::Current);
    } else {
        ShowLook(m_levelIndex > level ? Look::Locked : PlayedLook(player.ChallengeProgress));
    }
    ShowAvatar(false, false);
}

MapBaseController::Look MapBaseController::PlayedLook(const std::vector<LevelProgress>& progress) const {
    // Progress is read by position, level 5 at index 4; a level beyond the list counts as state 0,
    // hence Played.
    const int state = m_levelIndex <= std::ssize(progress) ? progress[m_levelIndex - 1].LevelState : 0;
    return state >= CompletedState ? Look::Completed : Look::Played;
}

Node* MapBaseController::TypeEffect() const {
    // The search is case-sensitive. Boss wins over Hard, and a name holding both Hard and Default
    // gets the default effect.
    const auto named = [&](std::string_view word) { return m_baseType->dataName.find(word) != std::string::npos; };
    if (named("Boss")) {
        return m_bossFX;
    }
    return named("Hard") && !named("Default") ? m_hardFX : m_defaultFX;
}

void MapBaseController::ShowLook(Look look) {
    const bool locked = look == Look::Locked || look == Look::Opening;
    m_mapBaseOff->GetNode()->SetActive(locked);
    m_mapBaseIn->GetNode()->SetActive(look == Look::Opening || look == Look::Current);
    // Opening keeps the image active but invisible, so that EhSagaMap can fade it in; the reset to
    // 1 matters when a node is reused.
    m_mapBaseIn->SetAlpha(look == Look::Opening ? 0 : 1);
    m_mapBaseOn->GetNode()->SetActive(look == Look::Played);
    m_mapBaseComplete->GetNode()->SetActive(look == Look::Completed);
    for (Node* effect : {m_defaultFX.Get(), m_hardFX.Get(), m_bossFX.Get()}) {
        effect->SetActive(look == Look::Current && effect == TypeEffect());
    }
    m_mapBaseButton->SetInteractable(!locked);
}

void MapBaseController::ShowOpened() {
    // Sets the look directly, since SetSprites would still choose Opening before the avatar has
    // arrived.
    ShowLook(Look::Current);
}

void MapBaseController::ShowAvatar(bool holder, bool pictures) {
    for (Node* picture : m_avatar->Children()) {
        picture->SetActive(pictures);
    }
    m_avatar->SetActive(holder);
}

void MapBaseController::SetStars(int state) {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    EhSagaMap& map = *EhSagaMap::Instance();
    // With 7 entries recorded, node 7 holds back its stars until the map raises OnMapBaseInShowed.
    const bool waitsForAvatar = m_levelIndex == std::ssize(player.LevelProgress) && !map.HasArrived();

    m_starParent->SetActive(state != 0 || m_levelIndex == player.CurrentPlayerLevel);
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        if (m_stars[i]) {
            m_stars[i]->SetActive(i < state && !waitsForAvatar);
        }
    }
    // A reused node may still be subscribed for its former level, so the old handler goes before a
    // new one is added.
    map.OnMapBaseInShowed.RemoveAll(this);
    if (waitsForAvatar) {
        map.OnMapBaseInShowed.Add(this, [this, state] { StartRoutine(DropStars(state)); });
    }
}

Routine MapBaseController::DropStars(int count) {
    // A state above the number of star slots stops at the slots, and an empty slot costs no wait.
    for (int i = 0; i < std::min<int>(count, std::ssize(m_stars)); ++i) {
        if (m_stars[i]) {
            m_stars[i]->SetActive(true);
            m_stars[i]->GetComponent<ClipPlayer>()->Replay();
            co_await Seconds(SecondsBetweenStars);
        }
    }
}

} // namespace Vektal
