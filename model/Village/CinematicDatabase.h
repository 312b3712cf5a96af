#pragma once

#include "engine/Core/Enum.h"
#include "engine/Data/Resources.h"

#include <optional>

namespace Vektal {

/// The side of the dialogue on which a speaker stands.
enum class LeftRight { Left = 1, Right = 2 };
DESCRIBE_ENUM(LeftRight, Left, Right);

/// One line of a dialogue: who says it, from which side, and the key of its text.
struct DialogueData {
    static void Describe(Fields<DialogueData>& fields);

    /// The catalogue id of the speaker, whose name and portrait are shown.
    std::string npcId;
    LeftRight portraitSide = LeftRight::Left;
    std::string dialogue;
    /// What goes into the text's "{0}", "{1}"...; none shows the text as it stands.
    std::optional<std::vector<std::string>> data;
};

/// A dialogue scene of the village: lines shown one after another.
struct CinematicData {
    static void Describe(Fields<CinematicData>& fields);

    std::string cinematicId;
    std::vector<DialogueData> dialogueLines;
};

/// The village's dialogue scenes by id, "Catalogues/CinematicDatabase". Its records last for the run.
class CinematicDatabase : public DataAsset {
public:
    static void Describe(Fields<CinematicDatabase>& fields);
    /// Null if the asset is missing.
    static const CinematicDatabase* Instance();

    /// The first with exactly that id, or null. An empty catalogue says so in the log at each look-up.
    [[nodiscard]] const CinematicData* GetCinematicData(std::string_view cinematicId) const;
    [[nodiscard]] const std::vector<CinematicData>& AllCinematics() const { return cinematicData; }

private:
    std::vector<CinematicData> cinematicData;
};

} // namespace Vektal
