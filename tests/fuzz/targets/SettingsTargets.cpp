// The fuzz targets of the two settings files: the game's res/keys.vnt and the video players' profile.
#include <algorithm>
#include <string_view>

#include "../FuzzTarget.h"
#include "ReaderTargets.h"
#include "data/Settings.h"
#include "player/PlayerSettings.h"

namespace blixes::fuzz {

void fuzzSettings(std::span<const unsigned char> input) {
    // The game reads the first 48 bytes; a short file leaves the fields it does not wholly hold at 0.
    const std::size_t read = std::min(input.size(), Settings::FileSize);
    const Settings settings = Settings::fromBytes(input.first(read));
    std::vector<unsigned char> expected(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(read / 4 * 4));
    expected.resize(Settings::FileSize, 0);
    fuzzCheck(settings.toBytes() == expected, "the Settings do not write back as read");
    // The Sound Settings show both volumes as levels and step them on from whatever the file held.
    for (int volume : {settings.musicVolume, settings.effectsVolume}) {
        (void)volumeLevel(volume);
        const int next = nextVolumeStep(volume);
        fuzzCheck(next >= 0 && next <= 1000, "a volume steps outside 0..1000");
    }
}

void fuzzPlayerProfile(std::span<const unsigned char> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    const Profile profile = Profile::parse(text);
    // The profile keeps every line, so that what the player writes back is the file it read.
    const std::string written = profile.text();
    fuzzCheck(Profile::parse(written).text() == written, "the profile does not write back as read");
    const PlayerSettings settings = readPlayerSettings(profile);
    fuzzCheck(settings.volume >= 0 && settings.volume <= 1000, "the volume is outside 0..1000");
    Profile changed = profile;
    changed.setInteger("Settings", "Volume", 321);
    fuzzCheck(changed.integer("Settings", "Volume") == 321, "a volume set is not read back");
}

}  // namespace blixes::fuzz
