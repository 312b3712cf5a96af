#include "Blimks/Bubbles/Board/BlimkBoard.h"

#include "Blimks/Bubbles/Rescue/NpcBubble.h"
#include "Blimks/Characters/BaseNpcAnimationController.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Screen.h"
#include "engine/Util/Strings.h"
#include "services/PlayerStore/PlayerDataManager.h"

#include <algorithm>

namespace Vektal {

namespace {

/// Height over width.
constexpr float TallScreenAspect = 1.8f;
constexpr float TallScreenExtraMargin = 1;
constexpr std::string_view HeroFolder = "SuperBlimkAnims/";

/// The village calls Tovik "TovikBlimk"; the map hub does not.
std::string WithoutBlimkSuffix(const std::string& npcId) {
    // "TovikBlimk" becomes "Tovik". An id that starts with "Blimk" stays whole, since the
    // replacement would take away its beginning.
    return npcId.starts_with("Blimk") ? npcId : Strings::Replace(npcId, "Blimk", "");
}

} // namespace

void BlimkBoard::SuperBlimk::Describe(Fields<SuperBlimk>& fields) {
    fields.Add("superType", &SuperBlimk::superType);
    fields.Add("npcId", &SuperBlimk::npcId);
    fields.Add("animResourcePath", &SuperBlimk::animResourcePath);
    fields.Add("sfxWin", &SuperBlimk::sfxWin);
    fields.Add("sfxSuper", &SuperBlimk::sfxSuper);
}

void BlimkBoard::Describe(Fields<BlimkBoard>& fields) {
    fields.Base<Board>();
    fields.Add("m_blimks", &BlimkBoard::m_blimks);
    fields.Add("m_standIn", &BlimkBoard::m_standIn);
    fields.Add("m_blimkAnimParent", &BlimkBoard::m_blimkAnimParent);
    fields.Add("originalRes", &BlimkBoard::m_originalRes);
    fields.Add("offsetForBlimkXRes", &BlimkBoard::m_offsetForBlimkXRes);
    fields.Add("offsetForBlimkYRes", &BlimkBoard::m_offsetForBlimkYRes);
}

void BlimkBoard::Init() {
    const Vec2 screen = Screen::Size();
    // A screen of 1080 by 2400 has an aspect of 2.22 and counts as tall; 1080 by 1920 has 1.78 and
    // does not. The flag keeps a repeated Init from lowering the same board again. The offset
    // changes before Board::Init, so whatever reads it there gets the new value.
    if (screen.y / screen.x >= TallScreenAspect && !std::exchange(m_isLoweredForTallScreen, true)) {
        m_topOfScreenOffset -= TallScreenExtraMargin;
    }
    Board::Init();
    // A lock left from before would keep the next turn waiting.
    m_turnLocks.clear();
}

BaseNpcAnimationController* BlimkBoard::BlimkAnim() const {
    return m_blimkAnim;
}

void BlimkBoard::ShowSuperBlimkAnim() {
    const std::string& character = PlayerDataManager::Instance()->CurrentCharacter;
    const std::string& costume = PlayerDataManager::Instance()->CurrentCharacterSkin;
    const auto hero =
        std::ranges::find(m_blimks, character, [](const SuperBlimk& entry) { return WithoutBlimkSuffix(entry.npcId); });
    // A character outside the catalogue changes nothing: the sounds and the hero stay as they
    // were.
    if (hero == m_blimks.end()) {
        return;
    }
    m_blimkSfxSuper = hero->sfxSuper.Audio();
    m_blimkSfxWin = hero->sfxWin.Audio();
    if (!hero->animResourcePath.empty()) {
        AdjustBlimkPlace();
        StartRoutine(LoadSuperBlimkAnimFromResources(std::string(HeroFolder) + character, character, costume));
    }
}

// The strings are taken by value because the routine outlives the call, and the player's choice
// could change while it waits.
Routine BlimkBoard::LoadSuperBlimkAnimFromResources(std::string animResourcePath, std::string npcId,
                                                    std::string costumeId) {
    // Not in the frame that lays the level out, which is long enough.
    co_await NextFrame();
    if (HoldsCaptive(npcId)) {
        const auto standIn = std::ranges::find(m_blimks, m_standIn, &SuperBlimk::npcId);
        if (standIn != m_blimks.end() && !standIn->animResourcePath.empty()) {
            animResourcePath = standIn->animResourcePath;
            npcId = WithoutBlimkSuffix(standIn->npcId);
            costumeId.clear();
        }
    }
    const Prefab prefab = Prefab::Load(animResourcePath);
    // Checked before the old hero is destroyed, so a prefab without the controller leaves that one
    // standing.
    if (prefab.GetComponent<BaseNpcAnimationController>() == nullptr) {
        co_return;
    }
    if (m_blimkAnim) {
        Destroy(m_blimkAnim->GetNode());
    }
    m_blimkAnim = Instantiate<BaseNpcAnimationController>(prefab, m_blimkAnimParent);
    m_blimkAnim->SetSkin(GetBlimkSkin(npcId, costumeId));
    m_blimkAnim->GetNode()->SetLocalPosition(Vec2(0));
    m_blimkAnim->GetNode()->SetLocalScale(1);
    // The hero comes into sight only once the cover has lifted.
    co_await LoadingScreen::BringPicturesOf(m_blimkAnim->GetNode());
}

std::string BlimkBoard::StandInForTheHero() const {
    // Looks at the cells on each call, so the answer becomes empty once the captive has left the
    // board.
    return HoldsCaptive(PlayerDataManager::Instance()->CurrentCharacter) ? m_standIn : std::string();
}

bool BlimkBoard::HoldsCaptive(const std::string& npcId) const {
    return std::ranges::any_of(Cells(), [&npcId](const IBubble* bubble) {
        const auto* captive = dynamic_cast<const NpcBubble*>(bubble);
        return captive != nullptr && captive->IsCenter() && WithoutBlimkSuffix(captive->CaptiveId()) == npcId;
    });
}

std::string BlimkBoard::GetBlimkSkin(const std::string& npcId, const std::string& costumeId) {
    // A costume without the character's prefix comes back unchanged.
    return Strings::Replace(costumeId, npcId + "_", "");
}

void BlimkBoard::AdjustBlimkPlace() {
    if (!m_isBossLevel) {
        return;
    }
    // Gives the ratio by which a side exceeds the original, or 0 if it does not. Against 1080 by
    // 1920, a screen of 1620 by 1920 gives 1.5 and 0 and takes the X offset; 1080 by 2400 gives 0
    // and 1.25 and takes the Y offset. A tie takes the Y offset too.
    const auto excess = [](float actual, float original) { return original < actual ? actual / original : 0; };
    const Vec2 screen = Screen::Size();
    const bool isWider = excess(screen.x, m_originalRes.x) > excess(screen.y, m_originalRes.y);
    m_blimkAnimParent->Parent()->SetPosition(GetNode()->Position() +
                                             Vec2(0, isWider ? m_offsetForBlimkXRes : m_offsetForBlimkYRes));
}

void BlimkBoard::DoBlimkZoom() {
    m_blimkAnimParent->GetComponent<Animator>()->SetBool("Zoom", true);
}

void BlimkBoard::AnnounceSuperActivated(IBubble* superBubble) {
    // A null is logged as an error, and the event goes out with it all the same.
    if (superBubble == nullptr) {
        Log::Error("How is a null bubble activating a super?");
    }
    SuperActivated.Invoke(superBubble);
}

} // namespace Vektal
