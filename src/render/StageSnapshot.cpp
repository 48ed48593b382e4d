/*
 * Draws a whole stage at the size of its picture instead of the 800 x 500 view. The camera stays
 * at (0, 0), so stage and picture positions coincide, and the work is done on a copy that leaves
 * the stage picture unchanged.
 */
#include "render/StageSnapshot.h"

#include "render/CharacterDrawing.h"

namespace blixes {

Surface composeStageSnapshot(Stage& s, const Party& party, int currentCharacter,
                             const std::function<void(Surface& target, CameraView camera, const ClipRect& clip)>& drawEnemies) {
    constexpr CameraView origin{0, 0};
    Surface snapshot(s.picture.width(), s.picture.height());
    snapshot.blit(0, 0, s.picture.width(), s.picture.height(), s.picture, 0, 0);
    // Unlike drawFrame, this does not filter out objects already in the stage picture; they are
    // simply drawn over themselves.
    for (const Prop& p : s.props) p.draw(snapshot, origin, s.pictureRect);
    for (const Block& b : s.blocks) b.draw(snapshot, origin, s.pictureRect);
    for (Mover& m : s.movers) m.draw(s.grid, snapshot, origin, s.number, s.pictureRect);
    for (const LadderObject& l : s.ladders) l.draw(snapshot, origin, s.pictureRect);
    if (drawEnemies) drawEnemies(snapshot, origin, s.pictureRect);
    for (const Machine& m : s.machines) m.draw(snapshot, origin, s.pictureRect);
    for (int i = 0; i < s.itemCount && i < static_cast<int>(s.items.size()); ++i)
        s.items[static_cast<std::size_t>(i)]->drawAtStagePosition(snapshot);
    for (int i : characterDrawOrder(currentCharacter)) drawCharacterStill(snapshot, party[i], origin);
    return snapshot;
}

}  // namespace blixes
