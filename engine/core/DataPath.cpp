#include "engine/core/DataPath.hpp"

#include <algorithm>

namespace zp {

std::filesystem::path dataPath(const std::string& name)
{
    std::string native = name;
    if (std::filesystem::path::preferred_separator != '\\')
        std::replace(native.begin(), native.end(), '\\', '/');
    return std::filesystem::path(native);
}

} // namespace zp
