/*
 * Maps effectors, reward types, booster names and social actions to the names used in analytics
 * events. Each public function picks one table and passes it to NameIn, which falls back to
 * "OTHER" and fills in the placeholders. Sources and items have separate tables, so the same
 * effector can be named in one and be "OTHER" in the other. The tables are constant; the one
 * changing input besides the arguments is the current level, read from UserLevelStats at the time
 * of the call.
 */
#include "publisher/Analytics/AnalyticsNames.h"

#include "engine/Util/Strings.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "services/Constants/GameConstantsUtils.h"

namespace Vektal::Halvex::AnalyticsNames {
namespace {

constexpr const char* Other = "OTHER";

/// In a name, "{level}" stands for the number of the current level and "{details}" for the caller's text.
template <class Key>
using NameTable = OrderedMap<Key, std::string_view>;

// Where coins came from. Several effectors share a name on purpose of the table's shape: three of
// them report as "BLIMK", so the event alone does not tell them apart.
const NameTable<CoinEffector> CoinSources{
    {CoinEffector::BUYCOINS, "IAP_{details}"},          {CoinEffector::GIFTFBCONNECT, "SOCIAL_ACTION"},
    {CoinEffector::VIDEO_AD, "VIDEO_REWARD"},           {CoinEffector::BLIMKREQUESTFILLED, "BLIMK"},
    {CoinEffector::PLACEDECORATION, "BLIMK"},           {CoinEffector::BLIMKGIVINGCOINS, "BLIMK"},
    {CoinEffector::LOCATIONCOMPLETED, "COMPLETE_ZONE"},
};

// What coins were spent on. Names with "{level}" vary by level: BUYSECONDCHANCE in level 12 gives
// "CONTINUE_12", while BUYHEARTS is "FILL_LIVES" everywhere.
const NameTable<CoinEffector> CoinItems{
    {CoinEffector::BUYAIMLINE, "POWERUP_AIMLINE_{level}"},
    {CoinEffector::BUYEXTRABUBBLES, "BOOSTER_EXTRA_BUBBLES_{level}"},
    {CoinEffector::BUYEXTRASWAP, "POWERUP_EXTRASWAP_{level}"},
    {CoinEffector::BUYRAINBOWBUBBLE, "POWERUP_RAINBOWBUBBLE_{level}"},
    {CoinEffector::BUYHORIZONTALZAP, "POWERUP_HORIZONTALZAP_{level}"},
    {CoinEffector::BUYVERTICALZAP, "POWERUP_VERTICALZAP_{level}"},
    {CoinEffector::BUYSUPERFILLINLEVEL, "POWERUP_SUPERFILLINLEVEL_{level}"},
    {CoinEffector::BUYCOLORCLEAR, "POWERUP_COLORCLEAR_{level}"},
    {CoinEffector::BUYSTARSHOWER, "BOOSTER_STARSHOWER_{level}"},
    {CoinEffector::BUYSUPERFILL, "BOOSTER_SUPERFILL_{level}"},
    {CoinEffector::BUYSECONDCHANCE, "CONTINUE_{level}"},
    {CoinEffector::BUYHEARTS, "FILL_LIVES"},
    {CoinEffector::BLIMKBERRYPURCHASE, "BUY_BERRIES"},
    {CoinEffector::BUYMOREBUBBLESINGAME, "EXTRA_BUBBLES"},
    {CoinEffector::BUYCOSTUME, "BUY_COSTUME_{details}"},
};

// LEVELWIN and LEVELWINDOUBLE stay separate names here, so a doubled win can be told from a plain
// one.
const NameTable<BerryEffector> BerrySources{
    {BerryEffector::LEVELWIN, "LEVELWIN"},
    {BerryEffector::BUSH, "FARM_BUSH"},
    {BerryEffector::BRUSKCHALLENGE, "CHALLENGE_BRUSK"},
    {BerryEffector::DAILYGIFT, "DAILYGIFT"},
    {BerryEffector::NORMALTOVIKQUESTV2REWARD, "QUEST"},
    {BerryEffector::BUYBERRIES, "IAP_{details}"},
    {BerryEffector::COINCONVERSION, "CHANGE_COIN"},
    {BerryEffector::LOCATIONCOMPLETED, "COMPLETE_ZONE"},
    {BerryEffector::AREACHALLENGE, "CHALLENGE_AREA"},
    {BerryEffector::LEVELWINDOUBLE, "LEVELWINDOUBLE"},
};

const NameTable<BerryEffector> BerryItems{
    {BerryEffector::DECORPURCHASE, "BUY_DECORATION_{details}"},
    {BerryEffector::BLIMKPURCHASE, "BUY_BLIMK"},
    {BerryEffector::BUYCOSTUME, "BUY_COSTUME_{details}"},
};

// MISSION and MINIMAP both count as a level win.
const NameTable<RewardSequenceType> RewardSources{
    {RewardSequenceType::DAILYGIFT, "DAILYGIFT"},
    {RewardSequenceType::TOVIKQUEST, "QUEST"},
    {RewardSequenceType::MISSION, "LEVELWIN"},
    {RewardSequenceType::MINIMAP, "LEVELWIN"},
    {RewardSequenceType::IAP, "IAP_{details}"},
    {RewardSequenceType::SECONDCHANCE, "CONTINUE"},
    {RewardSequenceType::BLIMKCOLLECTION, "BLIMK"},
    {RewardSequenceType::LOCATIONCOMPLETED, "COMPLETE_ZONE"},
    {RewardSequenceType::AREACHALLENGE, "CHALLENGE_AREA"},
};

// Keyed by the booster's name as text, matched exactly. The reported name can differ from the key:
// "DragonFly" is sent as a star shower.
const NameTable<std::string_view> BoosterItems{
    {"MoreBubbles", "EXTRA_BUBBLES"},
    {"VerticalZap", "POWERUP_VERTICALZAP_{level}"},
    {"HorizontalZap", "POWERUP_HORIZONALZAP_{level}"},
    {"RainbowBubble", "POWERUP_RAINBOWBUBBLE_{level}"},
    {"SuperFill", "BOOSTER_SUPERFILL_{level}"},
    {"ColorClear", "POWERUP_COLORCLEAR_{level}"},
    {"DragonFly", "BOOSTER_STARSHOWER_{level}"},
    {"SuperFillInLevel", "POWERUP_SUPERFILLINLEVEL_{level}"},
    {"SecondChance", "CONTINUE_{level}"},
};

const NameTable<SocialActionType> SocialActions{
    {SocialActionType::ASK_FOR_LIVES, "askForLives"},
    {SocialActionType::LOGIN_FB, "login_fb"},
    {SocialActionType::RECEIVE_LIVES, "receiveLives"},
    {SocialActionType::SEND_FRIEND_INVITATION, "sendFriendInvitation"},
    {SocialActionType::SEND_LIVES, "sendLives"},
};

// The pattern is known only at run time, so fmt cannot check it while compiling: a placeholder
// other than the two below throws when that entry is used. An argument that the pattern does not
// mention is ignored, so plain names pass through unchanged. Details are inserted as a value, and
// braces in them are not read as placeholders.
template <class Key>
std::string NameIn(const NameTable<Key>& table, Key key, std::string_view details = {}) {
    return fmt::format(fmt::runtime(table.GetOr(key, Other)),
                       fmt::arg("level", UserLevelStats::Current().missionNumber), fmt::arg("details", details));
}

} // namespace

std::string GetSourceId(CoinEffector effector, std::string_view details) {
    return NameIn(CoinSources, effector, details);
}

std::string GetSourceId(BerryEffector effector, std::string_view details) {
    return NameIn(BerrySources, effector, details);
}

std::string GetSourceId(RewardSequenceType type, std::string_view details) {
    return NameIn(RewardSources, type, details);
}

std::string GetItemName(CoinEffector effector, std::string_view details) {
    return NameIn(CoinItems, effector, details);
}

std::string GetItemName(BerryEffector effector, std::string_view details) {
    // Only a decoration's details are product ids to be shortened; a costume's go in as they are.
    // Both branches make a std::string, which lives until NameIn has returned its own copy.
    return NameIn(BerryItems, effector,
                  effector == BerryEffector::DECORPURCHASE ? WithoutProductPrefix(details) : std::string(details));
}

std::string GetItemName(std::string_view boosterName) {
    return NameIn(BoosterItems, boosterName);
}

std::string GetSocialActionId(SocialActionType type) {
    // An unlisted action is logged, by number, but still gets a name: NameIn returns "OTHER" for
    // it.
    if (!SocialActions.contains(type)) {
        Log::Error("Unexpected SocialActionType: {}", static_cast<int>(type));
    }
    return NameIn(SocialActions, type);
}

std::string WithoutProductPrefix(std::string_view productId) {
    // Returns a new string, so the result does not depend on the caller's text staying alive.
    return Strings::Replace(productId, GameConstantsUtils::ProductIdPrefix(), "");
}

} // namespace Vektal::Halvex::AnalyticsNames
