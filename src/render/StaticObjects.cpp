#include "render/StaticObjects.h"

namespace blixes {
namespace {

constexpr CameraView StageOrigin{0, 0};

// Stages whose exit is drawn with each frame instead, where the Characters may cover it.
bool exitDrawnPerFrame(int stage) { return stage == 5 || stage == 8 || stage == 9; }

// LadderObjects that move or appear, and so are drawn with each frame instead.
bool ladderDrawnPerFrame(int stage, const LadderObject& l) {
    return l.kind == LadderObject::TravellingKind || (stage == 8 && (l.index == 4 || l.index == 5));
}

// Machines first through last are painted in their frame 0 and then shown in frame 1 from the frame on.
void paintMachines(Stage& s, int first, int last) {
    for (int i = first; i <= last && i < static_cast<int>(s.machines.size()); ++i) {
        Machine& m = s.machines[static_cast<std::size_t>(i)];
        m.frame = 0;
        m.draw(s.picture, StageOrigin, s.pictureRect);
        m.frame = 1;
    }
}

void paintExit(Stage& s) {
    if (exitDrawnPerFrame(s.number)) return;
    // Stage 4 shows its exit door from the start, closed as it is; the flag keeps its value.
    const bool wasClosed = s.exit.painter.closed;
    if (s.number == 4) s.exit.painter.closed = false;
    s.exit.painter.drawPicture(s.picture, s.exit.picture, s.exit.left * 10, s.exit.top * 10);
    s.exit.painter.closed = wasClosed;
}

// Stage 3: everything but Props 2 and 6 is still; the ground under the collection point is kept for its script.
void paintStage3Props(Stage& s) {
    for (Prop& p : s.props) {
        const auto i = &p - s.props.data();
        if (i == 2 || i == 6) continue;
        if (i == 5) {
            const int w = (p.width + 2) * 10;
            const int h = (p.height + 2) * 10;
            Surface ground(w, h);
            ground.blit(0, 0, w, h, s.picture, p.x * 10, p.y * 10);
            s.collectionPicture = std::move(ground);
        }
        p.draw(s.picture, StageOrigin, s.pictureRect);
    }
}

}  // namespace

void paintStaticObjects(Stage& s) {
    paintExit(s);
    for (const LadderObject& l : s.ladders)
        if (!ladderDrawnPerFrame(s.number, l)) l.draw(s.picture, StageOrigin, s.pictureRect);
    switch (s.number) {
        case 9:
            for (int i = 0; i <= 14 && i < static_cast<int>(s.props.size()); ++i) {
                Prop& p = s.props[static_cast<std::size_t>(i)];
                p.frame = 7;
                p.draw(s.picture, StageOrigin, s.pictureRect);
                p.frame = 0;
            }
            paintMachines(s, 3, 6);
            break;
        case 12:
            if (s.props.size() > 5) s.props[5].draw(s.picture, StageOrigin, s.pictureRect);
            break;
        case 20:
            paintMachines(s, 8, 17);
            break;
        case 2:
            paintMachines(s, 0, 8);
            break;
        case 8:
            paintMachines(s, 4, 7);
            break;
        case 3:
            paintMachines(s, 11, 24);
            paintStage3Props(s);
            break;
        default:
            break;
    }
}

}  // namespace blixes
