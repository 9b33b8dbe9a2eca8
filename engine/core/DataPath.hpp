#pragma once

#include <filesystem>
#include <string>

namespace zp {

/// Data files are named with a backslash as folder separator ("sprites\\hand.txt").
/// Where the backslash is not a separator it is read as one, so the same names work everywhere.
std::filesystem::path dataPath(const std::string& name);

} // namespace zp
