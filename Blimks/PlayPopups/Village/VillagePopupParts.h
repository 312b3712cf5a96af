#pragma once

#include "engine/Core/Node.h"

#include <string_view>
#include <type_traits>

namespace Vektal {

class Image;
class RewardedVideoAttachment;

/// Small steps that the village's level popups share.
namespace VillagePopupParts {

/// An optional scene object: nothing happens without it.
inline void SetActive(Node* node, bool active) {
    if (node != nullptr) {
        node->SetActive(active);
    }
}

template <class T>
void SetActive(const Ref<T>& target, bool active) {
    if (!target) {
        return;
    }
    if constexpr (std::is_same_v<T, Node>) {
        target->SetActive(active);
    } else {
        target->GetNode()->SetActive(active);
    }
}

/// The win-streak crown: hidden below a streak of 1. On a level that teaches a super or a booster the streak does not
/// count, and the crown is grey; true then.
bool ShowStreak(Node* crown, Image* image, int streakLevel, int levelIndex);
/// A tap on a grey crown: its tooltip tells that the streak does not count on a tutorial's level.
void OpenGreyedStreakTooltip(const Node& crown);

/// A streak event runs for the player now.
[[nodiscard]] bool IsStreakEventActive();
/// The streak that the level screens show: the record's, while a streak event runs; else 0.
[[nodiscard]] int StreakLevel();

/// The scene's watch-a-video button, made under the popup service when the scene has none.
[[nodiscard]] RewardedVideoAttachment& SharedVideoAttachment();

/// A game constant whose absence is no fault: it has a default here.
[[nodiscard]] int ConstantOr(std::string_view key, int fallback);

} // namespace VillagePopupParts

} // namespace Vektal
