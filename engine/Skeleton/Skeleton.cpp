/*
 * Plays clips on a rig and draws the resulting pose as one quad for each visible slot. Animating
 * only moves the tracks' time on; the pose and the bones are worked out in drawing, into buffers
 * that are reused. Data, skin and tracks belong together, so a change of data resets the tracks
 * and drops replaced pages.
 */
#include "engine/Skeleton/Skeleton.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"

namespace Vektal {

void Skeleton::Describe(Fields<Skeleton>& fields) {
    fields.Base<Renderer>();
    // This setter starts no clip; `Awake` does that once the fields are in.
    fields.Property("data", &Skeleton::DataRef, &Skeleton::SetDataFromField);
    fields.Add("skin", &Skeleton::m_skin);
    fields.Add("clip", &Skeleton::m_startingClip);
    fields.Add("loop", &Skeleton::m_loop);
    fields.Add("randomStart", &Skeleton::m_randomStart);
    fields.Add("timeScale", &Skeleton::m_timeScale);
    fields.Add("unscaledTime", &Skeleton::m_unscaledTime);
    fields.Method("PlayOnce", &Skeleton::PlayOnce);
    fields.Method("Loop", &Skeleton::Loop);
    fields.Method("SetSkin", &Skeleton::SetSkin);
}

void Skeleton::Awake() {
    if (m_data && !m_skin.empty()) {
        SetSkin(m_skin); // Reports a misspelt one.
    }
    // A parent wakes first, and may have chosen a clip already.
    if (m_tracks.Current() == nullptr) {
        PlayStartingClip();
    }
}

void Skeleton::Animate() {
    m_tracks.Advance((m_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * m_timeScale);
}

void Skeleton::Draw(DrawList& list) const {
    if (!m_data) {
        return;
    }
    m_tracks.Evaluate(m_pose);
    const SkeletonData::Skin& skin = CurrentSkin();
    m_data->Place(m_pose, m_bones, &skin);

    // Bones and picture bounds are in pixels. Scaling from the left also scales the bones'
    // positions: at 0.01 units per pixel, 50 becomes 0.5.
    const Affine toUnits = Affine::From(Vec2(0), 0, Vec2(list.UnitsPerPixel()));
    const auto& slots = m_data->Rig().Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& slot = m_pose.slots[i];
        // Slots, pose and skin are parallel: index `i` means the same slot in all three.
        const SkeletonData::Picture& picture = skin.pictures[i][slot.picture];
        const auto replaced = m_replacedPages.find(picture.page);
        // A replacement is drawn with the old page's `uv`, so it must have the same layout. An
        // empty one hides the pictures of that page.
        const Sprite& sprite = replaced != m_replacedPages.end() ? replaced->second : picture.sprite;
        if (sprite && slot.color.a > 0) {
            list.Quad(sprite, toUnits * m_bones[slots[i].bone], picture.bounds, slot.color, picture.uv);
        }
    }
}

void Skeleton::AddSprites(std::vector<Sprite>& sprites) const {
    if (!m_data) {
        return;
    }
    // Lists all the skin's pictures, not just those showing, since the pose can switch a slot to
    // another.
    for (const auto& slot : CurrentSkin().pictures) {
        for (const SkeletonData::Picture& picture : slot) {
            const auto replaced = m_replacedPages.find(picture.page);
            sprites.push_back(replaced != m_replacedPages.end() ? replaced->second : picture.sprite);
        }
    }
}

Rect Skeleton::LocalBounds(float unitsPerPixel) const {
    Rect bounds;
    // Uses the setup pose and each slot's first picture, so the bounds do not follow the clip.
    // Without data the loop never starts, and `CurrentSkin` is not reached.
    for (std::size_t i = 0; m_data && i < CurrentSkin().pictures.size(); ++i) {
        if (m_data->Rig().SetupPose().slots[i].color.a > 0) {
            const Rect& picture = CurrentSkin().pictures[i].front().bounds;
            bounds = {glm::min(bounds.min, picture.min), glm::max(bounds.max, picture.max)};
        }
    }
    return {bounds.min * unitsPerPixel, bounds.max * unitsPerPixel};
}

void Skeleton::SetData(const SkeletonData* data) {
    SetDataFromField(data);
    // A skin that the new data lacks is forgotten, and drawing falls back to the first one.
    if (!HasSkin(m_skin)) {
        m_skin.clear();
    }
    PlayStartingClip();
}

void Skeleton::SetBuiltData(std::shared_ptr<const SkeletonData> data) {
    SetData(data.get());
    // Replaced last, so that the old data lives until the tracks have let go of it.
    m_builtData = std::move(data);
}

void Skeleton::SetSkin(const std::string& skin) {
    if (HasSkin(skin)) {
        m_skin = skin;
    } else {
        Log::Error("{} has no skin \"{}\".", DebugName(), skin);
    }
}

void Skeleton::PlayOnce(const std::string& clip) {
    // If the clip cannot be played, nothing is queued and the current one goes on.
    if (m_tracks.Play(clip, false) != nullptr && !m_startingClip.empty()) {
        m_tracks.Queue(m_startingClip, m_loop);
    }
}

std::optional<float> Skeleton::ClipLength(std::string_view clip) const {
    return HasClip(clip) ? std::optional(m_data->FindClip(clip)->Length()) : std::nullopt;
}

void Skeleton::PlayClip(std::string_view clip, bool loop, float speed, float fadeSeconds) {
    // Set before `Play`, so that it is in place when the clips change over.
    m_tracks.SetMixSeconds(fadeSeconds);
    if (TrackEntry* entry = m_tracks.Play(clip, loop)) {
        entry->speed = speed;
    }
}

void Skeleton::PlayStartingClip() {
    if (!m_data || m_startingClip.empty()) {
        return;
    }
    TrackEntry* entry = m_tracks.Play(m_startingClip, m_loop);
    if (entry != nullptr && m_randomStart) {
        // Lets skeletons that start together move out of step.
        entry->time = Random::Cosmetic().Range(0.0f, entry->Length());
    }
}

const SkeletonData::Skin& Skeleton::CurrentSkin() const {
    // Needs data with at least one skin; callers check `m_data` first.
    const SkeletonData::Skin* named = m_data->FindSkin(m_skin);
    return named != nullptr ? *named : m_data->Skins().front();
}

void Skeleton::SetDataFromField(Ref<const SkeletonData> data) {
    m_data = data;
    // The replacements are keyed by the old data's pages.
    m_replacedPages.clear();
    m_tracks.Reset(data);
}

} // namespace Vektal
