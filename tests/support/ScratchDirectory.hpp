#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace zp::test {

// A fresh, empty working directory for one test: the engine reads and writes its files
// ("zephrin.log", the font, data folders) relative to the working directory.
class ScratchDirectory {
public:
    ScratchDirectory() : previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zephrin-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("could not create a scratch directory");
        path = pattern;
        std::filesystem::current_path(path);
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& root() const { return path; }

    // The font the build puts into the run folder, under the name the engine opens.
    void provideFont() const
    {
        const std::filesystem::path font = std::filesystem::path(ZEPHRIN_RUN_DIR) / "zp-font.ttf";
        if (!std::filesystem::exists(font))
            throw std::runtime_error("the build has not made " + font.string());
        std::filesystem::create_symlink(font, path / "zp-font.ttf");
    }

    void writeFile(const std::string& name, const std::string& contents) const
    {
        std::ofstream out(path / name, std::ios::binary);
        out << contents;
    }

private:
    std::filesystem::path previous;
    std::filesystem::path path;
};

inline std::vector<std::string> readLines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline std::string readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace zp::test
