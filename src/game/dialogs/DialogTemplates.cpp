#include "game/dialogs/DialogTemplates.h"

#include <array>

namespace blixes {
namespace {

// Position and size in dialog units.
struct DialogTemplate {
    int id;
    int x, y, width, height;
};

constexpr std::array<DialogTemplate, 10> Templates{{
    {144, 130, 135, 290, 40},   // Quit
    {145, 120, 100, 190, 60},   // Stage lost
    {146, 150, 80, 196, 228},   // Options menu
    {147, 100, 70, 297, 241},   // Define Keys
    {148, 0, 0, 640, 480},      // Help
    {150, 200, 150, 122, 190},  // Refresh Rate
    {151, 150, 100, 253, 125},  // Stage complete and loading
    {152, 120, 150, 324, 86},   // Sound Settings
    {153, 0, 0, 232, 120},      // unused
    {154, 150, 100, 123, 106},  // Colour Quality
}};

int unitsToX(int units) {
    return units * DialogBaseUnitX / 4;
}
int unitsToY(int units) {
    return units * DialogBaseUnitY / 8;
}

}  // namespace

Rect dialogArea(int templateId) {
    for (const DialogTemplate& t : Templates) {
        if (t.id != templateId) continue;
        const int left = unitsToX(t.x), top = unitsToY(t.y);
        return intersect(Rect{left, top, left + unitsToX(t.width), top + unitsToY(t.height)}, Rect{0, 0, 800, 600});
    }
    return Rect{};
}

}  // namespace blixes
