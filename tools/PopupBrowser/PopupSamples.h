#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

class NamedPopup;

/// What the popup browser puts into the positions of the named popups, in place of their openers.
class PopupSamples : public DataAsset {
public:
    static constexpr std::string_view Path = "Config/PopupSamples";

    static void Describe(Fields<PopupSamples>& fields);

    /// A popup that is not listed stays as it is.
    void Fill(NamedPopup& popup) const;

private:
    struct Sample {
        static void Describe(Fields<Sample>& fields);

        /// Each is a text's id, or else is shown as it stands.
        std::vector<std::string> texts;
        /// What fills the "{name}"s of those ids, as their opener would.
        OrderedMap<std::string, std::string> parameters;
        std::vector<Sprite> sprites;
    };

    OrderedMap<std::string, Sample> m_popups;
};

} // namespace Vektal
