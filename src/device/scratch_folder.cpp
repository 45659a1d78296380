/*
 * Has `mkdtemp` fill in a unique name under the system's temporary folder, and removes the tree
 * without reporting failures.
 */
#include "device/scratch_folder.h"

#include <cerrno>
#include <cstdlib>

namespace device {

ScratchFolder::ScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "yumora-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    _path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // A destructor must not throw, hence the overload with an error code.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace device
