#pragma once

#include "engine/Animation/IClipHost.h"
#include "engine/Render/Renderer.h"
#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/SkeletonTracks.h"

namespace Vektal {

/// An animated character with its origin on the node, in the world or under a canvas. Code plays clips through
/// `Tracks`; an animator on the same node or above plays them from its states.
class Skeleton : public Renderer, public IClipHost {
public:
    static void Describe(Fields<Skeleton>& fields);
    void AddSprites(std::vector<Sprite>& sprites) const override;

    void Awake() override;
    void OnDisable() override { m_tracks.SkipFade(); }
    void Animate() override;
    void Draw(DrawList& list) const override;
    [[nodiscard]] Rect LocalBounds(float unitsPerPixel) const override;

    [[nodiscard]] const SkeletonData* GetData() const { return m_data; }
    /// Starts over with the starting clip, and in the default skin unless the new data has one of the same name.
    void SetData(const SkeletonData* data);
    /// The same for data built at run time, which it keeps alive.
    void SetBuiltData(std::shared_ptr<const SkeletonData> data);
    /// Shows another texture in place of a page of data built at run time, on this skeleton only.
    void ReplacePage(const std::string& page, Sprite texture) { m_replacedPages[page] = std::move(texture); }

    [[nodiscard]] bool HasClip(std::string_view clip) const { return m_data && m_data->FindClip(clip) != nullptr; }
    [[nodiscard]] bool HasSkin(std::string_view skin) const { return m_data && m_data->FindSkin(skin) != nullptr; }
    /// Empty without data.
    [[nodiscard]] std::string SkinName() const { return m_data ? CurrentSkin().name : std::string(); }
    /// Shows in this frame, and the clips go on. An unknown skin is logged and changes nothing.
    void SetSkin(const std::string& skin);

    [[nodiscard]] SkeletonTracks& Tracks() { return m_tracks; }
    /// Plays a clip once, then goes back to the starting clip.
    void PlayOnce(const std::string& clip);
    void Loop(const std::string& clip) { m_tracks.Play(clip, true); }
    /// Stops everything and stands as it was drawn.
    void SetToSetupPose() { m_tracks.Reset(m_data); }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    [[nodiscard]] std::optional<float> ClipLength(std::string_view clip) const override;
    void PlayClip(std::string_view clip, bool loop, float speed, float fadeSeconds) override;

private:
    void PlayStartingClip();
    [[nodiscard]] const SkeletonData::Skin& CurrentSkin() const;
    [[nodiscard]] Ref<const SkeletonData> DataRef() const { return m_data; }
    void SetDataFromField(Ref<const SkeletonData> data);

    Ref<const SkeletonData> m_data;
    std::shared_ptr<const SkeletonData> m_builtData;
    SkeletonData::Pages m_replacedPages;
    std::string m_skin;
    std::string m_startingClip;
    bool m_loop = true;
    /// Starts somewhere within the starting clip, so that a row of characters does not blink as one.
    bool m_randomStart = false;
    float m_timeScale = 1;
    bool m_unscaledTime = false;
    SkeletonTracks m_tracks;

    // Kept between frames only so that drawing allocates nothing.
    mutable SkeletonPose m_pose;
    mutable std::vector<Affine> m_bones;
};

} // namespace Vektal
