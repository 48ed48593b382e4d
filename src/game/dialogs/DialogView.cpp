/*
 * Keeps a dialog's picture in a surface of its own and copies it to the window at the dialog's
 * place. Opening sizes that surface and hides it; fading the picture makes it visible, and show
 * does nothing until then. Titles and buttons are drawn over the faded picture before show
 * presents it.
 */
#include "game/dialogs/DialogView.h"

#include "drawing/ColourFade.h"
#include "game/dialogs/DialogTemplates.h"

namespace blixes {

void DialogView::open(int templateId) {
    // Template 154 gives left 225, top 162 and a client of 184 x 172 pixels, fractions dropped.
    area = dialogArea(templateId);
    client = Surface(area.width(), area.height());
    visible = false;
}

void DialogView::show(Platform& platform) const {
    if (!visible) return;
    platform.windowSurface().blit(area.left, area.top, area.width(), area.height(), client, 0, 0);
    platform.present();
}

void paintDialogBackground(Game& game, DialogView& view, bool& firstPaint, DialogFade fade) {
    fadeDialogPicture(game, view, firstPaint, fade);
    drawDialogBorder(game, view.client);
}

void drawDialogBorder(const Game& game, Surface& client) {
    game.dialogFrame.drawBorder(client, Point{0, 0}, game.borderPicture, client.width(), client.height());
}

// Clears firstPaint, so a caller that picks its fade by that flag must read it beforehand.
void fadeDialogPicture(Game& game, DialogView& view, bool& firstPaint, DialogFade fade) {
    const int w = view.area.width(), h = view.area.height();
    if (firstPaint) {
        firstPaint = false;
        view.client.blit(0, 0, w, h, game.backBuffer, view.area.left, view.area.top);
    }
    view.visible = true;
    Platform& p = game.platform;
    Surface& window = p.windowSurface();
    colourFade(view.client, game.backBuffer, FadeRequest{0, 0, w, h, fade.steps, fade.bigSteps, 0, false, false}, [&] {
        window.blit(view.area.left, view.area.top, w, h, view.client, 0, 0);
        p.presentFadeStep();
    });
}

void drawTitle(Surface& target, const Font* font, int x, int y, const std::string& text) {
    if (!font || text.empty()) return;
    // The black goes first so that the yellow covers it where they overlap.
    font->draw(target, x + 1, y + 1, text, Colour{});
    font->draw(target, x, y, text, TitleColour);
}

}  // namespace blixes
