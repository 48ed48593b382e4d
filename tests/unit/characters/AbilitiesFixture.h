#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../support/PlaceCharacter.h"
#include "../world/GridMaps.h"
#include "characters/Abilities.h"

namespace blixes::abilitiestest {

// A map of rows x cols Empty cells, for grids too large to draw.
inline std::vector<std::string> blankMap(int rows, int cols) {
    return std::vector<std::string>(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.'));
}

// A hand-built Stage and Party with an AbilityContext over them that records what the abilities ask of the rest of
// the game: sounds, Character switches, heart redraws and the Props handed to the trigger step.
struct AbilityWorld {
    Stage stage;
    Party party;
    CameraView camera{100, 100};
    AbilityState state;
    KeyboardState keyboard;
    bool hudRedraw = false;
    std::vector<int> effects;
    std::vector<bool> switches;
    std::vector<int> heartsDrawn;
    std::vector<int> triggered;
    // What the Stage script's trigger step answers.
    std::function<bool(int)> scriptReacts = [](int) { return false; };
    AbilityContext context{stage,
                           party,
                           camera,
                           state,
                           keyboard,
                           hudRedraw,
                           [this](int p) {
                               triggered.push_back(p);
                               return scriptReacts(p);
                           },
                           [this](int effect) { effects.push_back(effect); },
                           [this](bool forward) { switches.push_back(forward); },
                           [this](int i) { heartsDrawn.push_back(i); }};

    explicit AbilityWorld(const std::vector<std::string>& map, int stageNumber = 1) {
        stage.number = stageNumber;
        stage.grid = gridtest::gridOf(map);
    }
    AbilityWorld(const AbilityWorld&) = delete;
    AbilityWorld& operator=(const AbilityWorld&) = delete;

    // Puts Character i with its own CellRect size at a cell, seen through the Camera.
    Character& place(int i, int cellX, int cellY) { return test::placeCharacter(party[i], cellX, cellY, camera); }

    // An Item of the active list at (x, y), size w x h cells.
    Item& addItem(int x, int y, int w = 1, int h = 1, bool edible = false) {
        auto item = std::make_unique<Item>();
        item->x = x;
        item->y = y;
        item->width = w;
        item->height = h;
        item->edible = edible;
        item->index = static_cast<int>(stage.items.size());
        stage.items.push_back(std::move(item));
        stage.itemCount = static_cast<int>(stage.items.size());
        return *stage.items.back();
    }

    // A hittable Enemy whose box is columns x .. x + w and rows y .. y + h; gives its list index.
    int addEnemy(int x, int y, int w = 2, int h = 3, int kind = 0) {
        Enemy enemy;
        enemy.x = x;
        enemy.y = y;
        enemy.width = w;
        enemy.height = h;
        enemy.kind = kind;
        enemy.slot = static_cast<int>(stage.enemies.size());
        stage.enemies.push_back(enemy);
        return enemy.slot;
    }

    // A Prop over columns x .. x + w and rows y .. y + h, stamped Target; gives its list index.
    int addProp(int x, int y, int w, int h, bool note = false) {
        stage.props.emplace_back(stage.grid, x, y, w, h);
        stage.props.back().note = note;
        return static_cast<int>(stage.props.size()) - 1;
    }

    // Machines 0 .. count-1, each at its own cell.
    void addMachines(int count) {
        for (int m = 0; m < count; ++m)
            stage.machines.emplace_back(m, 1, m + 1, 2, m);
    }

    std::vector<std::string> map() const { return gridtest::mapOf(stage.grid); }
};

}  // namespace blixes::abilitiestest
