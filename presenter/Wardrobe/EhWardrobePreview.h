#pragma once

#include "engine/UI/Scrolling/RecyclingList.h"
#include "model/Hub/WardrobeTables.h"

namespace Vektal {

class EhWardrobeCostume;
class Image;
class Skeleton;
class Text;

/// One character of the wardrobe's strip. It shows many in its life.
class WardrobePreviewCellView : public CellView {
public:
    static void Describe(Fields<WardrobePreviewCellView>& fields);

    void SetData(BlimksWardrobeData& data);
    void OnClick() { selected(DataIndex()); }

    std::function<void(int dataIndex)> selected;

private:
    void SelectedChanged(bool isSelected);

    Ref<Image> m_previewBackgroundUnselected;
    Ref<Image> m_previewBackgroundSelected;
    Ref<Image> m_npc;
    float m_npcSizedUnselectedSize = 0;
    float m_npcSizeSelectedSize = 0;
    Ref<BlimksWardrobeData> m_data;
};

/// The wardrobe's strip of characters, and the model who tries their costumes on. Choosing only previews; the equip
/// button makes it the player's look. Each visit starts from what is being worn. It lives with the hub.
class EhWardrobePreview : public Component, public IListSource {
public:
    static void Describe(Fields<EhWardrobePreview>& fields);

    void Start() override;
    void OnEnable() override;

    int GetNumberOfCells(RecyclingList& scroller) override;
    float GetCellViewSize(RecyclingList& /*scroller*/, int /*dataIndex*/) override { return m_cellViewSize; }
    CellView* GetCellView(RecyclingList& scroller, int dataIndex) override;

    void StartSelection();
    void TryOn(const BlimksCostumeData& costume);
    void OnEquip();

private:
    void SelectCharacter(int index);
    void Dress(const SkeletonData* skeleton, const std::string& skin) const;
    void SetEquipButton() const;

    Ref<Text> m_costumeLabel;
    Ref<RecyclingList> m_scroller;
    Prefab m_cellViewPrefab;
    Ref<Node> m_buttonEquip;
    float m_cellViewSize = 0;
    /// How the strip moves to a chosen character.
    ListJump m_jump;
    Ref<Skeleton> m_previewSkeletonGraphic;

    Ref<EhWardrobeCostume> m_costumeList;
    /// Null while the model shows just a character.
    Ref<const BlimksCostumeData> m_triedOn;
};

} // namespace Vektal
