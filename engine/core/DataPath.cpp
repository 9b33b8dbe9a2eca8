/*
 * Turns resource names into paths by joining them to one shared root folder, which setDataRoot()
 * replaces.
 */
#include "engine/core/DataPath.hpp"

#include <algorithm>

namespace zp {

namespace {
std::filesystem::path& rootFolder()
{
    // Built on first use, so even a call made during static initialization finds a valid, empty
    // path.
    static std::filesystem::path root;
    return root;
}
} // namespace

std::filesystem::path dataPath(const std::string& name)
{
    std::string native = name;
    if (std::filesystem::path::preferred_separator != '\\')
        std::replace(native.begin(), native.end(), '\\', '/');
    const std::filesystem::path& root = rootFolder();
    return root.empty() ? std::filesystem::path(native) : root / native;
}

void setDataRoot(const std::filesystem::path& root)
{
    rootFolder() = root;
}

const std::filesystem::path& dataRoot()
{
    return rootFolder();
}

} // namespace zp
