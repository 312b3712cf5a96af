#pragma once

#include "engine/Core/Node.h"

#include <string>

namespace Vektal {

/// What the placemat's items ask of the village's side drawer: where its tabs stand, so that a stored item flies into
/// one, that its badges are recomputed when a request comes or goes, and that it opens on a decoration that a
/// character asks for. The drawer of the village scene implements it; the placemat finds it in the scene.
class IPlacematPanes {
public:
    virtual ~IPlacematPanes() = default;

    /// The one in the scene, or null.
    [[nodiscard]] static IPlacematPanes* Find();
    /// Where a tab, which the drawer's canvas draws, lies in the space of what the placemat draws, so that an item can
    /// fly to it.
    [[nodiscard]] static Vec2 WorldPositionOf(const Node& tab, const Node& flyer);

    /// The tab button that stored decorations fly into; null if it has none.
    [[nodiscard]] virtual Node* DecorationsTab() const = 0;
    /// The tab button that stored characters fly into; null if it has none.
    [[nodiscard]] virtual Node* BlimksTab() const = 0;
    virtual void RefreshTabBadges() = 0;
    virtual void RefreshMissionsBadge() = 0;
    /// Opens the decorations pane on that decoration, offering it to buy or place.
    virtual void ShowDecoration(const std::string& decorationId) = 0;
};

/// What the placemat asks of the village's HUD while an item flies in.
class IPlacematHud {
public:
    virtual ~IPlacematHud() = default;

    /// Whether the player may scroll the placemat.
    virtual void ModifyScrollInput(bool enabled) = 0;
};

} // namespace Vektal
