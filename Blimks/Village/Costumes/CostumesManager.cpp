/*
 * Answers questions about costumes by joining two sources: the catalogue asset, which does not
 * change here, and the player's record, reached through the save service. `CreateInstance` must
 * run first, as it hands over that service. Without the catalogue or the service, lookups give
 * null or empty results and changes do nothing. Most questions about a single costume go through
 * `GetCostumeData`, so they agree on which row counts.
 */
#include "Blimks/Village/Costumes/CostumesManager.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void CostumesManager::Describe(Fields<CostumesManager>& fields) {
    fields.Add("dataBase", &CostumesManager::m_dataBase);
    fields.Add("ThumbnailDatabase", &CostumesManager::m_thumbnailDatabase);
}

void CostumesManager::CreateInstance(BlimksSaveService* saveService) {
    auto* manager = Instantiate<CostumesManager>(Prefab::Load(TemplatePath));
    Scenes::KeepAcrossScenes(manager->GetNode());
    // The save service is set before the instance is published, so whoever gets the manager
    // through the singleton can already read the record.
    manager->Init(saveService);
    SetInstance(manager);
}

void CostumesManager::Init(BlimksSaveService* saveService) {
    m_saveService = saveService;
}

const CostumeData* CostumesManager::GetCostumeData(std::string_view costumeId) const {
    if (!m_dataBase) {
        return nullptr;
    }
    const auto& costumes = m_dataBase->costumes;
    // The search runs from the back, so the later of two rows with one id wins. The result points
    // into the catalogue's own vector and is good only as long as that vector is unchanged.
    const auto found = std::ranges::find(costumes.rbegin(), costumes.rend(), costumeId, &CostumeData::id);
    return found != costumes.rend() ? &*found : nullptr;
}

std::vector<const CostumeData*> CostumesManager::GetNpcCostumesData(std::string_view npcId) const {
    std::vector<const CostumeData*> found;
    if (m_dataBase) {
        for (const CostumeData& costume : m_dataBase->costumes) {
            if (costume.npcId == npcId) {
                // These too are pointers into the catalogue, not copies. Rows that share an id are
                // all listed, unlike in `GetCostumeData`.
                found.push_back(&costume);
            }
        }
    }
    return found;
}

std::vector<std::string> CostumesManager::GetNpcOwnedCostumesData(std::string_view npcId) const {
    std::vector<std::string> owned;
    const std::vector<std::string>* ownedCostumes = GetPlayerOwnedCostumes();
    // Walking the catalogue and not the record gives catalogue order, and leaves out an owned id
    // that no longer has a row.
    for (const CostumeData* costume : GetNpcCostumesData(npcId)) {
        if (ownedCostumes != nullptr && std::ranges::find(*ownedCostumes, costume->id) != ownedCostumes->end()) {
            owned.push_back(costume->id);
        }
    }
    return owned;
}

const std::vector<std::string>* CostumesManager::GetPlayerOwnedCostumes() const {
    // This is the record's own list, so a costume added later shows through the same pointer.
    return m_saveService ? &m_saveService->GetPlayerData().ownedCostumes : nullptr;
}

Sprite CostumesManager::GetCostumeThumbnail(std::string_view costumeId) const {
    const CostumeData* costume = GetCostumeData(costumeId);
    // An unknown costume, a missing thumbnail asset and a row without a thumbnail all give a null
    // sprite.
    if (!m_thumbnailDatabase || costume == nullptr || costume->thumbnailName.empty()) {
        return {};
    }
    return m_thumbnailDatabase->GetSprite(costume->thumbnailName);
}

std::string CostumesManager::GetCostumeName(std::string_view costumeId) const {
    const CostumeData* costume = GetCostumeData(costumeId);
    return costume != nullptr ? Localization::GetText(costume->localizedKey) : std::string();
}

std::string CostumesManager::GetCostumeSpineSkin(std::string_view costumeId) const {
    const CostumeData* costume = GetCostumeData(costumeId);
    return costume != nullptr ? costume->spineSkinName : std::string();
}

bool CostumesManager::IsCostumeLocked(std::string_view costumeId) const {
    const CostumeData* costume = GetCostumeData(costumeId);
    // With a highest completed index of 3 the left side is 5: a costume of unlock level 5 is open,
    // one of level 6 is locked. An index of -1 opens level 1. Without a save service nothing
    // counts as locked.
    return costume != nullptr && m_saveService &&
           m_saveService->GetPlayerData().highestLevelCompletedIndex + 2 < costume->unlockLevel;
}

void CostumesManager::AddCostumeToPlayer(const std::string& costumeId) {
    if (!m_saveService) {
        return;
    }
    // A reference, not a copy: the push below must change the record itself for the save to
    // contain it.
    std::vector<std::string>& owned = m_saveService->GetPlayerData().ownedCostumes;
    if (std::ranges::find(owned, costumeId) == owned.end()) {
        owned.push_back(costumeId);
    }
    m_saveService->Save(false);
}

void CostumesManager::SelectNpcCostume(const std::string& npcId, const std::string& costumeId) {
    if (!m_saveService) {
        return;
    }
    std::vector<NpcCostumes>& selected = m_saveService->GetPlayerData().npcSelectedCostumes;
    const auto found = std::ranges::find(selected, npcId, &NpcCostumes::blimkId);
    // A character who already has an entry gets the new costume in place, so changing clothes does
    // not lengthen the list.
    if (found != selected.end()) {
        found->selectedCostumeId = costumeId;
    } else {
        selected.push_back({npcId, costumeId});
    }
}

const std::vector<NpcCostumes>* CostumesManager::GetPlayerSelectedCostumes() const {
    return m_saveService ? &m_saveService->GetPlayerData().npcSelectedCostumes : nullptr;
}

std::string CostumesManager::GetSelectedCostume(std::string_view npcId) const {
    const std::vector<NpcCostumes>* selected = GetPlayerSelectedCostumes();
    if (selected == nullptr) {
        return {};
    }
    // The character's last entry counts, and its id is returned even if the catalogue has no such
    // costume.
    const auto found = std::ranges::find(selected->rbegin(), selected->rend(), npcId, &NpcCostumes::blimkId);
    return found != selected->rend() ? found->selectedCostumeId : std::string();
}

std::string CostumesManager::GetSelectedCostumeSkin(std::string_view npcId) const {
    const std::vector<NpcCostumes>* selected = GetPlayerSelectedCostumes();
    if (selected == nullptr) {
        return {};
    }
    for (auto entry = selected->rbegin(); entry != selected->rend(); ++entry) {
        if (entry->blimkId == npcId) {
            // An entry whose costume has no row is passed over, and the search goes on to the
            // character's earlier entries. The skin can therefore be empty while
            // `GetSelectedCostume` still returns an id.
            if (const CostumeData* costume = GetCostumeData(entry->selectedCostumeId)) {
                return costume->spineSkinName;
            }
        }
    }
    return {};
}

bool CostumesManager::IsCostumeEquipped(std::string_view costumeId) const {
    const std::vector<NpcCostumes>* selected = GetPlayerSelectedCostumes();
    return selected != nullptr &&
           std::ranges::find(*selected, costumeId, &NpcCostumes::selectedCostumeId) != selected->end();
}

} // namespace Vektal
