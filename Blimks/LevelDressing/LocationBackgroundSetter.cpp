/*
 * Picks a background id for the loaded level, turns it into a sprite and puts that on the
 * background renderer. The id comes from the last level played if this is the same one, else from
 * the choice by boss, event theme, random setting and location, in that order. An id without a
 * picture is replaced by a default before it is remembered, so a replay repeats what was really
 * chosen.
 */
#include "Blimks/LevelDressing/LocationBackgroundSetter.h"
#include "Blimks/Level/MinimapRun.h"

#include "Blimks/Bubbles/LevelBackgroundDatabase.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "engine/Core/PerRun.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Util/Random.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

struct LastPlayed {
    /// The same index is another level in another kind of play.
    std::optional<std::tuple<int, LevelKind, bool>> level;
    std::string backgroundId;
};
// Held at file scope and not in the component, so that a later instance finds the choice of the
// one before it.
PerRun<LastPlayed> s_lastPlayed;

} // namespace

void LocationBackgroundSetter::Describe(Fields<LocationBackgroundSetter>& fields) {
    fields.Base<LevelDresser>();
    fields.Add("m_backgroundQuad", &LocationBackgroundSetter::m_backgroundQuad);
    fields.Add("m_levelBackgroundDatabase", &LocationBackgroundSetter::m_levelBackgroundDatabase);
    fields.Add("m_offsetYBossLevel", &LocationBackgroundSetter::m_offsetYBossLevel);
    fields.Add("m_bossAnim", &LocationBackgroundSetter::m_bossAnim);
}

void LocationBackgroundSetter::HandleLevelDataLoaded(int levelIndex, LevelDataPtr levelData) {
    if (!levelData) {
        return;
    }
    const bool isBossLevel = FlatLevelData::GetIsBossLevel(levelData.get());
    const std::tuple level(levelIndex, m_gameInitializer->Kind(), isBossLevel);
    // Choosing again could give another picture for the same level, as the choice may be random.
    std::string id =
        s_lastPlayed->level == level ? s_lastPlayed->backgroundId : ChooseBackgroundId(levelIndex, isBossLevel);
    // This also catches the empty id that the random choice returns when its pool is too small.
    if (!GetTexture(id)) {
        id = isBossLevel ? vorraskBossBackgroundId : defaultLevelBackgroundId;
    }
    *s_lastPlayed = {level, id};

    // The offset is added to the node's present position: with -0.8, a node at height 1 goes to
    // 0.2. The boss's node may be absent and is then skipped.
    for (Node* node : {GetNode(), m_bossAnim.Get()}) {
        if (isBossLevel && node != nullptr) {
            node->SetPosition(node->Position() + Vec2(0, m_offsetYBossLevel));
        }
    }
    if (const Sprite picture = GetTexture(id)) {
        m_backgroundQuad->SetSprite(picture);
    } else {
        Log::Error("Failed to load level background.");
    }
}

std::string LocationBackgroundSetter::ChooseBackgroundId(int levelIndex, bool isBossLevel) const {
    if (isBossLevel) {
        return LevelMetaDatabase::IsMissionLevel(levelIndex) ? vorraskBossBackgroundId : skarnBossBackgroundId;
    }
    // Themes other than these two, and a minimap that is not running, fall through to the general
    // choices below.
    if (m_gameInitializer->Kind() == LevelKind::Minimap) {
        MinimapRun* minimap = MinimapRun::Running();
        const MinimapEventType theme = minimap != nullptr ? minimap->ActiveOrUpcomingType() : MinimapEventType::None;
        if (theme == MinimapEventType::Halloween) {
            return halloweenBackgroundId;
        }
        if (theme == MinimapEventType::Long) {
            return blimkberryHillsBackgroundId;
        }
    }
    if (GameConstants::GetInt(ConstantKeys::RandomInGameBackground) == 1) {
        return GetRandomLevelBackgroundId();
    }
    // A location's id doubles as its background's id, so it serves only if the background database
    // has an entry under it.
    std::string id =
        GetLocationLevelBackgroundId(CollectionLocationDatabase::Instance()->GetLocationAtLevelIndex(levelIndex).Id);
    if (id.empty()) {
        Log::Warning("Unable to get background for levelIndex = {}. Getting a random one...", levelIndex);
        return GetRandomLevelBackgroundId();
    }
    return id;
}

std::string LocationBackgroundSetter::GetLocationLevelBackgroundId(const std::string& locationId) const {
    if (!m_levelBackgroundDatabase->HasData(locationId)) {
        Log::Info("Unable to get background for location: {}", locationId);
        return {};
    }
    return locationId;
}

std::string LocationBackgroundSetter::GetRandomLevelBackgroundId() const {
    const auto& unlocked = BlimksSaveService::Record().UnlockedCollectionLocations;
    std::vector<std::pair<std::string, int>> candidates;
    for (const LevelBackgroundData& background : m_levelBackgroundDatabase->GetAllData()) {
        const auto* location = CollectionLocationDatabase::Instance()->GetLocationData(background.locationRequirement);
        const bool isBossDen = background.id == vorraskBossBackgroundId || background.id == skarnBossBackgroundId;
        // A background qualifies if its required location exists and is unlocked. The bosses' dens
        // are kept out, so an ordinary level does not draw one.
        if (location != nullptr && !isBossDen && std::ranges::find(unlocked, location->Id) != unlocked.end()) {
            candidates.emplace_back(background.id, location->RequiredLevelNumber);
        }
    }
    // One candidate is removed below, so a single one would leave nothing to pick. With none,
    // `max_element` would return the end iterator, which must not be erased.
    if (candidates.size() <= 1) {
        Log::Info("Random pool is empty.");
        return {};
    }
    // The highest required level stands for the newest location: of 1, 20 and 45, the one with 45
    // goes and the pick is between the other two.
    candidates.erase(std::ranges::max_element(candidates, {}, &std::pair<std::string, int>::second));
    return Random::Cosmetic().Pick(candidates).first;
}

Sprite LocationBackgroundSetter::GetTexture(const std::string& levelBackgroundId) const {
    return Sprite::Find(m_levelBackgroundDatabase->GetData(levelBackgroundId).resourcePath);
}

} // namespace Vektal
