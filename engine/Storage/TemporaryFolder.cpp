/*
 * Makes a uniquely named folder under the system's temporary path and removes it on destruction.
 */
#include "engine/Storage/TemporaryFolder.h"

#include <cstdlib>

namespace Vektal {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "blimks-XXXXXX";
    // mkdtemp writes its chosen letters over the X's in `name`, so the path is kept only
    // afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Without it remove_all could throw, which in a destructor ends the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Vektal
