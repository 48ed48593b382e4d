#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace blixes {

// The player's options, kept in res/keys.vnt.
struct Settings {
    // KeyBindings roles, in the file's order.
    enum Key { WalkLeft, WalkRight, ClimbUp, ClimbDown, Action1, Action2, ChangeRight, ChangeLeft, KeyCount };

    std::array<std::int32_t, KeyCount> keyBindings{};
    std::int32_t refreshRate = 0;
    std::int32_t colourDepth = 0;
    std::int32_t musicVolume = 0;
    std::int32_t effectsVolume = 0;
    // Derived from the volumes when the file is read; afterwards set with them by the Sound Settings.
    bool musicOn = false;
    bool effectsOn = false;

    static constexpr std::size_t FileSize = 48;
    static constexpr const char* FileName = "res/keys.vnt";

    // Reads the fields in file order; a short file leaves the fields it does not reach at 0.
    static Settings fromBytes(std::span<const unsigned char> bytes);
    std::vector<unsigned char> toBytes() const;
    void deriveFlags();
};

// The English labels of the Define Keys dialog, by KeyBindings index.
extern const std::array<const char*, Settings::KeyCount> KeyBindingLabels;

// Nothing when the file cannot be opened.
std::optional<Settings> readSettingsFile(const std::filesystem::path& path);
// Writes the file whole or not at all; false when it could not be written.
bool writeSettingsFile(const std::filesystem::path& path, const Settings& settings);

// The Sound Settings cycle: 0, 50, 150, 450, 650, 850, 1000 and back to 0. A value off the
// cycle moves to the next step above it.
int nextVolumeStep(int volume);
// The volume as a level of 0 to 6 for display.
int volumeLevel(int volume);

}  // namespace blixes
