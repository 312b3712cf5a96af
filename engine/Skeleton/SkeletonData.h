#pragma once

#include "engine/Render/DrawList.h"
#include "engine/Skeleton/SkeletonRig.h"

#include <map>

namespace Vektal {

/// One character: a rig, its own joints and clips where they differ, and its skins. An asset, or built at run time.
class SkeletonData : public DataAsset {
public:
    /// Atlas pages by name.
    using Pages = std::map<std::string, Sprite, std::less<>>;

    struct Picture {
        /// Empty where the skin leaves the slot bare.
        Sprite sprite;
        /// In picture pixels from the character's origin.
        Rect bounds;
        Rect uv = DrawList::WholeSprite;
        /// For data built at run time: the page that `sprite` is.
        std::string page;
    };

    struct Skin {
        std::string name;
        /// By slot, then by the slot's picture.
        std::vector<std::vector<Picture>> pictures;
        /// By bone, where the skin is of a character whose joints differ; empty where it is not.
        std::vector<Vec2> joints;
    };

    static void Describe(Fields<SkeletonData>& fields);
    void OnLoaded(const Data& source) override;

    /// From loose files: `skeletonText` as in an asset, `atlasText` as in "sprites.tsv". What lies on a page that is
    /// not given is not drawn until `Skeleton::ReplacePage` brings it. Throws `DataError` if either text is broken.
    static std::shared_ptr<const SkeletonData> Build(std::string_view atlasText, std::string_view skeletonText,
                                                     const Pages& pages);

    [[nodiscard]] const SkeletonRig& Rig() const { return *m_rig; }
    /// Null if there is none.
    [[nodiscard]] const SkeletonClip* FindClip(std::string_view name) const {
        return SkeletonClip::Find(m_clips, name);
    }
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
    /// Never empty; the first is the default.
    [[nodiscard]] const std::vector<Skin>& Skins() const { return m_skins; }

    /// For each bone, the transform that takes its pictures from where they were drawn to where `pose` has them, with
    /// the joints of `skin` where it has its own.
    void Place(const SkeletonPose& pose, std::vector<Affine>& bones, const Skin* skin = nullptr) const;

private:
    using PictureFinder = std::function<std::optional<Picture>(const std::string& id)>;

    void Assemble(const Data& source, const PictureFinder& findPicture);
    [[nodiscard]] Skin ReadSkin(const Data& source, const PictureFinder& findPicture) const;
    void ReadJoints(const Data& source, std::vector<Vec2>& joints) const;

    Ref<const SkeletonRig> m_rig;
    Data m_jointSource;
    Data m_skinSource;
    Data m_clipSource;

    std::vector<Vec2> m_joints;
    std::vector<Skin> m_skins;
    std::vector<SkeletonClip> m_clips;
};

} // namespace Vektal
