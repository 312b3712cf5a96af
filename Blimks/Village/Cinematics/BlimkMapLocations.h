#pragma once

#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"

namespace Vektal {

class Image;
class Text;

/// A map of the world's named places: it gives the marker of a place, and shows the place's name on a banner that
/// fades in. Its scene calls it.
class BlimkMapLocations : public Component {
public:
    static void Describe(Fields<BlimkMapLocations>& fields);

    void SetAlpha(float alpha);
    void ResetMap() { SetAlpha(0); }
    void DoFadeIn(float fadeTime);
    /// Null for no name; the village's marker for a name that the map does not know.
    [[nodiscard]] Node* GetLocationTransform(std::string_view locationId) const;
    /// The villain's lairs are shown as his castle.
    void DisplayLocationName(const std::string& locationId);

private:
    Routine FadeIn(float fadeTime);

    Ref<Node> blimkMap;
    Ref<Image> banner;
    Ref<Text> bannerText;
    Ref<Node> m_blimkVillageLocation;
    Ref<Node> m_vorraskCastleLocation;
    Ref<Node> m_hiddenPetalFieldLocation;
    Ref<Node> m_lumohareUnderpassLocation;
    Ref<Node> m_blimkyGladeLocation;
    Ref<Node> m_dragonflyNookLocation;
    Ref<Node> m_murkyMarshLocation;
    Ref<Node> m_driftingBrookLocation;
    RoutineHandle m_fade;
};

} // namespace Vektal
