#pragma once

#include "engine/Data/TypeInfo.h"
#include "model/Rewards/RewardTypes.h"

namespace Vektal {

/// What a quest counts. Its number is also the event's id on the `QuestEventBus`.
enum class QuestType {
    collectItem = 0,
    useSuper,
    beatLevel,
    popAnyBubble,
    popRedBubble,
    popBlueBubble,
    popGreenBubble,
    /// Counts the colour value `Teal`, which is shown as yellow.
    popYellowBubble,
    popPurpleBubble,
    useStarShower,
    useDragonFly,
    useExtraBubbles,
    useSuperFill,
    useAimLine,
    useRainbowBubble,
    useVerticalClear,
    useHorizontalZap,
    usePaintBucket,
    usePowerUp,
    backToBack,
    beatBossLevel,
    beatVorraskLevel,
    beatSkarnLevel,
    beatKravikLevel,
    threeStarsHardLevel,
    threeStarsLevel,
    gatherStars,
    gatherGold,
    giveHearts = 1000,
    connectToFacebook,
    visitFriend,
    placeDecoration = 2000,
    openChest,
    blimkRequest,
    acquireCostume,
    acquireDecoration,
    watchAd = 3000,
};
DESCRIBE_ENUM(QuestType, collectItem, useSuper, beatLevel, popAnyBubble, popRedBubble, popBlueBubble, popGreenBubble,
              popYellowBubble, popPurpleBubble, useStarShower, useDragonFly, useExtraBubbles, useSuperFill, useAimLine,
              useRainbowBubble, useVerticalClear, useHorizontalZap, usePaintBucket, usePowerUp, backToBack,
              beatBossLevel, beatVorraskLevel, beatSkarnLevel, beatKravikLevel, threeStarsHardLevel, threeStarsLevel,
              gatherStars, gatherGold, giveHearts, connectToFacebook, visitFriend, placeDecoration, openChest,
              blimkRequest, acquireCostume, acquireDecoration, watchAd);

enum class QuestGroup { gameplay, social, decoration, ads };
DESCRIBE_ENUM(QuestGroup, gameplay, social, decoration, ads);

enum class QuestDifficulty { easy, medium, hard };
DESCRIBE_ENUM(QuestDifficulty, easy, medium, hard);

/// A row of the quest table.
struct QuestData {
    static void Describe(Fields<QuestData>& fields);

    /// The chest that its difficulty earns.
    [[nodiscard]] ChestType RewardType() const;

    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("cohort", cohort);
        visit("questType", questType);
        visit("questGroup", questGroup);
        visit("goalAmount", goalAmount);
        visit("questDifficulty", questDifficulty);
        visit("requiredLevel", requiredLevel);
        visit("decorationId", decorationId);
        visit("titleLocalizationId", titleLocalizationId);
        visit("descriptionLocalizationId", descriptionLocalizationId);
    }

    std::string id;
    std::string cohort;
    QuestType questType = QuestType::collectItem;
    QuestGroup questGroup = QuestGroup::gameplay;
    int goalAmount = 0;
    QuestDifficulty questDifficulty = QuestDifficulty::easy;
    /// How many levels the player must have completed.
    int requiredLevel = 0;
    /// What a `placeDecoration` quest asks for.
    std::string decorationId;
    std::string titleLocalizationId;
    std::string descriptionLocalizationId;
};

/// The saved state of an active quest.
struct QuestStatus {
    bool operator==(const QuestStatus&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("p", progress);
        visit("s", seen);
    }

    std::string id;
    int progress = 0;
    bool seen = false;
};

/// How often a quest has been offered.
struct QuestCountPair {
    bool operator==(const QuestCountPair&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("c", count);
    }

    std::string id;
    int count = 1;
};

} // namespace Vektal
