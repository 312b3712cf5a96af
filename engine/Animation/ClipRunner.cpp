/*
 * Writes a clip's tracks to the properties of a node tree and fires its cues. Begin binds tracks
 * to properties and notes the values to fade from; Advance then moves the time, shows the pose and
 * fires the cues now due. Bindings outlast their clip, so a property that the next clip leaves out
 * can return to its rest value. Writes and cues may begin another clip midway, which the loops
 * notice by m_beginnings.
 */
#include "engine/Animation/ClipRunner.h"

#include "engine/Audio/SoundRequests.h"
#include "engine/Data/ReadValue.h"

namespace Vektal {

namespace {

/// An event that is a bare name goes to whichever components of the node have such a method.
bool IsMessage(const Data& call) {
    return call.IsScalar() && call.Text().find_first_of(".:") == std::string::npos;
}

} // namespace

void ClipRunner::Begin(Node& root, const AnimationClip& clip, Change change) {
    m_root = &root;
    m_clip = &clip;
    m_change = change;
    m_time = change.startTime;
    m_faded = 0;
    // Cues before the start count as fired, while one right at the start still fires: with cues at
    // 0.2 and 0.5, a start of 0.5 gives 1.
    m_nextCue = std::ranges::count_if(clip.Cues(), [&](const auto& cue) { return cue.time < change.startTime; });
    ++m_beginnings;

    for (Binding& binding : m_bindings) {
        binding.track = nullptr;
        // Without its old rest value, a property that the new clip leaves out stays as it is, and
        // one that it animates takes its present value as the new rest.
        if (change.keepPose) {
            binding.rest.reset();
        }
    }
    for (const AnimationTrack& track : clip.Tracks()) {
        Binding& binding = Bind(track);
        binding.track = &track;
        binding.shownValue = nullptr;
        // An earlier rest value is kept, so that a chain of clips leads back to what was there
        // before the first and not to a pose in between.
        if (!binding.rest && binding.property.IsNumeric()) {
            binding.rest = binding.property.IsRelative() ? binding.property.Neutral() : binding.property.Get();
        }
    }
    for (Binding& binding : m_bindings) {
        binding.fadeFrom = binding.property.Get();
    }
}

// Bindings are matched by target alone and keep a pointer to the track's name, so a runner must
// stay with one root, and its clips must outlive the bindings.
ClipRunner::Binding& ClipRunner::Bind(const AnimationTrack& track) {
    const auto found =
        std::ranges::find_if(m_bindings, [&](const Binding& known) { return *known.target == track.target; });
    return found != m_bindings.end()
               ? *found
               : m_bindings.emplace_back(Binding{&track.target, AnimatedProperty(*m_root, track)});
}

void ClipRunner::Advance(float seconds) {
    if (m_clip == nullptr) {
        return;
    }
    m_time += seconds;
    m_faded += seconds;
    ShowPose();
    FireCues();
}

void ClipRunner::ShowPose() {
    const float length = m_clip->Length();
    // In a loop of 2 seconds, time 5 shows 1. A negative time, as during a delay, stays negative.
    const auto clipTime = static_cast<float>(m_clip->Loops() && length > 0 ? std::fmod(m_time, length) : m_time);
    const float blend = IsFading() ? m_faded / m_change.fadeSeconds : 1;
    // By index: switching a node on or off runs callbacks, which may begin another clip.
    const int beginning = m_beginnings;
    // Properties going back to rest are written first, so that the clip's own writes come last.
    for (std::size_t index = 0; index < m_bindings.size() && beginning == m_beginnings; ++index) {
        if (m_bindings[index].track == nullptr) {
            ReturnToRest(m_bindings[index], blend);
        }
    }
    for (std::size_t index = 0; index < m_bindings.size() && beginning == m_beginnings; ++index) {
        if (m_bindings[index].track != nullptr) {
            Show(m_bindings[index], clipTime, blend);
        }
    }
}

void ClipRunner::ReturnToRest(Binding& binding, float blend) {
    // The rest value is given up once the fade is over: it is written one last time, and later
    // steps leave the property to others.
    if (const auto rest = blend < 1 ? binding.rest : std::exchange(binding.rest, std::nullopt)) {
        binding.property.Set(glm::mix(binding.fadeFrom, *rest, blend));
    }
}

void ClipRunner::Show(Binding& binding, float clipTime, float blend) {
    AnimatedProperty& property = binding.property;
    if (!property.IsNumeric()) {
        const auto& keys = binding.track->values;
        // Finds the last key at or before the time: with keys at 0, 1 and 2, time 1.5 shows the
        // one at 1. Before the first key, the first one shows.
        const auto next = std::ranges::upper_bound(keys, clipTime, {}, [](const auto& key) { return key.time; });
        const Data* value = (next == keys.begin() ? next : next - 1)->value;
        if (std::exchange(binding.shownValue, value) != value) {
            property.SetFromData(*value, *m_root);
        }
        return;
    }
    Vec4 value = binding.track->numbers.Evaluate(clipTime);
    if (property.IsRelative()) {
        // Strength scales the distance from neutral: neutral 1, key 1.4 and strength 0.5 give 1.2.
        value = glm::mix(property.Neutral(), value, m_change.strength);
    }
    property.Set(binding.track->isSwitch ? value : glm::mix(binding.fadeFrom, value, blend));
}

void ClipRunner::FireCues() {
    const auto& cues = m_clip->Cues();
    const bool loops = m_clip->Loops() && m_clip->Length() > 0;
    const int beginning = m_beginnings;
    while (!cues.empty() && (loops || m_nextCue < cues.size()) && beginning == m_beginnings && m_root) {
        // m_nextCue counts on across loops: with 3 cues, 7 is cue 1 of loop 2, and in a clip of 2
        // seconds a cue at 0.5 is then due at 4.5.
        const std::size_t loop = m_nextCue / cues.size();
        const AnimationClip::Cue& cue = cues[m_nextCue % cues.size()];
        if (static_cast<double>(loop) * m_clip->Length() + cue.time > m_time) {
            return;
        }
        // Counted before firing, since a cue that begins another clip sets m_nextCue anew.
        ++m_nextCue;
        Fire(cue);
    }
}

void ClipRunner::Fire(const AnimationClip::Cue& cue) const {
    if (cue.isSound) {
        SoundRequests::Play(ReadAs<AudioClip>(*cue.what));
    } else if (!IsMessage(*cue.what)) {
        Callback(*cue.what, {m_root, m_root})();
    } else if (!SendMessage(*m_root, cue.what->Text())) {
        cue.what->Fail(fmt::format("nothing on {} has a method {}", m_root->Path(), cue.what->Text()));
    }
}

bool ClipRunner::IsAtRest() const {
    if (m_clip == nullptr) {
        return true;
    }
    // A looping clip without length has nothing to repeat and rests like one that does not loop.
    return !IsFading() && m_time >= m_clip->Length() && !(m_clip->Loops() && m_clip->Length() > 0);
}

void ClipRunner::Check(Node& root, const AnimationClip& clip) {
    for (const AnimationTrack& track : clip.Tracks()) {
        // Building the property is the check itself, and the result is dropped. Bare method names
        // are not looked up here, but when their cue fires.
        [[maybe_unused]] const AnimatedProperty property(root, track);
    }
    for (const AnimationClip::Cue& cue : clip.Cues()) {
        if (!cue.isSound && !IsMessage(*cue.what)) {
            [[maybe_unused]] const Callback callback(*cue.what, {&root, &root});
        }
    }
}

} // namespace Vektal
