#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Routine.h"
#include "model/Store/StoreItemData.h"

namespace Vektal {

class BlimkThumbnailIconDatabase;
class IconDatabase;
class Image;
class Text;

/// What a store item gave: a coin pack or a conversion as one pile with its amount, a bundle by the kinds of goods that
/// it holds (one layout for each count of kinds among decorations, characters and costumes).
class PurchaseCompletePopup : public ClosePopup, public IPopupSample {
public:
    /// The single-item layout, the two-kind one and the three-kind one.
    static constexpr std::size_t LayoutCount = 3;

    static void Describe(Fields<PurchaseCompletePopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override;

    void SetData(StoreItemData& storeItemData);
    void SetCoinValue(int quantity);
    void SetBlimkberryValue(int quantity);

    /// The layout shown, or none.
    [[nodiscard]] std::optional<std::size_t> ShownLayout() const;

    std::function<void()> OnPurchaseCompleteClosed;

protected:
    void OnIntroStart() override;

private:
    void ResetLayout();
    void ShowSingle(const Sprite& picture, int quantity);
    Routine LayOutBundleImages(std::vector<std::string> decorations, std::vector<std::string> characters,
                               std::vector<std::string> costumes);
    Routine AskForLayoutMessages();

    Ref<const IconDatabase> m_iconDb;
    Ref<const BlimkThumbnailIconDatabase> m_blimksThumbnailDatabase;
    std::vector<Ref<Node>> m_layoutGroups;
    std::vector<Ref<Image>> m_decorationImages;
    std::vector<Ref<Image>> m_blimkImages;
    Ref<Button> m_extraCloseButton;
    AudioClip m_purchaseSFX;
    Ref<Text> m_quantityText;
    Ref<Image> m_singlesImage;
    Ref<Text> m_bundleName;
    RoutineHandle m_imagesRoutine;
    /// Filled before the popup opened, when it could not start routines yet.
    std::optional<std::tuple<std::vector<std::string>, std::vector<std::string>, std::vector<std::string>>>
        m_pendingImages;
};

} // namespace Vektal
