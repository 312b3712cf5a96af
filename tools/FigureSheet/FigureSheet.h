#pragma once

#include "Blimks/Village/Figures/BaseCollectionController.h"
#include "Blimks/Village/Figures/CollectionNpcAnimationLoader.h"

#include <optional>

namespace Vektal {

/// The village's characters in every costume that their shared skeleton has, each walking the four ways, in rows of
/// a character each: the sheet on which the walker's art is checked (the scene "FigureSheet").
class FigureSheet : public BaseCollectionController {
public:
    static void Describe(Fields<FigureSheet>& fields);

    void Start() override;

private:
    Routine Lay();

    float m_columnSpacing = 0.8f;
    float m_rowSpacing = 1.2f;
    float m_figureScale = 0.3f;
    std::optional<CollectionNpcAnimationLoader> m_loader;
};

} // namespace Vektal
