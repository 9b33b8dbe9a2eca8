#pragma once

#include <filesystem>
#include <string>

namespace zp {

/// Data files are named with a backslash as folder separator ("sprites\\hand.txt").
/// Where the backslash is not a separator it is read as one, so the same names work everywhere.
/// The name is taken relative to the data root (see setDataRoot).
std::filesystem::path dataPath(const std::string& name);

/// The folder that resource names (sprites, sounds, music, levels, the font) are relative to.
/// Empty, the default, means the working directory: names are then opened exactly as given.
/// A game that is installed sets it before GameManager::startUp(); log lines keep naming the
/// resources as given, not the resolved paths.
void setDataRoot(const std::filesystem::path& root);
const std::filesystem::path& dataRoot();

} // namespace zp
