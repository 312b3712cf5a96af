#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace Vektal {

class Camera;
class CollectionViewModel;
class PlacematViewModel;
class Text;

/// For developers: a village location's background with every decoration of the location standing on its tiles, the
/// landmarks on their own and the rest where they find room, sized and ordered by row as the placemat's items are, and
/// the fade through black between locations. The arrows step through the catalogue's locations; the middle button shows
/// the whole location or a phone's view of it.
class LocationSandbox : public Component {
public:
    static void Describe(Fields<LocationSandbox>& fields);

    void Start() override;
    void Update() override;

    void Next() { Step(1); }
    void Previous() { Step(-1); }
    void ToggleWhole();
    /// Fades to that location, however far away in the catalogue it is.
    void Show(const std::string& locationId);
    [[nodiscard]] const std::string& LocationId() const { return m_locationId; }

private:
    void Step(int by);
    Routine ChangeTo(std::string locationId);
    void LayOut(const std::string& locationId);
    void ShowName() const;

    Ref<CollectionViewModel> m_village;
    Ref<PlacematViewModel> m_grid;
    Ref<Node> m_items;
    Ref<Camera> m_camera;
    Ref<Text> m_name;
    float m_wholeWidth = 24;
    float m_phoneWidth = 11;

    std::string m_locationId;
    bool m_whole = true;
};

} // namespace Vektal
