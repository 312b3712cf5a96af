/*
 * Binds tags, tutorials and their steps to their names in the data, and builds the index from
 * level to tutorial once the list is loaded. `GetItemByLevel` answers from that index.
 */
#include "model/Hub/TutorialTables.h"

namespace Vektal {

void TagData::Describe(Fields<TagData>& fields) {
    fields.Base<BaseData>();
    fields.Add("tag", &TagData::tag);
}

void SceneObjectByTag::Describe(Fields<SceneObjectByTag>& fields) {
    fields.Add("tag", &SceneObjectByTag::tag);
    fields.Add("gameObject", &SceneObjectByTag::gameObject);
}

void TutorialStep::Describe(Fields<TutorialStep>& fields) {
    fields.Add("index", &TutorialStep::index);
    fields.Add("popupTemplate", &TutorialStep::popupTemplate);
    fields.Add("tag", &TutorialStep::tag);
    fields.Add("title", &TutorialStep::title);
    fields.Add("message", &TutorialStep::message);
    fields.Add("hasPopup", &TutorialStep::hasPopup);
    fields.Add("hideAllPopups", &TutorialStep::hideAllPopups);
    fields.Add("getChildFromTag", &TutorialStep::getChildFromTag);
    fields.Add("isAutomatic", &TutorialStep::isAutomatic);
    fields.Add("delay", &TutorialStep::delay);
}

void TutorialData::Describe(Fields<TutorialData>& fields) {
    fields.Base<BaseData>();
    fields.Add("Id", &TutorialData::Id);
    fields.Add("FTUEStep", &TutorialData::FTUEStep);
    fields.Add("showInLevel", &TutorialData::showInLevel);
    fields.Add("Steps", &TutorialData::Steps);
}

// The base class runs first, because the loop needs `Items` to be loaded.
void TutorialList::OnLoaded(const Data& source) {
    HubList::OnLoaded(source);
    for (const Ref<TutorialData>& tutorial : Items) {
        // `TryAdd` refuses a level that is already taken, so a level has at most one tutorial: two
        // rows with `showInLevel` 5 fail with "two tutorials run at level 5". Two rows left at 0
        // clash in the same way.
        if (!m_itemsByLevel.TryAdd(tutorial->showInLevel, tutorial->dataName)) {
            source.Fail(fmt::format("two tutorials run at level {}", tutorial->showInLevel));
        }
    }
}

} // namespace Vektal
