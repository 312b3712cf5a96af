/*
 * Moves counter-attack settings between the editor's level and its panels. An edit in a panel
 * rebuilds that panel's whole record and announces it, and the presenter stores it in the editor
 * under the panel's index. A loaded level goes the other way, through Display. Both directions
 * walk the same table of members, so its order must match that of the input fields.
 */
#include "tools/LevelEditor/Panels/CounterAttackPanels.h"

#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/UI/Widgets/Toggle.h"
#include "tools/LevelEditor/BlimksLevelEditor.h"
#include "tools/LevelEditor/Panels/EditorControls.h"

namespace Vektal {

namespace {
using Setting = CounterAttackSetting;
/// In the order of the fields.
constexpr std::array Values{&Setting::healthPercent, &Setting::numberOfAttacks, &Setting::coverPercent,
                            &Setting::redWeight,     &Setting::blueWeight,      &Setting::purpleWeight,
                            &Setting::yellowWeight,  &Setting::greenWeight,     &Setting::tealWeight,
                            &Setting::stoneWeight,   &Setting::chompyWeight,    &Setting::dragonFlyWeight};
} // namespace

void CounterAttackPlaceable::Describe(Fields<CounterAttackPlaceable>& fields) {
    fields.Add("m_enabledToggle", &CounterAttackPlaceable::m_enabledToggle);
    fields.Add("m_fields", &CounterAttackPlaceable::m_fields);
}

void CounterAttackPlaceable::Awake() {
    m_enabledToggle->ValueChangedEvent.Add(this, [this](bool /*isOn*/) { Announce(); });
    for (const Ref<InputField>& field : m_fields) {
        field->EndEditEvent.Add(this, [this](const std::string& /*text*/) { Announce(); });
    }
}

void CounterAttackPlaceable::Display(const CounterAttackSetting& setting) const {
    // Set without notice, or showing a loaded record would announce it half filled, with the old
    // texts still in the fields.
    m_enabledToggle->SetIsOnWithoutNotify(setting.enabled);
    for (std::size_t i = 0; i < Values.size(); ++i) {
        m_fields.at(i)->SetText(std::to_string(setting.*Values[i]));
    }
}

void CounterAttackPlaceable::Announce() const {
    CounterAttackSetting setting{.enabled = m_enabledToggle->IsOn()};
    for (std::size_t i = 0; i < Values.size(); ++i) {
        // Text that is no number, or does not fit sixteen bits, counts as 0: "-5" gives -5, but
        // "40000" gives 0.
        setting.*Values[i] = ParseShort(m_fields.at(i)->GetText()).value_or(0);
    }
    CounterAttackSettingChanged.Invoke(setting);
}

void CounterAttackPresenter::Describe(Fields<CounterAttackPresenter>& fields) {
    fields.Add("m_placeables", &CounterAttackPresenter::m_placeables);
}

void CounterAttackPresenter::Awake() {
    auto* editor = GetComponent<BlimksLevelEditor>();
    // The index is captured by value and ties panel i to record i in both handlers. There must be
    // at least as many records as panels.
    for (std::size_t i = 0; i < m_placeables.size(); ++i) {
        m_placeables[i]->CounterAttackSettingChanged.Add(
            this, [editor, i](const CounterAttackSetting& setting) { editor->CounterAttacks().at(i) = setting; });
        // The records are fetched from the editor anew on each call, so no reference to those of
        // an earlier level is kept.
        editor->LoadEvent.Add(this, [this, editor, i](const LevelDataPtr& /*loaded*/) {
            m_placeables[i]->Display(editor->CounterAttacks().at(i));
        });
    }
}

} // namespace Vektal
