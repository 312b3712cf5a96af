#pragma once

#include "engine/Storage/Files.h"
#include "model/Player/PlayerClassData.h"

namespace Vektal {

/// One save file of the core player store; docs/saves.md gives the format. Each write keeps the file that it replaces
/// beside it, as "<name>.previous", to fall back on when the newest cannot be read. It never writes over what it could
/// not read.
class PlayerFile {
public:
    explicit PlayerFile(std::string_view name) : m_name(name) {}

    [[nodiscard]] Files::Path Path() const { return Files::DataFolder() / m_name; }
    [[nodiscard]] Files::Path PreviousPath() const { return Files::DataFolder() / (m_name + ".previous"); }
    [[nodiscard]] bool Exists() const { return Files::Exists(Path()); }

    /// None when there is no file, and when there is one that makes no sense, or a folder in its place. That one is
    /// set aside.
    std::optional<PlayerClassData> Read();
    /// The same, but when the file is missing or unreadable the copy that the last write kept stands in for it, and
    /// the player is told so; an unreadable copy is set aside too. For the first load of a run, when nothing newer
    /// is in memory.
    std::optional<PlayerClassData> ReadOrRestore();
    /// After a failure the file is as it was, and it is reported as unsaved until a write succeeds.
    bool Write(const PlayerClassData& record);

    static std::string Encode(const PlayerClassData& record);
    /// Throws `std::runtime_error`, with the reason.
    static PlayerClassData Decode(std::string_view bytes);

private:
    struct Contents {
        PlayerClassData record;
        std::string bytes;
    };

    /// None when nothing is there, or what is there makes no sense.
    static std::optional<Contents> ReadFrom(const Files::Path& path, bool& unreadable);
    /// False while an unreadable file is still in the way.
    bool ClearWay();

    std::string m_name;
    /// What the file is known to hold: the bytes last read from it or written to it.
    std::optional<std::string> m_lastGood;
    bool m_holdsUnreadable = false;
};

} // namespace Vektal
