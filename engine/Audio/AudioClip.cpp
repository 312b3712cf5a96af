/*
 * Resolves sound ids to handles through an index read from a text file. A handle is a pointer to
 * its map entry, so copying or comparing one never touches the strings.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"

#include <map>
#include <sstream>

namespace Vektal {
namespace {

/// The list that the sound build writes: a line for each sound, starting with its id and its seconds.
struct ClipIndex {
    ClipIndex() {
        std::istringstream lines(Resources::ReadText("Sound/sounds.tsv").value_or(""));
        // Keeps the point as decimal sign whatever the global locale is.
        lines.imbue(std::locale::classic());
        std::string id;
        std::string rest;
        float length = 0;
        // A line whose second column is no number ends the reading there.
        while (std::getline(lines, id, '\t') >> length && std::getline(lines, rest)) {
            lengths.emplace(id, length);
        }
    }

    std::map<std::string, float, std::less<>> lengths;
};

PerRun<ClipIndex> clipIndex;

} // namespace

AudioClip AudioClip::Load(std::string_view id) {
    AudioClip clip;
    if (const auto found = clipIndex->lengths.find(id); found != clipIndex->lengths.end()) {
        clip.m_entry = &*found;
    }
    return clip;
}

const std::string& AudioClip::Id() const {
    static const std::string none;
    return m_entry != nullptr ? m_entry->first : none;
}

std::string AudioClip::Name() const {
    // "Common/Button" gives "Button"; without a slash, `npos + 1` wraps to 0 and the whole id
    // remains.
    return Id().substr(Id().rfind('/') + 1);
}

void ReadValue(const Data& data, AudioClip& clip, const LoadContext& /*context*/) {
    clip = AudioClip::Load(data.Text());
    // Null data means no clip, while an unknown id is an error.
    if (!clip && !data.IsNull()) {
        data.Fail(fmt::format("there is no sound \"{}\"", data.Text()));
    }
}

} // namespace Vektal
