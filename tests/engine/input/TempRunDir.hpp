#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zp::test {

// A fresh working directory for one test, with the engine's font unless asked otherwise.
// The engine reads "zp-font.ttf" and writes "zephrin.log" in the working directory.
class TempRunDir {
public:
    enum class Font { Copied, Missing };

    explicit TempRunDir(Font font = Font::Copied) : previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zp-input-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "cannot create a temporary directory";
        path = pattern;
        if (font == Font::Copied)
            std::filesystem::copy_file(std::filesystem::path(ZEPHRIN_RUN_DIR) / "zp-font.ttf", path / "zp-font.ttf");
        std::filesystem::current_path(path);
    }

    ~TempRunDir()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        std::filesystem::remove_all(path, ignored);
    }

    TempRunDir(const TempRunDir&) = delete;
    TempRunDir& operator=(const TempRunDir&) = delete;

    const std::filesystem::path& getPath() const { return path; }

    // The log's lines with their time stamps ("hh:mm:ss.mmm | ") taken off.
    std::vector<std::string> logMessages() const
    {
        constexpr std::size_t kStampLength = 15;
        std::ifstream log(path / "zephrin.log");
        std::vector<std::string> messages;
        std::string line;
        while (std::getline(log, line))
            messages.push_back(line.size() >= kStampLength ? line.substr(kStampLength) : line);
        return messages;
    }

private:
    std::filesystem::path previous;
    std::filesystem::path path;
};

} // namespace zp::test
