/*
 * Builds a sheet of figures in one coroutine, which begins once the skeleton data is cached. It
 * walks the catalogue, makes a cell node for each skin and direction, and hands the cell to the
 * loader, whose callback dresses the figure and sets it walking. Characters without skeleton data
 * that use a prefab are gathered on the way and laid out in a last row. Without the database or
 * the builder the sheet stays empty.
 */
#include "tools/FigureSheet/FigureSheet.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/BlimksSpineBuilder.h"
#include "engine/Data/Fields.h"
#include "engine/Skeleton/Skeleton.h"
#include "model/Village/BlimkDatabase.h"

#include <set>

namespace Vektal {

namespace {

/// In the walker's order: down and right, up and left, up and right, down and left.
constexpr std::array<Vec2, 4> Directions{Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1)};

/// The catalogue's skin first, then the costumes, which the shared skeleton names after it.
std::vector<std::string> SkinsOf(const BlimkData& character, const SkeletonData& data) {
    const std::string& own = character.modelData.spineAnimationData.skinName;
    std::vector<std::string> skins{own};
    for (const SkeletonData::Skin& skin : data.Skins()) {
        // The underscore is part of the test, so that for "fox" the skin "fox_red" counts as a
        // costume but "foxglove" does not.
        if (skin.name.starts_with(own + "_")) {
            skins.push_back(skin.name);
        }
    }
    return skins;
}

} // namespace

void FigureSheet::Describe(Fields<FigureSheet>& fields) {
    fields.Add("m_columnSpacing", &FigureSheet::m_columnSpacing);
    fields.Add("m_rowSpacing", &FigureSheet::m_rowSpacing);
    fields.Add("m_figureScale", &FigureSheet::m_figureScale);
}

void FigureSheet::Start() {
    // Lay() uses the loader without checking it, so it has to exist before the routine starts.
    m_loader.emplace(this);
    StartRoutine(Lay());
}

Routine FigureSheet::Lay() {
    co_await CacheSkeletonDataRoutine();
    const BlimkDatabase* database = BlimkDatabase::Instance();
    BlimksSpineBuilder* builder = BlimksSpineBuilder::Instance();
    if (database == nullptr || builder == nullptr) {
        co_return;
    }
    // Columns are fractional to allow gaps between groups; rows count downwards, hence the negated
    // height.
    const auto place = [this](const std::string& name, float column, int row) {
        Node* cell = Node::Create(name);
        cell->SetParent(GetNode(), false);
        cell->SetLocalPosition({column * m_columnSpacing, -static_cast<float>(row) * m_rowSpacing});
        cell->SetLocalScale(m_figureScale);
        return cell;
    };
    std::set<std::string> shown;
    std::vector<const BlimkData*> standing;
    int row = 0;
    for (const BlimkData& character : database->GetAllBlimks()) {
        const auto data = builder->GetSkeletonData(character.id);
        if (!data) {
            // A character with neither skeleton data nor a prefab is left off the sheet.
            if (character.modelData.usePrefab) {
                standing.push_back(&character);
            }
            continue;
        }
        // A character of a later location wears a costume that its old self shows already.
        if (shown.contains(character.modelData.spineAnimationData.skinName)) {
            // Skipping before the row counter moves on leaves no empty row behind.
            continue;
        }
        int column = 0;
        for (const std::string& skin : SkinsOf(character, *data)) {
            shown.insert(skin);
            for (const Vec2 direction : Directions) {
                // The whole-number division adds half a column after each group of four
                // directions: column 5 stands at 5 + 1 * 0.5 = 5.5, and is named with the skin and
                // 5 % 4 + 1 = 2.
                Node* cell = place(fmt::format("{} {}", skin, column % 4 + 1),
                                   static_cast<float>(column) + static_cast<float>(column / 4) * 0.5f, row);
                // The callback holds its own copies of the skin and the direction, as the loop may
                // have moved on by the time the figure arrives.
                m_loader->GetAnimInstance(character.id, character.modelData,
                                          WhileAlive(this,
                                                     [skin, direction](CollectNpcAnimController* figure) {
                                                         if (figure != nullptr) {
                                                             figure->SkeletonAnimator()->SetSkin(skin);
                                                             figure->SetWalking(true);
                                                             figure->SetDirection(direction);
                                                         }
                                                     }),
                                          cell);
                ++column;
            }
        }
        ++row;
    }
    // Those without a skeleton stand, a row of them.
    for (std::size_t i = 0; i < standing.size(); ++i) {
        // The row counter already points below the last walking row. These figures stand 2.5
        // columns apart from 0.5 on, so the third is at 2 * 2.5 + 0.5 = 5.5.
        m_loader->GetAnimInstance(standing[i]->id, standing[i]->modelData,
                                  WhileAlive(this,
                                             [](CollectNpcAnimController* figure) {
                                                 if (figure != nullptr) {
                                                     figure->ShowNormalView();
                                                 }
                                             }),
                                  place(standing[i]->id, static_cast<float>(i) * 2.5f + 0.5f, row));
    }
}

} // namespace Vektal
