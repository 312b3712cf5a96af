/*
 * Turns a script's word for a kind of harm into a Harm and applies it to a file on disk. Three
 * harms edit the bytes in memory and share one write at the end; the other two act on the path
 * itself and return before it.
 */
#include "tests/Driver/Damage.h"

#include "engine/Storage/Files.h"

#include <array>
#include <utility>

namespace Vektal {

std::optional<Harm> HarmNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Harm>, 5> Names{{{"flip", Harm::FlipAByte},
                                                                      {"truncate", Harm::Truncate},
                                                                      {"empty", Harm::Empty},
                                                                      {"folder", Harm::Folder},
                                                                      {"delete", Harm::Delete}}};
    for (const auto& [known, harm] : Names) {
        if (known == name) {
            return harm;
        }
    }
    return std::nullopt;
}

std::filesystem::path DataFile(std::string_view name) {
    return Files::DataFolder() / name;
}

void Inflict(Harm harm, const std::filesystem::path& file) {
    // A file that yields no bytes counts as empty, so flip, truncate and empty then write an empty
    // file.
    std::string bytes = Files::Read(file).value_or("");
    switch (harm) {
    case Harm::FlipAByte:
        if (!bytes.empty()) {
            // Only the lowest bit changes, so the length stays: of 5 bytes, the one at index 2.
            bytes[bytes.size() / 2] ^= 1;
        }
        break;
    case Harm::Truncate:
        bytes.resize(bytes.size() / 2);
        break;
    case Harm::Empty:
        bytes.clear();
        break;
    case Harm::Folder:
        // The file has to go first, as a folder cannot take the name of an existing file.
        Files::Delete(file);
        Files::CreateFolder(file / "inside");
        return;
    case Harm::Delete:
        Files::Delete(file);
        return;
    }
    Files::Write(file, bytes);
}

} // namespace Vektal
