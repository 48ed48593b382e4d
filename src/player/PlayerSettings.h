#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace blixes {

// The four values a player keeps between runs.
struct PlayerSettings {
    int volume = 1000;       // "Settings"/"Volume", 0..1000
    bool autoStart = false;  // "Play"/"AutoStart": play a file right after it is opened
    bool loop = false;       // "Play"/"Loop": play again when the end is reached
    bool rewind = false;     // "Play"/"Rewind": seek to the beginning when the end is reached
};

// An INI-style profile: "[Section]" lines and "Entry=value" lines below them. Names compare
// without regard to case; comments (";" or "#"), blank lines and unknown entries are kept as
// they were, so the file can be written back whole.
class Profile {
public:
    static Profile parse(std::string_view text);

    // The entry's value when it is a whole decimal number.
    std::optional<int> integer(std::string_view section, std::string_view entry) const;
    // Replaces the entry's value, or adds the entry (and its section) at the end.
    void setInteger(std::string_view section, std::string_view entry, int value);
    bool has(std::string_view section, std::string_view entry) const;

    std::string text() const;

private:
    struct Line {
        std::string text;     // without its line end
        std::string section;  // the section the line belongs to
        std::string entry;    // empty unless the line is an entry
        std::string ending;   // "\r" for a Windows line end, which is written back as it was read
    };
    std::optional<std::size_t> find(std::string_view section, std::string_view entry) const;

    std::vector<Line> lines_;
};

PlayerSettings readPlayerSettings(const Profile& profile);

// The player's settings file: "V&M/<program>.ini" in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). Empty when neither is known.
std::filesystem::path playerSettingsFile(const std::string& programName);

// The settings in the file; the defaults for whatever is missing or unreadable.
PlayerSettings loadPlayerSettings(const std::filesystem::path& file);

// Writes the volume into the file, whole or not at all, keeping everything else in it; the
// "Play" entries not there yet are added with their defaults so they can be found and changed.
// False when the file could not be written.
bool storePlayerVolume(const std::filesystem::path& file, int volume);

}  // namespace blixes
