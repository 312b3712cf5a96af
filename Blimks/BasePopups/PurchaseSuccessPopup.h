/*
 * Declares a popup that keeps a quantity and a prefix flag for its text, while the icon goes
 * straight to the image and is not kept.
 */
#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"

namespace Vektal {

class Image;
class Sprite;
class Text;

/// One item that was bought or granted, with its picture and, above one, how many.
class PurchaseSuccessPopup : public ClosePopup, public IPopupSample {
public:
    static void Describe(Fields<PurchaseSuccessPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override;

    [[nodiscard]] int quantity() const { return m_coinQuantity; }
    void SetQuantity(int quantity);
    [[nodiscard]] bool prefixWithX() const { return m_prefixWithX; }
    void SetPrefixWithX(bool prefixWithX);
    void SetProductIcon(const Sprite& icon);

protected:
    void OnIntroStart() override;

private:
    // Has to follow a change to either the quantity or the prefix flag, as the text is built from
    // both.
    void RefreshText();

    Ref<Button> m_extraCloseButton;
    Ref<Text> m_coinQuantityText;
    Ref<Image> m_itemImage;
    AudioClip m_purchaseSFX;
    // Also a data field, so the popup's data can replace this default.
    bool m_prefixWithX = true;
    int m_coinQuantity = 0;
};

} // namespace Vektal
