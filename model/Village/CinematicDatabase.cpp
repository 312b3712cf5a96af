/*
 * Describes the records of the dialogue scenes to the data system and finds a scene by its id. The
 * catalogue holds the scenes, and each scene holds its lines in the order they were listed.
 * `Instance` gives the loaded catalogue, on which `GetCinematicData` then searches.
 */
#include "model/Village/CinematicDatabase.h"

#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void DialogueData::Describe(Fields<DialogueData>& fields) {
    fields.Add("npcId", &DialogueData::npcId);
    fields.Add("portraitSide", &DialogueData::portraitSide);
    fields.Add("dialogue", &DialogueData::dialogue);
    fields.Add("data", &DialogueData::data);
}

void CinematicData::Describe(Fields<CinematicData>& fields) {
    fields.Add("cinematicId", &CinematicData::cinematicId);
    fields.Add("dialogueLines", &CinematicData::dialogueLines);
}

void CinematicDatabase::Describe(Fields<CinematicDatabase>& fields) {
    fields.Add("cinematicData", &CinematicDatabase::cinematicData);
}

const CinematicDatabase* CinematicDatabase::Instance() {
    return Resources::Load<CinematicDatabase>("Catalogues/CinematicDatabase");
}

// The result points into the catalogue's own vector, so the caller must not keep it past a change
// to that vector.
const CinematicData* CinematicDatabase::GetCinematicData(std::string_view cinematicId) const {
    // An unknown id also gives null, but silently; the log entry tells the two cases apart.
    if (cinematicData.empty()) {
        Log::Error("CinematicDatabase is missing CinematicData.");
        return nullptr;
    }
    const auto found = std::ranges::find(cinematicData, cinematicId, &CinematicData::cinematicId);
    return found != cinematicData.end() ? &*found : nullptr;
}

} // namespace Vektal
