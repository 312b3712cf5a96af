#pragma once

#include "engine/Storage/Files.h"
#include "model/Player/PlayerClassData.h"

namespace Vektal {

/// One save file of the core player store; docs/saves.md gives the format. It never writes over what it could not read.
class PlayerFile {
public:
    explicit PlayerFile(std::string_view name) : m_name(name) {}

    [[nodiscard]] Files::Path Path() const { return Files::DataFolder() / m_name; }
    [[nodiscard]] bool Exists() const { return Files::Exists(Path()); }

    /// None when there is no file, and when there is one that makes no sense. That one is set aside.
    std::optional<PlayerClassData> Read();
    /// After a failure the file is as it was.
    bool Write(const PlayerClassData& record);

    static std::string Encode(const PlayerClassData& record);
    /// Throws `std::runtime_error`, with the reason.
    static PlayerClassData Decode(std::string_view bytes);

private:
    /// False while an unreadable file is still in the way.
    bool ClearWay();

    std::string m_name;
    bool m_holdsUnreadable = false;
};

} // namespace Vektal
