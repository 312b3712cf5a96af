/*
 * Finds the marker node for a place name and shows that name on a banner that fades in. The lookup
 * and the banner are independent: GetLocationTransform only reads the marker references, while
 * DisplayLocationName sets the text and DoFadeIn drives the opacity over several frames. Both
 * treat the lairs as the castle, so their lists of names have to agree. The banner's image and
 * text share one alpha, set through SetAlpha.
 */
#include "Blimks/Village/Cinematics/BlimkMapLocations.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"

#include <algorithm>

namespace Vektal {

void BlimkMapLocations::Describe(Fields<BlimkMapLocations>& fields) {
    fields.Add("blimkMap", &BlimkMapLocations::blimkMap);
    fields.Add("banner", &BlimkMapLocations::banner);
    fields.Add("bannerText", &BlimkMapLocations::bannerText);
    fields.Add("m_blimkVillageLocation", &BlimkMapLocations::m_blimkVillageLocation);
    fields.Add("m_vorraskCastleLocation", &BlimkMapLocations::m_vorraskCastleLocation);
    fields.Add("m_hiddenPetalFieldLocation", &BlimkMapLocations::m_hiddenPetalFieldLocation);
    fields.Add("m_lumohareUnderpassLocation", &BlimkMapLocations::m_lumohareUnderpassLocation);
    fields.Add("m_blimkyGladeLocation", &BlimkMapLocations::m_blimkyGladeLocation);
    fields.Add("m_dragonflyNookLocation", &BlimkMapLocations::m_dragonflyNookLocation);
    fields.Add("m_murkyMarshLocation", &BlimkMapLocations::m_murkyMarshLocation);
    fields.Add("m_driftingBrookLocation", &BlimkMapLocations::m_driftingBrookLocation);
    fields.Method("ResetMap", &BlimkMapLocations::ResetMap);
    fields.Method("DoFadeIn", &BlimkMapLocations::DoFadeIn);
    fields.Method("DisplayLocationName", &BlimkMapLocations::DisplayLocationName);
}

void BlimkMapLocations::SetAlpha(float alpha) {
    if (banner) {
        banner->SetAlpha(alpha);
    }
    if (bannerText) {
        bannerText->SetAlpha(alpha);
    }
}

// Goes transparent at once, then replaces a fade that is still running; two routines at a time
// would write different alphas to the same banner.
void BlimkMapLocations::DoFadeIn(float fadeTime) {
    SetAlpha(0);
    m_fade.Stop();
    m_fade = StartRoutine(FadeIn(fadeTime));
}

Routine BlimkMapLocations::FadeIn(float fadeTime) {
    float elapsed = 0;
    // With a fade time of 2, an elapsed 0.5 gives an alpha of 0.25. A time of zero or less skips
    // the loop, so there is no division by zero and the banner appears at once.
    while (elapsed < fadeTime) {
        SetAlpha(std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
        co_await EndOfFrame();
        elapsed += Time::Delta();
    }
    // Inside the loop the alpha stays below 1, so this last step makes the banner fully opaque.
    SetAlpha(1);
}

Node* BlimkMapLocations::GetLocationTransform(std::string_view locationId) const {
    if (locationId.empty()) {
        return nullptr;
    }
    // Names are matched exactly, including case and apostrophes. Three of them share the castle's
    // marker. The table holds addresses of this object's members, so it is built for each call and
    // cannot be static.
    const std::pair<std::string_view, const Ref<Node>*> markers[] = {
        {"Blimk Village", &m_blimkVillageLocation},
        {"Vorrask's Castle", &m_vorraskCastleLocation},
        {"Skarn's Lair", &m_vorraskCastleLocation},
        {"Kravik's Lair", &m_vorraskCastleLocation},
        {"Hidden Petal Field", &m_hiddenPetalFieldLocation},
        {"Lumohare Underpass", &m_lumohareUnderpassLocation},
        {"Blimky Glade", &m_blimkyGladeLocation},
        {"Dragonfly Nook", &m_dragonflyNookLocation},
        {"Murky Marsh", &m_murkyMarshLocation},
        {"Drifting Brook", &m_driftingBrookLocation},
    };
    const auto* found = std::ranges::find(markers, locationId, &std::pair<std::string_view, const Ref<Node>*>::first);
    // The result can still be null for a known name, when its marker reference is not set.
    return found != std::end(markers) ? found->second->Get() : m_blimkVillageLocation.Get();
}

void BlimkMapLocations::DisplayLocationName(const std::string& locationId) {
    if (locationId.empty()) {
        return;
    }
    // The castle's name is also the text id that is looked up, so the lairs need no texts of their
    // own.
    const std::string name =
        locationId == "Skarn's Lair" || locationId == "Kravik's Lair" ? std::string("Vorrask's Castle") : locationId;
    // A name without a text leaves the banner with what it showed before.
    if (bannerText && Localization::HasTextId(name)) {
        bannerText->SetText(Localization::GetText(name));
    }
}

} // namespace Vektal
