#pragma once

#include "Blimks/Bubbles/Rescue/MovingBlimksBubble.h"

namespace Vektal {

/// One of the seven cells of a trapped character; only the centre has art. Nothing matches it. Cut loose, the centre
/// flies to the objective's icon and pops there. Whatever does pop one cell frees the whole character.
class NpcBubble : public MovingBlimksBubble, public IHandleZOrderOnBoard {
public:
    static constexpr const char* NpcKey = "npcId";
    static constexpr const char* CenterKey = "npcCenter";

    static void Describe(Fields<NpcBubble>& fields);

    void OnSpawn() override;
    void OnLoadedIntoLevel(int levelIndex) override;
    /// An id that is no character's gives the rainbow chest.
    void Init(std::string_view npcId);
    void HandleZOrderingOnBoard() override;

    [[nodiscard]] bool IsCenter() const { return m_isCenter; }
    /// The character held in it, as `Init` was given it (the rainbow chest's id for none).
    [[nodiscard]] const std::string& CaptiveId() const { return m_captiveId; }
    void SetIsCenter(bool isCenter) { m_isCenter = isCenter; }
    [[nodiscard]] bool IsNeighbor(const IBubble& bubble) const { return Position().IsNeighbor(bubble.Position()); }
    [[nodiscard]] bool IsPoppable() const override { return false; }
    [[nodiscard]] bool IsFinalBossBubble() const override { return true; }
    [[nodiscard]] Prefab PopEffectPrefab() const override;
    void Pop() override;
    PropertyBag GetSaveData() override;
    void Load(const PropertyBag& bag) override;

protected:
    Routine DropSequenceRoutine() override;

private:
    /// The centre, and the cells around it, that are still on the board.
    [[nodiscard]] std::vector<NpcBubble*> FindWholeCharacter();
    Routine FlyTo(Ref<Node> icon);

    bool m_isCenter = false;
    std::string m_captiveId;
};

/// Of a trapped character's cells, only the centre counts as the rescue.
[[nodiscard]] bool IsTrappedCharacterCenter(const IBubble* bubble);

} // namespace Vektal
