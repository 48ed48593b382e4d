/*
 * Tries an SDL message box without a parent window, and prints "caption: text" when SDL reports a
 * failure.
 */
#include "platform/video/ErrorMessage.h"

#include <SDL.h>

#include <cstdio>

namespace blixes {

void showErrorMessage(const std::string& caption, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace blixes
