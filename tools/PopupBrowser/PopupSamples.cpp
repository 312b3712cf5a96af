/*
 * Looks up a named popup's sample by the popup's name and hands it the texts and sprites, after
 * turning text ids into their wording.
 */
#include "tools/PopupBrowser/PopupSamples.h"

#include "engine/Data/Fields.h"
#include "engine/Text/Terms.h"
#include "engine/UI/Containers/NamedPopup.h"

namespace Vektal {

void PopupSamples::Sample::Describe(Fields<Sample>& fields) {
    fields.Add("texts", &Sample::texts);
    fields.Add("sprites", &Sample::sprites);
    fields.Add("parameters", &Sample::parameters);
}

void PopupSamples::Describe(Fields<PopupSamples>& fields) {
    fields.Add("popups", &PopupSamples::m_popups);
}

void PopupSamples::Fill(NamedPopup& popup) const {
    const Sample* sample = m_popups.Find(popup.PopupName());
    if (sample == nullptr) {
        return;
    }
    std::vector<std::string> texts;
    for (const std::string& text : sample->texts) {
        // The parameters are shared by all the texts of the sample; a text that is no known id
        // passes unchanged.
        texts.push_back(Terms::Has(text) ? Terms::Get(text, sample->parameters) : text);
    }
    popup.SetTexts(texts);
    popup.SetSprites(sample->sprites);
}

} // namespace Vektal
