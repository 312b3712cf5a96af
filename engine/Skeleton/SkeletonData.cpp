/*
 * Turns a character's data into joints, skins and clips, and places its bones for a pose. Assets
 * come in through `OnLoaded` and loose texts through `Build`; both end in `Assemble` and differ in
 * how a picture is found by its id. `Assemble` appends to the lists, so it runs once, after the
 * fields are filled. `Place` then needs only the rig and the joints.
 */
#include "engine/Skeleton/SkeletonData.h"

#include "engine/Data/Fields.h"
#include "engine/Render/AtlasLine.h"
#include "engine/Util/Strings.h"

#include <set>

namespace Vektal {

namespace {

std::map<std::string, SkeletonData::Picture> ReadAtlas(std::string_view text, const SkeletonData::Pages& pages) {
    std::map<std::string, SkeletonData::Picture> pictures;
    for (const std::string& line : Strings::Split(text, '\n', Strings::EmptyParts::Remove)) {
        const AtlasLine read = AtlasLine::Parse(line);
        // A picture whose page is not given keeps its bounds, its part of the page and the page's
        // name, and only its sprite is empty.
        const auto page = pages.find(read.page);
        // Bounds are measured from the pivot: a size of (40, 60) with the pivot at (0.5, 0) spans
        // (-20, 0) to (20, 60). The region is flipped vertically, so 0.1 to 0.3 becomes 0.7 to
        // 0.9; taking the minimum from the old maximum keeps the two in order.
        pictures[read.id] = {
            .sprite = page != pages.end() ? page->second : Sprite(),
            .bounds = {-read.pivot * read.size, (1.0f - read.pivot) * read.size},
            .uv = {{read.region.min.x, 1 - read.region.max.y}, {read.region.max.x, 1 - read.region.min.y}},
            .page = read.page};
    }
    return pictures;
}

} // namespace

void SkeletonData::Describe(Fields<SkeletonData>& fields) {
    fields.Add("rig", &SkeletonData::m_rig);
    fields.Add("joints", &SkeletonData::m_jointSource);
    fields.Add("skins", &SkeletonData::m_skinSource);
    fields.Add("clips", &SkeletonData::m_clipSource);
}

void SkeletonData::OnLoaded(const Data& source) {
    Assemble(source, [](const std::string& id) {
        const Sprite sprite = Sprite::Find(id);
        return sprite ? std::optional(Picture{sprite, sprite.Bounds(), DrawList::WholeSprite, {}}) : std::nullopt;
    });
}

std::shared_ptr<const SkeletonData> SkeletonData::Build(std::string_view atlasText, std::string_view skeletonText,
                                                        const Pages& pages) {
    const auto atlas = ReadAtlas(atlasText, pages);
    const Data source = Data::Parse(skeletonText, "skeleton");
    const auto data = std::make_shared<SkeletonData>();
    for (const Data& entry : source.Entries()) {
        if (const auto* field = TypeOf<SkeletonData>().FindField(entry.Key())) {
            // The fields must be filled before `Assemble`, which reads the rig and the sources
            // from them. A "type" is accepted and ignored, and any other unknown key fails.
            field->Apply(*data, entry, {});
        } else if (entry.Key() != "type") {
            entry.Fail(fmt::format("a skeleton has no \"{}\"", entry.Key()));
        }
    }
    data->Assemble(source, [&](const std::string& id) {
        const auto found = atlas.find(id);
        return found != atlas.end() ? std::optional(found->second) : std::nullopt;
    });
    return data;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(m_skins, name, &Skin::name);
    return found != m_skins.end() ? &*found : nullptr;
}

// One pass is enough because parents come before their children, so a parent's transform is ready
// when a child needs it.
void SkeletonData::Place(const SkeletonPose& pose, std::vector<Affine>& bones, const Skin* skin) const {
    const auto& rigBones = m_rig->Bones();
    const std::vector<Vec2>& joints = skin != nullptr && !skin->joints.empty() ? skin->joints : m_joints;
    const auto side = [&](std::size_t bone) { return rigBones[bone].mirror ? -1.0f : 1.0f; };
    const auto turn = [&](std::size_t bone) { return pose.bones[bone].turn * side(bone); };

    bones.resize(rigBones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto parent = rigBones[i].parent;
        // A level bone takes off its parent's own turn, not that of bones further up. If the
        // parent turns 30 and the bone 10, it gets -20 here and 10 once the parent is applied.
        const float degrees = turn(i) - (rigBones[i].level && parent ? turn(*parent) : 0);
        // Mirroring reverses only the sideways part: a move of (4, 2) becomes (-4, 2).
        const Vec2 joint = joints[i] + pose.bones[i].move * Vec2(side(i), 1);
        // Reads from right to left: the joint goes to the origin, the bone turns and scales there,
        // then it goes back with its move added. In the setup pose this cancels out and the
        // pictures stay where they were drawn.
        const Affine aboutJoint = Affine::From(joint, degrees, pose.bones[i].scale) * Affine::From(-joints[i]);
        bones[i] = parent ? bones[*parent] * aboutJoint : aboutJoint;
    }
}

void SkeletonData::Assemble(const Data& source, const PictureFinder& findPicture) {
    if (!m_rig || m_skinSource.Entries().empty()) {
        source.Fail("a skeleton needs a rig and a skin");
    }
    // Starting from the rig's joints gives every bone one, and the character's own then replace
    // some by name. This has to be done before the skins, which copy the list.
    for (const SkeletonRig::Bone& bone : m_rig->Bones()) {
        m_joints.push_back(bone.at);
    }
    ReadJoints(m_jointSource, m_joints);
    for (const Data& entry : m_skinSource.Entries()) {
        m_skins.push_back(ReadSkin(entry, findPicture));
    }
    // The rig's clips go in first, so that the character's own can be `like` them or take their
    // place.
    m_clips = m_rig->Clips();
    SkeletonClip::ReadAll(m_clipSource, *m_rig, m_clips);
}

// Assigns by bone index, so `joints` must already have an entry for each bone.
void SkeletonData::ReadJoints(const Data& source, std::vector<Vec2>& joints) const {
    for (const Data& entry : source.Entries()) {
        joints[m_rig->BoneIndex(entry.Key(), entry)] = ReadAs<Vec2>(entry);
    }
}

SkeletonData::Skin SkeletonData::ReadSkin(const Data& source, const PictureFinder& findPicture) const {
    // A list of folders, or a map of them and the joints where this character differs from the others.
    const Data& folders = source.IsMap() ? source.At("folders") : source;
    std::set<const Data*> used;
    // The order of folders is their priority: with "knight" before "common", "knight/head" is
    // tried before "common/head". A name found in neither gives an empty picture.
    const auto firstMatch = [&](const std::string& name) {
        for (const Data& folder : folders.Items()) {
            if (const auto picture = findPicture(folder.Text() + '/' + name)) {
                used.insert(&folder);
                return *picture;
            }
        }
        return Picture{};
    };

    Skin skin{source.Key(), {}, {}};
    if (const Data* joints = source.IsMap() ? source.Find("joints") : nullptr) {
        skin.joints = m_joints;
        ReadJoints(*joints, skin.joints);
    }
    for (const SkeletonRig::Slot& slot : m_rig->Slots()) {
        // Missing pictures are added too, which keeps the positions in step with the picture index
        // in a pose.
        std::ranges::transform(slot.pictures, std::back_inserter(skin.pictures.emplace_back()), firstMatch);
    }
    // Any one picture may be missing, so a misspelt folder would otherwise pass for a bare skin.
    for (const Data& folder : folders.Items()) {
        if (!used.contains(&folder)) {
            folder.Fail(fmt::format("no picture of this skin comes from \"{}\"", folder.Text()));
        }
    }
    return skin;
}

} // namespace Vektal
