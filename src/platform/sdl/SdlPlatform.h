#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/LoopPlatform.h"

namespace blixes {

// The real machine: an SDL window that shows the window surface scaled to the screen,
// the keyboard, display modes, message boxes, child programs and SDL_mixer sound.
class SdlPlatform final : public LoopPlatform {
public:
    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void showMainWindow(ShowState state) override;
    void showCursor(bool visible) override;
    void sleep(int milliseconds) override;
    bool keyDown(int virtualKey) override;
    Surface& windowSurface() override { return surface_; }
    void present() override;
    void presentFadeStep() override;
    DisplayMode currentDisplayMode() override;
    void changeDisplayMode(const DisplayMode* mode, int flags) override;
    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    bool runProgramAndWait(const std::string& program, const std::vector<std::string>& arguments) override;
    std::int64_t wallClockSeconds() override;
    std::int64_t milliseconds() override { return now(); }
    std::unique_ptr<SoundClip> openSoundClip(const std::string& path) override;

protected:
    std::int64_t now() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
    void pumpInput() override;
    bool waitForInput(std::optional<std::int64_t> deadline) override;
    void afterDispatch(int window, const Message& message) override;
    void openWindow(const std::string& title, int width, int height) override;

private:
    void handle(const SDL_Event& event);
    // Full screen at the desktop's own mode, the window covering the whole display.
    void fillDisplay();
    // After a child program: the game's window in front with the focus, the child's focus changes forgotten.
    void takeFocusBack();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Surface surface_;
    std::vector<Pixel> staging_;
    int presentDepth_ = 32;
    bool visible_ = false;
    bool shown_ = false;  // the window has been shown once: child programs give it the focus back
    bool audio_ = false;
    std::array<std::vector<SDL_Scancode>, 256> scancodes_;
};

}  // namespace blixes
