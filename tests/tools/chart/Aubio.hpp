#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace chart::test {

// Debian's aubio command-line tools, run as outside programs on a sound file: the reference our
// tracker is measured against. Nothing of aubio is linked.
class Aubio {
public:
    static bool available() { return std::system("command -v aubiotrack >/dev/null 2>&1") == 0; }

    // Beat times from aubiotrack, seconds.
    static std::optional<std::vector<double>> beats(const std::string& file) { return times("aubiotrack", file); }
    // Onset times from aubioonset, seconds.
    static std::optional<std::vector<double>> onsets(const std::string& file) { return times("aubioonset", file); }

private:
    static std::optional<std::vector<double>> times(const std::string& program, const std::string& file)
    {
        const std::string command = program + " -i '" + file + "' 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
            return std::nullopt;
        std::vector<double> result;
        double value = 0.0;
        while (std::fscanf(pipe, "%lf", &value) == 1)
            result.push_back(value);
        if (::pclose(pipe) != 0)
            return std::nullopt;
        return result;
    }
};

} // namespace chart::test
