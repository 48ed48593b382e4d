/*
 * Keeps a player's volume and play flags in an INI file. Profile::parse cuts the text into lines,
 * each with its section, entry name and line end, and lookups and changes work on that list, so
 * text() can write the untouched lines back with their content as it was. Loading goes from the
 * file through parse to readPlayerSettings, which puts defaults in place of what is missing.
 * Storing parses the file again before changing it, so edits made to it while the player ran are
 * kept. An empty path means there is no settings file: loading gives the defaults and storing
 * returns false.
 */
#include "player/PlayerSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Files.h"

namespace blixes {
namespace {

constexpr const char* SettingsSection = "Settings";
constexpr const char* PlaySection = "Play";

// The result is a view into the caller's text and is valid only as long as that is. The casts are
// needed because std::isspace is undefined for negative char values, which bytes above 127 can be.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool sameName(std::string_view a, std::string_view b) {
    return lower(a) == lower(b);
}

}  // namespace

Profile Profile::parse(std::string_view text) {
    Profile profile;
    std::string section;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // The last line may have no "\n": find then gives npos, substr takes everything left and
        // the text is emptied, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const bool windowsEnd = !raw.empty() && raw.back() == '\r';
        if (windowsEnd) raw.remove_suffix(1);
        std::string_view line = trim(raw);
        Line entry{std::string(raw), section, "", windowsEnd ? "\r" : ""};
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = std::string(trim(line.substr(1, line.size() - 2)));
            // A header line belongs to the section it opens, so setInteger finds a section even
            // when it has no entries yet.
            entry.section = section;
        } else if (!line.empty() && line.front() != ';' && line.front() != '#') {
            std::size_t equals = line.find('=');
            // "Volume = 700" gets the name "Volume". A line without "=" keeps an empty name, which
            // find skips.
            if (equals != std::string_view::npos) entry.entry = std::string(trim(line.substr(0, equals)));
        }
        profile.lines_.push_back(std::move(entry));
    }
    return profile;
}

std::optional<std::size_t> Profile::find(std::string_view section, std::string_view entry) const {
    // The first of repeated entries counts, as an INI reader takes it.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].entry.empty() && sameName(lines_[i].section, section) && sameName(lines_[i].entry, entry))
            return i;
    return std::nullopt;
}

bool Profile::has(std::string_view section, std::string_view entry) const {
    return find(section, entry).has_value();
}

std::optional<int> Profile::integer(std::string_view section, std::string_view entry) const {
    auto at = find(section, entry);
    if (!at) return std::nullopt;
    std::string_view text = lines_[*at].text;
    std::string_view value = trim(text.substr(text.find('=') + 1));
    // std::from_chars takes no leading plus sign.
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    int number = 0;
    auto [rest, fault] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be the number: "50%" stops before the end, and a number too large for
    // an int sets fault; both count as no value.
    if (fault != std::errc() || rest != value.data() + value.size() || value.empty()) return std::nullopt;
    return number;
}

void Profile::setInteger(std::string_view section, std::string_view entry, int value) {
    if (auto at = find(section, entry)) {
        Line& line = lines_[*at];
        // The line is rebuilt from its name, so "Volume = 700" becomes "Volume=650"; its line end
        // stays.
        line.text = line.entry + "=" + std::to_string(value);
        return;
    }
    // After the section's last line, or in a new section at the end.
    std::optional<std::size_t> last;
    // Blank lines are passed over so that a new entry joins the section's text rather than landing
    // below the blank lines before the next header.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (sameName(lines_[i].section, section) && !trim(lines_[i].text).empty()) last = i;
    // New lines end as the file's first line does.
    const std::string ending = lines_.empty() ? "" : lines_.front().ending;
    Line line{std::string(entry) + "=" + std::to_string(value), std::string(section), std::string(entry), ending};
    if (last) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*last) + 1, std::move(line));
        return;
    }
    if (!lines_.empty() && !trim(lines_.back().text).empty()) lines_.push_back({"", lines_.back().section, "", ending});
    lines_.push_back({"[" + std::string(section) + "]", std::string(section), "", ending});
    lines_.push_back(std::move(line));
}

std::string Profile::text() const {
    std::string out;
    for (const Line& line : lines_)
        out += line.text + line.ending + "\n";
    return out;
}

PlayerSettings readPlayerSettings(const Profile& profile) {
    PlayerSettings settings;
    // 1500 becomes 1000 and -5 becomes 0; a missing or malformed value gives 1000.
    settings.volume = std::clamp(profile.integer(SettingsSection, "Volume").value_or(settings.volume), 0, 1000);
    settings.autoStart = profile.integer(PlaySection, "AutoStart").value_or(0) != 0;
    settings.loop = profile.integer(PlaySection, "Loop").value_or(0) != 0;
    settings.rewind = profile.integer(PlaySection, "Rewind").value_or(0) != 0;
    return settings;
}

std::filesystem::path playerSettingsFile(const std::string& programName) {
    std::filesystem::path folder;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is to be ignored.
    if (config && *config && std::filesystem::path(config).is_absolute()) {
        folder = config;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return folder / "V&M" / (programName + ".ini");
}

namespace {

std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

PlayerSettings loadPlayerSettings(const std::filesystem::path& file) {
    if (file.empty()) return {};
    return readPlayerSettings(Profile::parse(readText(file).value_or("")));
}

bool storePlayerVolume(const std::filesystem::path& file, int volume) {
    if (file.empty()) return false;
    Profile profile = Profile::parse(readText(file).value_or(""));
    profile.setInteger(SettingsSection, "Volume", volume);
    // An entry that is there with an unreadable value is left as it stands, since has looks only
    // for the name.
    for (const char* entry : {"AutoStart", "Loop", "Rewind"})
        if (!profile.has(PlaySection, entry)) profile.setInteger(PlaySection, entry, 0);
    std::error_code fault;
    std::filesystem::create_directories(file.parent_path(), fault);
    std::string text = profile.text();
    return writeFileAtomically(file, {reinterpret_cast<const unsigned char*>(text.data()), text.size()});
}

}  // namespace blixes
