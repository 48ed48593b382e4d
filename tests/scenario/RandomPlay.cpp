/*
 * Writes the key input for a random run and afterwards checks the dump that run leaves. The script
 * is built tick by tick from one seeded generator and a table of weighted keys, so the seed and
 * the tick count alone decide its text. The check shares no state with the script: it reads the
 * finished JSON and collects faults as text instead of stopping at the first one.
 */
#include "RandomPlay.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace blixes::test {
namespace {

struct WeightedKey {
    const char* name;
    int weight;
};

// Play keys often, the keys that open or close screens rarely.
constexpr WeightedKey Keys[] = {
    {"Left", 40}, {"Right", 40}, {"Up", 16}, {"Down", 12}, {"Control", 20}, {"Space", 16}, {"W", 6},  {"Q", 6},
    {"Tab", 3},   {"E", 3},      {"F1", 1},  {"F2", 1},    {"F3", 1},       {"F4", 1},     {"F5", 1}, {"F6", 1},
    {"F7", 1},    {"Escape", 1}, {"Return", 3}, {"A", 1},  {"J", 1},        {"N", 1},      {"Q", 1},  {"Z", 1},
};

}  // namespace

std::string randomKeyScript(std::uint32_t seed, int ticks) {
    // mt19937's numbers are the same on every machine; the distributions of the library are not, so none is used.
    std::mt19937 random(seed);
    int totalWeight = 0;
    for (const WeightedKey& k : Keys) totalWeight += k.weight;
    auto pickKey = [&] {
        // A roll of 90 passes Left (50 remain) and Right (10 remain) and lands on Up, whose weight
        // is 16.
        int roll = static_cast<int>(random() % static_cast<std::uint32_t>(totalWeight));
        for (const WeightedKey& k : Keys) {
            if (roll < k.weight) return std::string(k.name);
            roll -= k.weight;
        }
        // Not reached while the roll stays below the sum of the weights; it gives the lambda a
        // value on every path.
        return std::string(Keys[0].name);
    };
    std::map<std::string, int> releaseAt;  // held keys and the tick they go up
    std::string script = "# random play, seed " + std::to_string(seed) + "\n";
    for (int tick = 1; tick <= ticks; ++tick) {
        // Releases come before the tick's new press, so a key that goes up may go down again in
        // the same tick.
        for (auto it = releaseAt.begin(); it != releaseAt.end();) {
            if (it->second == tick) {
                script += std::to_string(tick) + " up " + it->first + "\n";
                it = releaseAt.erase(it);
            } else {
                ++it;
            }
        }
        if (random() % 4 != 0) continue;
        const std::string key = pickKey();
        // A held key gets no second down line; its pick is dropped, though the random numbers are
        // spent.
        if (releaseAt.count(key)) continue;
        script += std::to_string(tick) + " down " + key + "\n";
        // Held for 1 to 30 ticks, so the release is always at a later tick. Keys still held after
        // the last tick get no up line.
        releaseAt[key] = tick + 1 + static_cast<int>(random() % 30);
    }
    return script;
}

std::vector<std::string> stateFaults(const nlohmann::json& state) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(what); };
    if (state.contains("TileGrid") && state["TileGrid"].is_object()) {
        const int cols = state["TileGrid"]["cols"].get<int>();
        const int rows = state["TileGrid"]["rows"].get<int>();
        // Shared by all Characters, so an Item held by two of them is found as well as one held
        // twice by the same.
        std::set<int> held;
        for (const auto& c : state["characters"]) {
            const std::string who = "Character " + std::to_string(c["index"].get<int>());
            const int x = c["cellX"].get<int>(), y = c["cellY"].get<int>();
            // With 50 cols a Character 2 wide may stand at 47 at most, since 48 + 2 reaches cols.
            if (x < 0 || y < 0 || x + c["cellW"].get<int>() >= cols || y + c["cellH"].get<int>() >= rows)
                fault(who + " is outside the TileGrid at " + std::to_string(x) + ", " + std::to_string(y));
            const int energy = c["energy"].get<int>();
            if (energy < 0 || energy > 4) fault(who + " has energy " + std::to_string(energy));
            int count = 0;
            for (const auto& item : c["items"]) {
                if (item.is_null()) continue;
                ++count;
                if (!held.insert(item.get<int>()).second)
                    fault("Item " + std::to_string(item.get<int>()) + " is held twice");
            }
            if (count > 4) fault(who + " holds " + std::to_string(count) + " items");
        }
        for (const auto& e : state["enemies"]) {
            const double x = e["x"].get<double>(), y = e["y"].get<double>();
            if (x < 0 || y < 0 || x + e["width"].get<int>() >= cols || y + e["height"].get<int>() >= rows)
                fault("an Enemy is outside the TileGrid at " + std::to_string(x) + ", " + std::to_string(y));
        }
    }
    // Runs even without a TileGrid, over every array at the top level of the dump.
    for (const auto& [key, value] : state.items())
        if (value.is_array() && value.size() > MaxRecordedEntries)
            fault("the list " + key + " holds " + std::to_string(value.size()) + " entries");
    return faults;
}

}  // namespace blixes::test
