/*
 * Draws a gliding value as the fill of one image or of a row of images. `GlidingValue` does the
 * timing and calls `Display` with each step.
 */
#include "BubbleShooterFramework/Meters/FillMeters.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"

namespace Vektal {

void UIImageFillMeter::Describe(Fields<UIImageFillMeter>& fields) {
    fields.Base<GlidingValue>();
    fields.Add("image", &UIImageFillMeter::m_image);
}

void UIImageFillMeter::Display(double value) {
    if (m_image) {
        m_image->SetFillAmount(static_cast<float>(value));
    }
}

void ImageFillMeter::Begin() {
    m_image->SetEnabled(true);
}

void ImageFillMeter::Finish() {
    m_image->SetEnabled(false);
}

void UIMultipleImagerFillMeter::Describe(Fields<UIMultipleImagerFillMeter>& fields) {
    fields.Base<GlidingValue>();
    fields.Add("images", &UIMultipleImagerFillMeter::m_images);
}

void UIMultipleImagerFillMeter::Display(double value) {
    // Each image takes one whole unit. With three images, 0.5 becomes 1.5, and they are given 1.5,
    // 0.5 and -0.5 in turn.
    auto imagesLeftToFill = static_cast<float>(value * static_cast<double>(m_images.size()));
    for (const Ref<Image>& image : m_images) {
        image->SetFillAmount(imagesLeftToFill);
        imagesLeftToFill -= 1;
    }
}

} // namespace Vektal
