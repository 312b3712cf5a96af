/*
 * Builds the skeleton data that the village's characters share, once for the men and once for the
 * women. `NpcSets` sorts the characters by gender; a `GenderBuild` then loads the common page, the
 * atlas and the skeleton text and hands them to `BlimksSpineBuilder`. The routines spread these
 * steps over frames, while `CacheSkeletonData` does them all within the call. Progress is kept as
 * a state per gender in the builder, which each build sets as it starts, fails, finishes or is
 * dropped.
 */
#include "Blimks/Village/Figures/BaseCollectionController.h"

#include "Blimks/Village/Figures/BlimksSpineBuilder.h"
#include "Blimks/Village/Figures/ItemArt.h"
#include "BubbleShooterFramework/Device/QualitySettingsManager.h"
#include "engine/Data/Resources.h"
#include "model/Village/BlimkDatabase.h"

namespace Vektal {

namespace {

// Null for `OTHER` and without a database; `Begin` takes that as nothing to build. Otherwise the
// pointer leads into the database, which must outlive the build.
const DefaultAnimationData* BlockOf(NpcGender gender) {
    const BlimkDatabase* database = BlimkDatabase::Instance();
    if (database == nullptr || gender == NpcGender::OTHER) {
        return nullptr;
    }
    return gender == NpcGender::MALE ? &database->DefaultMaleBlimkAnimationData
                                     : &database->DefaultFemaleBlimkAnimationData;
}

/// One gender's build, a file at a time, so that the routine can spread them over frames.
class GenderBuild {
public:
    GenderBuild(NpcGender gender, BaseCollectionController::NpcSet npcs)
        : m_gender(gender), m_npcs(std::move(npcs)), m_block(BlockOf(gender)) {}
    // A copy would reset the shared state in its destructor while the other build was still
    // running.
    GenderBuild(const GenderBuild&) = delete;
    GenderBuild& operator=(const GenderBuild&) = delete;
    /// A build that was stopped half way leaves nobody waiting for it.
    ~GenderBuild() {
        BlimksSpineBuilder* builder = BlimksSpineBuilder::Instance();
        // Only `Building` is taken back; `Built` and `Failed` are results and stay.
        if (builder != nullptr && builder->StateOf(m_gender) == BlimksSpineBuilder::BuildState::Building) {
            builder->SetState(m_gender, BlimksSpineBuilder::BuildState::NotStarted);
        }
    }

    /// False when there is nothing to build.
    bool Begin() {
        // This must be the first step: the loads below use the block, and `Finish` the first id,
        // without checking them again. A refusal leaves the builder's state as it was.
        if (m_npcs.npcIds.empty() || m_npcs.textures.empty() || m_block == nullptr) {
            return false;
        }
        if (BlimksSpineBuilder* builder = BlimksSpineBuilder::Instance()) {
            builder->SetState(m_gender, BlimksSpineBuilder::BuildState::Building);
        }
        return true;
    }

    bool LoadCommonPage() {
        const std::string& name = QualitySettingsManager::IsLowEndDevice() ? m_block->CommonTextureFilePath
                                                                           : m_block->CommonHDTextureFilePath;
        const Sprite page = name.empty() ? Sprite() : Sprite::Page(name);
        if (!page) {
            return Fail(fmt::format("there is no common page \"{}\"", name));
        }
        // The common page joins the characters' pages under its own file name, the same map that
        // `Finish` passes on.
        m_npcs.textures[name] = page;
        return true;
    }

    bool LoadAtlas() { return LoadText(m_block->AtlasFilepath, m_atlas); }
    bool LoadSkeleton() { return LoadText(m_block->SkeletonJsonFilepath, m_skeleton); }

