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

/// The win-streak crown: hidden below a streak of 1.
void ShowStreak(Node* crown, Image* image, int streakLevel);
/// A level whose tutorial teaches a super or a booster keeps the streak's boosters out: its crown is grey, and a tap on
/// it says why.
void GreyStreakOnTutorialLevel(Node* crown, Image* image, int levelIndex);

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
