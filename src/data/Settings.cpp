/*
 * Converts the player's options to and from twelve 4-byte values, low byte first, and steps and
 * grades the sound volumes. The eight key bindings fill the first 32 bytes and the four other
 * numbers follow. The two sound flags are not stored; fromBytes derives them once the volumes are
 * in. A file that opens but is short or empty still gives Settings, with zeros for what it lacks.
 */
#include "data/Settings.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/Files.h"

namespace blixes {

const std::array<const char*, Settings::KeyCount> KeyBindingLabels = {
    "Left Walk:", "RightWalk:", "Climb Up:", "Climb Down:", "Action Key 1:", "Action Key 2:", "Change Right:",
    "Change Left:"};

namespace {

std::int32_t readField(std::span<const unsigned char> bytes, std::size_t offset) {
    // One 4-byte read per field: a field the file does not wholly hold stays 0.
    if (offset + 4 > bytes.size()) return 0;
    // Each byte is made unsigned 32-bit before its shift, so a top byte of 0x80 or more does not
    // run into the sign of an int. The bytes 2c 01 00 00 give 300.
    std::uint32_t v = static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
                      (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
                      (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
    return static_cast<std::int32_t>(v);
}

void writeField(std::vector<unsigned char>& out, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
}

}  // namespace

Settings Settings::fromBytes(std::span<const unsigned char> bytes) {
    Settings s;
    std::size_t offset = 0;
    for (auto& key : s.keyBindings) {
        key = readField(bytes, offset);
        offset += 4;
    }
    // The eight keys end at 8 x 4 = 32. These offsets are fixed, so another key role would mean
    // moving them and FileSize.
    s.refreshRate = readField(bytes, 32);
    s.colourDepth = readField(bytes, 36);
    s.musicVolume = readField(bytes, 40);
    s.effectsVolume = readField(bytes, 44);
    s.deriveFlags();
    return s;
}

std::vector<unsigned char> Settings::toBytes() const {
    std::vector<unsigned char> out;
    out.reserve(FileSize);
    for (auto key : keyBindings) writeField(out, key);
    writeField(out, refreshRate);
    writeField(out, colourDepth);
    writeField(out, musicVolume);
    writeField(out, effectsVolume);
    return out;
}

// Needs the volumes set beforehand. Any value but 0 counts as on, a negative one included.
void Settings::deriveFlags() {
    musicOn = musicVolume != 0;
    effectsOn = effectsVolume != 0;
}

std::optional<Settings> readSettingsFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes;
    char buffer[Settings::FileSize];
    in.read(buffer, sizeof buffer);
    // Takes just the bytes that were read, as the rest of the buffer is uninitialised. Anything
    // past FileSize is ignored.
    bytes.assign(buffer, buffer + in.gcount());
    return Settings::fromBytes(bytes);
}

bool writeSettingsFile(const std::filesystem::path& path, const Settings& settings) {
    return writeFileAtomically(path, settings.toBytes());
}

int nextVolumeStep(int volume) {
    constexpr std::array<int, 7> Cycle{0, 50, 150, 450, 650, 850, 1000};
    // The first step above the volume wins, so 200 goes to 450; at 1000 or more none is found and
    // the cycle restarts at 0.
    for (int step : Cycle)
        if (step > volume) return step;
    return 0;
}

int volumeLevel(int volume) {
    switch (volume) {
        case 0: return 0;
        // The formula below gives 3, 4 and 5 for 450, 650 and 850, but 1 for 150 and 5 for 1000,
        // so those two need cases of their own.
        case 50: return 1;
        case 150: return 2;
        case 1000: return 6;
        // Summed in 64 bits: a volume read from the file may be as large as an int holds.
        default: return static_cast<int>((std::int64_t{volume} + 150) / 200);
    }
}

}  // namespace blixes