    void Finish() {
        BlimksSpineBuilder* builder = BlimksSpineBuilder::Instance();
        if (builder == nullptr) {
            return;
        }
        builder->CreateSkeletonDataForMultipleNpcs(m_npcs.npcIds, m_npcs.skinNames, m_atlas, m_skeleton,
                                                   m_npcs.textures);
        // The first character stands for the whole set when success is judged. `front` is valid
        // because `Begin` has refused an empty list.
        const bool built = builder->GetSkeletonData(m_npcs.npcIds.front()) != nullptr;
        builder->SetState(m_gender,
                          built ? BlimksSpineBuilder::BuildState::Built : BlimksSpineBuilder::BuildState::Failed);
    }

private:
    bool LoadText(const std::string& path, std::string& text) {
        // An empty path, an unreadable file and an empty file are treated alike, as missing.
        std::optional<std::string> read = path.empty() ? std::nullopt : Resources::ReadText(path);
        if (!read || read->empty()) {
            return Fail(fmt::format("\"{}\" is missing", path));
        }
        text = std::move(*read);
        return true;
    }

    // The result is false every time, so that a step can log, mark the gender as failed and stop
    // in one return statement.
    bool Fail(const std::string& reason) {
        Log::Error("The {} characters' skeleton was not built: {}", EnumName(m_gender), reason);
        if (BlimksSpineBuilder* builder = BlimksSpineBuilder::Instance()) {
            builder->SetState(m_gender, BlimksSpineBuilder::BuildState::Failed);
        }
        return false;
    }

    NpcGender m_gender;
    BaseCollectionController::NpcSet m_npcs;
    const DefaultAnimationData* m_block;
    std::string m_atlas;
    std::string m_skeleton;
};

} // namespace

std::pair<BaseCollectionController::NpcSet, BaseCollectionController::NpcSet> BaseCollectionController::NpcSets() {
    std::pair<NpcSet, NpcSet> sets;
    const BlimkDatabase* database = BlimkDatabase::Instance();
    if (database == nullptr) {
        return sets;
    }
    for (const BlimkData& blimk : database->GetAllBlimks()) {
        const ModelData& model = blimk.modelData;
        // Characters with a prefab of their own, or of neither gender, take no part in the shared
        // skeletons.
        if (model.gender == NpcGender::OTHER || model.usePrefab) {
            continue;
        }
        NpcSet& set = model.gender == NpcGender::MALE ? sets.first : sets.second;
        // Id and skin are pushed together, so the same index in both lists means the same
        // character. The pages are keyed by name instead: three characters on one page give three
        // ids, three skins and one page.
        set.npcIds.push_back(blimk.id);
        set.skinNames.push_back(model.spineAnimationData.skinName);
        // Its figure brings the page.
        set.textures.emplace(ItemArt::CharacterPageName(model.spineAnimationData.textureAtlasName), Sprite());
    }
    return sets;
}

Routine BaseCollectionController::CacheSkeletonDataRoutine() {
    auto [men, women] = NpcSets();
    // The women's build starts only when the men's has ended, and it runs even if that one failed.
    co_await CacheNpcSkeletonDataRoutine(NpcGender::MALE, std::move(men));
    co_await CacheNpcSkeletonDataRoutine(NpcGender::FEMALE, std::move(women));
}

Routine BaseCollectionController::CacheNpcSkeletonDataRoutine(NpcGender gender, NpcSet npcs) {
    // The build lives in the routine's own frame, so a routine destroyed during one of the waits
    // below still runs its destructor, which frees the state.
    GenderBuild build(gender, std::move(npcs));
    if (!build.Begin()) {
        co_return;
    }
    // A wait stands before each load, so no two files are read in the same frame. The last load
    // and `Finish` do share one.
    co_await NextFrame();
    if (!build.LoadCommonPage()) {
        co_return;
    }
    co_await NextFrame();
    if (!build.LoadAtlas()) {
        co_return;
    }
    co_await NextFrame();
    if (!build.LoadSkeleton()) {
        co_return;
    }
    build.Finish();
}

void BaseCollectionController::CacheSkeletonData() {
    auto [men, women] = NpcSets();
    CacheNpcSkeletonData(NpcGender::MALE, std::move(men));
    CacheNpcSkeletonData(NpcGender::FEMALE, std::move(women));
}

void BaseCollectionController::CacheNpcSkeletonData(NpcGender gender, NpcSet npcs) {
    GenderBuild build(gender, std::move(npcs));
    // The chain stops at the first step that fails; a failed load has by then logged its reason
    // and set the state.
    if (build.Begin() && build.LoadCommonPage() && build.LoadAtlas() && build.LoadSkeleton()) {
        build.Finish();
    }
}

} // namespace Vektal
