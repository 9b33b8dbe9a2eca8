#pragma once

#include "engine/core/LogManager.hpp"
#include "engine/resources/ResourceManager.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundSource.hpp>
#include <SFML/Config.hpp>
#if SFML_VERSION_MAJOR >= 3
#include <SFML/Audio/PlaybackDevice.hpp>
#endif

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace zp::test {

// Each test runs in a fresh folder of its own, with the log and the resource tables started,
// so the log file holds only what the test caused.
class ResourceFixture : public ::testing::Test {
protected:
    static constexpr std::size_t kTimeStampPrefix = 15; // "hh:mm:ss.mmm | "
    static constexpr unsigned kSampleRate = 44100;

    void SetUp() override
    {
        home = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "zp-resources-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::current_path(folder);
        ASSERT_EQ(LogManager::instance().startUp(), 0);
        ASSERT_EQ(ResourceManager::instance().startUp(), 0);
    }

    void TearDown() override
    {
        LogManager::instance().shutDown();
        std::filesystem::current_path(home);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

public:
    // Writes bytes exactly as given (binary: no line-end translation).
    static void writeFile(const std::filesystem::path& path, const std::string& bytes)
    {
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << path;
    }

    // A mono 440 Hz sine of the given length; the extension picks the format (.wav, .ogg).
    static void writeTone(const std::filesystem::path& path, int milliseconds)
    {
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        sf::OutputSoundFile file;
#if SFML_VERSION_MAJOR >= 3
        const bool opened = file.openFromFile(path, kSampleRate, 1, {sf::SoundChannel::Mono});
#else
        const bool opened = file.openFromFile(path.string(), kSampleRate, 1);
#endif
        ASSERT_TRUE(opened) << path;
        const std::size_t count = static_cast<std::size_t>(kSampleRate) * static_cast<std::size_t>(milliseconds) / 1000;
        std::vector<std::int16_t> samples(count);
        const double step = 2.0 * 3.14159265358979 * 440.0 / kSampleRate;
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(step * static_cast<double>(i)));
        file.write(samples.data(), samples.size());
    }

protected:
    // The log's messages without their time stamps. A message holding a line feed continues
    // on lines without a stamp; those are joined back to it.
    static std::vector<std::string> logMessages()
    {
        std::ifstream in("zephrin.log", std::ios::binary);
        std::vector<std::string> messages;
        std::string line;
        while (std::getline(in, line)) {
            if (hasTimeStamp(line))
                messages.push_back(line.substr(kTimeStampPrefix));
            else if (!messages.empty())
                messages.back() += "\n" + line;
            else
                messages.push_back("<unstamped> " + line);
        }
        return messages;
    }

    static int openFileCount()
    {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            ++count;
        return count;
    }

    static void setLooping(sf::SoundSource& source, bool on)
    {
#if SFML_VERSION_MAJOR >= 3
        if (auto* music = dynamic_cast<sf::Music*>(&source))
            music->setLooping(on);
        else if (auto* sound = dynamic_cast<sf::Sound*>(&source))
            sound->setLooping(on);
#else
        if (auto* music = dynamic_cast<sf::Music*>(&source))
            music->setLoop(on);
        else if (auto* sound = dynamic_cast<sf::Sound*>(&source))
            sound->setLoop(on);
#endif
    }

    static bool isLooping(const sf::Sound& sound)
    {
#if SFML_VERSION_MAJOR >= 3
        return sound.isLooping();
#else
        return sound.getLoop();
#endif
    }

    static int durationMs(const sf::Sound& sound)
    {
#if SFML_VERSION_MAJOR >= 3
        return sound.getBuffer().getDuration().asMilliseconds();
#else
        return sound.getBuffer() != nullptr ? sound.getBuffer()->getDuration().asMilliseconds() : -1;
#endif
    }

    // Polls instead of sleeping a fixed time: the machine may be slow, and only the change matters.
    static bool waitForStatus(const sf::SoundSource& source, sf::SoundSource::Status status,
                              std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (source.getStatus() != status) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Whether played audio advances in time. SFML 2 always has a device here (the backend
    // falls back to OpenAL's null device); SFML 3 has none when its device cannot be opened,
    // and then a started sound reports Playing for ever. Ask only after an audio object exists.
    static bool audioAdvances()
    {
#if SFML_VERSION_MAJOR >= 3
        return sf::PlaybackDevice::getDevice().has_value();
#else
        return true;
#endif
    }

    std::filesystem::path folder;

private:
    static bool hasTimeStamp(const std::string& line)
    {
        static const char* const kShape = "00:00:00.000 | ";
        if (line.size() < kTimeStampPrefix)
            return false;
        for (std::size_t i = 0; i < kTimeStampPrefix; ++i) {
            const bool digit = kShape[i] == '0';
            if (digit ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != kShape[i])
                return false;
        }
        return true;
    }

    std::filesystem::path home;
};

} // namespace zp::test
