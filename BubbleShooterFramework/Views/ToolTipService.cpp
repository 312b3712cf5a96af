/*
 * Looks up tooltips by key and makes them when they are first asked for. Awake gathers the prefabs
 * of all lists into one map, and FindOrCreate fills in the live tooltip beside its prefab.
 * CleanToolTips destroys only the live one, so the next request for that key makes it anew.
 */
#include "BubbleShooterFramework/Views/ToolTipService.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void ToolTipList::Describe(Fields<ToolTipList>& fields) {
    fields.Add("toolTips", &ToolTipList::toolTips);
}

void ToolTipService::Describe(Fields<ToolTipService>& fields) {
    fields.Add("targetCanvas", &ToolTipService::m_targetCanvas);
}

void ToolTipService::CreateInstance() {
    SetInstance(Instantiate<ToolTipService>(Prefab::Load("ToolTipService")));
}

void ToolTipService::Awake() {
    Scenes::KeepAcrossScenes(GetNode());
    for (const ToolTipList* list : Resources::LoadAll<ToolTipList>(ToolTipList::Folder)) {
        for (const auto& [key, prefab] : list->toolTips) {
            // The first list to name a key keeps it; a later duplicate is logged and left out.
            if (!m_tips.TryAdd(key, {prefab, nullptr})) {
                Log::Error("{}: there is a tooltip \"{}\" already", list->AssetPath(), key);
            }
        }
    }
}

ToolTipBase* ToolTipService::FindOrCreate(std::string_view key) {
    ToolTipTarget* target = m_tips.Find(key);
    if (target == nullptr) {
        return nullptr;
    }
    if (!target->actual && target->prefab) {
        Node* node = Instantiate(target->prefab, m_targetCanvas->GetNode());
        node->SetName(fmt::format("{}(ToolTip)", key));
        node->SetLocalScale(1);
        target->actual = node->GetComponent<ToolTipBase>();
    }
    return target->actual;
}

void ToolTipService::OpenOver(ToolTipBase* toolTip, const Node& node) const {
    // Goes through screen coordinates because the node and the canvas may be seen by different
    // views. The position must be set before Open, which starts from wherever the tooltip stands.
    toolTip->GetNode()->SetPosition(
        m_targetCanvas->GetView().ScreenToWorld(View::Of(node).WorldToScreen(node.Position())));
    toolTip->Open();
}

void ToolTipService::HideAll() {
    for (auto& [key, target] : m_tips) {
        if (target.actual) {
            target.actual->Hide();
        }
    }
}

void ToolTipService::CleanToolTips(float oldest) {
    for (auto& [key, target] : m_tips) {
        // While a tooltip shows, its ending still lies ahead, so a positive age spares it. One
        // never opened has ending 0 and counts as old.
        if (target.actual && target.actual->LastUse() <= Time::Now() - oldest) {
            Destroy(std::exchange(target.actual, nullptr)->GetNode());
        }
    }
}

} // namespace Vektal
