#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace blixes::test {

// A seeded random key script over every key the game reads: walking and climbing, both actions, the change keys,
// Tab and E for the items, F1..F7, Escape, Enter and letters. Keys are held for a while and often overlap; Escape,
// Enter and the function keys come rarely, so that most of the run is play. The same seed gives the same script.
std::string randomKeyScript(std::uint32_t seed, int ticks);

// The state's invariants after any run: every Character and Enemy inside the TileGrid, energy 0..4, at most four
// items each and no item held twice, and every recorded list of the dump bounded. Each fault found is one line.
std::vector<std::string> stateFaults(const nlohmann::json& state);

// The most entries a recorded list of the dump may hold.
inline constexpr std::size_t MaxRecordedEntries = 50000;

}  // namespace blixes::test
