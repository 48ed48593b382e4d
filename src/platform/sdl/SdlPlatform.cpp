#include "platform/sdl/SdlPlatform.h"

#include <SDL_mixer.h>

#include <ctime>
#include <stdexcept>

#include "platform/CodePage.h"
#include "platform/Process.h"
#include "platform/VirtualKeys.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/SdlSoundClip.h"

namespace blixes {
namespace {

// How long the window system may take to give the game's window the focus back after a child program, and how
// often it is asked meanwhile.
constexpr std::int64_t FocusReturnMs = 2000;
constexpr Uint32 FocusPollMs = 10;

int keepUnlessFocusChange(void* /*unused*/, SDL_Event* event) {
    return !(event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                                event->window.event == SDL_WINDOWEVENT_FOCUS_LOST));
}

}  // namespace

SdlPlatform::SdlPlatform() {
    // A full-screen window that loses the focus, as when a child program opens, must not be
    // minimized by SDL.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    // Without a sound device the game runs silently.
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    if (audio_) Mix_AllocateChannels(32);
    // The reverse key map is built once here, so that keyDown need not search all scancodes at
    // each call.
    for (int key = 0; key < 256; ++key) scancodes_[static_cast<std::size_t>(key)] = scancodesOfVirtualKey(key);
}

SdlPlatform::~SdlPlatform() {
    // Resources go in reverse order of dependence: the texture belongs to the renderer, the
    // renderer to the window, and SDL itself ends last.
    if (audio_) Mix_CloseAudio();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlPlatform::openWindow(const std::string& title, int width, int height) {
    // The game's texts are in its code page; the window system takes UTF-8.
    window_ = SDL_CreateWindow(toUtf8(title, textCodePage()).c_str(), SDL_WINDOWPOS_UNDEFINED,
                               SDL_WINDOWPOS_UNDEFINED, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!window_) throw std::runtime_error(std::string("cannot create the window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    // The game's picture keeps its aspect on any screen, with black bars where it does not fill.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) throw std::runtime_error(std::string("cannot create the window's picture: ") + SDL_GetError());
    // A new window shows its class background until it is painted.
    surface_ = Surface(width, height, Colour::rgb(255, 255, 255));
    staging_.resize(static_cast<std::size_t>(width) * height);
}

void SdlPlatform::showMainWindow(ShowState state) {
    if (!window_) return;
    if (state == ShowState::Minimized) {
        visible_ = false;
        SDL_MinimizeWindow(window_);
        return;
    }
    visible_ = true;
    shown_ = true;
    SDL_ShowWindow(window_);
    SDL_RestoreWindow(window_);
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) fillDisplay();
    SDL_RaiseWindow(window_);
    invalidate();
    present();
    activateMainWindow();
}

void SdlPlatform::showCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlPlatform::sleep(int milliseconds) {
    if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

bool SdlPlatform::keyDown(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256) return false;
    // SDL refreshes its key state when events are pumped. The events stay in the queue, so
    // pumpInput still delivers them.
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    // One pressed key is enough: either Shift key counts as Shift.
    for (SDL_Scancode code : scancodes_[static_cast<std::size_t>(virtualKey)])
        if (code < count && state[code]) return true;
    return false;
}

void SdlPlatform::present() {
    if (!window_ || !visible_) return;
    const std::size_t n = staging_.size();
    const Pixel* src = surface_.pixels().data();
    if (presentDepth_ == 16) {
        // 16-bit colour: five bits of red and blue, six of green, widened again for the screen.
        for (std::size_t i = 0; i < n; ++i) {
            Pixel p = src[i];
            // The high bits are copied into the emptied low ones, so that white stays white: red
            // 0xff becomes 0xf8, then 0xf8 | 0x07 = 0xff. Red 0x87 becomes 0x80 | 0x04 = 0x84.
            Pixel r = (p >> 16) & 0xf8, g = (p >> 8) & 0xfc, b = p & 0xf8;
            staging_[i] = ((r | r >> 5) << 16) | ((g | g >> 6) << 8) | (b | b >> 5);
        }
        src = staging_.data();
    }
    SDL_UpdateTexture(texture_, nullptr, src, surface_.width() * static_cast<int>(sizeof(Pixel)));
    // The clear colour is also the colour of the bars beside the picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlPlatform::presentFadeStep() {
    present();
    // The pause sets the pace of a fade: ten steps take at least 300 ms.
    SDL_Delay(30);
}

DisplayMode SdlPlatform::currentDisplayMode() {
    SDL_DisplayMode desktop{};
    DisplayMode m;
    // Before the window exists, or when SDL cannot tell its display, the first display is asked.
    int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &desktop) == 0) {
        int bits = static_cast<int>(SDL_BITSPERPIXEL(desktop.format));
        // SDL counts the colour bits alone, so RGB888 reports 24 although a pixel takes 32 bits in
        // memory.
        m.bitsPerPel = bits == 24 ? 32 : bits;
        m.pelsWidth = desktop.w;
        m.pelsHeight = desktop.h;
        m.displayFrequency = desktop.refresh_rate;
    }
    m.fields = DisplayMode::BitsPerPelField | DisplayMode::PelsWidthField | DisplayMode::PelsHeightField |
               DisplayMode::DisplayFrequencyField;
    return m;
}

void SdlPlatform::changeDisplayMode(const DisplayMode* mode, int /*flags*/) {
    if (!window_) return;
    DisplayMode desktop = currentDisplayMode();
    if (!mode || (mode->pelsWidth == desktop.pelsWidth && mode->pelsHeight == desktop.pelsHeight)) {
        presentDepth_ = mode && (mode->fields & DisplayMode::BitsPerPelField) ? mode->bitsPerPel : 32;
        fillDisplay();
        present();
        return;
    }
    presentDepth_ = (mode->fields & DisplayMode::BitsPerPelField) ? mode->bitsPerPel : 32;
    // A real mode change where the display offers the mode; scaled desktop full-screen otherwise.
    int index = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, mode->pelsWidth, mode->pelsHeight, mode->displayFrequency, nullptr};
    SDL_DisplayMode closest{};
    if (SDL_GetClosestDisplayMode(index < 0 ? 0 : index, &wanted, &closest) && closest.w == mode->pelsWidth &&
        closest.h == mode->pelsHeight && SDL_SetWindowDisplayMode(window_, &closest) == 0 &&
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0) {
        present();
        return;
    }
    fillDisplay();
    present();
}

void SdlPlatform::fillDisplay() {
    // A window manager makes a full-screen window as large as the display; without one the window keeps the size
    // and place it has, so it is first moved and sized over the whole display itself.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
        int index = SDL_GetWindowDisplayIndex(window_);
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) == 0) {
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPlatform::messageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    // No kind flag at all: a box without an icon.
    Uint32 flags = 0;
    switch (icon) {
        case MessageIcon::None: break;
        case MessageIcon::Error: flags = SDL_MESSAGEBOX_ERROR; break;
        case MessageIcon::Warning: flags = SDL_MESSAGEBOX_WARNING; break;
        case MessageIcon::Information: flags = SDL_MESSAGEBOX_INFORMATION; break;
    }
    SDL_ShowCursor(SDL_ENABLE);
    // Its texts too are in the game's code page.
    SDL_ShowSimpleMessageBox(flags, toUtf8(caption, textCodePage()).c_str(), toUtf8(text, textCodePage()).c_str(),
                             nullptr);
}

bool SdlPlatform::runProgramAndWait(const std::string& program, const std::vector<std::string>& arguments) {
    bool started = spawnAndWait(program, arguments);
    if (window_ && shown_) takeFocusBack();
    // What happened on the screen meanwhile is painted over again.
    invalidate();
    return started;
}

void SdlPlatform::takeFocusBack() {
    // The child's window took the focus and is gone again; the window system's reports of that, queued while the
    // child ran, are taken in and dropped: a focus loss that is over must not minimise the game.
    SDL_PumpEvents();
    SDL_FilterEvents(keepUnlessFocusChange, nullptr);
    // As when a child program's window closes, the game's window is in front and active again.
    SDL_ShowWindow(window_);
    SDL_RestoreWindow(window_);
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) fillDisplay();
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
    // The focus changes reported until the window has the focus (or the window system has had its time) belong to
    // this hand-back too.
    const std::int64_t deadline = now() + FocusReturnMs;
    while (SDL_GetKeyboardFocus() != window_ && now() < deadline) {
        SDL_Delay(FocusPollMs);
        SDL_PumpEvents();
    }
    SDL_FilterEvents(keepUnlessFocusChange, nullptr);
    // The game's focus handling switches the display back and shows the window.
    activateMainWindow();
}

std::int64_t SdlPlatform::wallClockSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::unique_ptr<SoundClip> SdlPlatform::openSoundClip(const std::string& path) {
    return std::make_unique<SdlSoundClip>(path, audio_);
}

void SdlPlatform::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int key = virtualKeyFromScancode(event.key.keysym.scancode);
            bool down = event.type == SDL_KEYDOWN;
            // This is tested before the key is posted, so the F4 press does not also arrive as a
            // key message.
            if (down && event.key.keysym.scancode == SDL_SCANCODE_F4 && (event.key.keysym.mod & KMOD_ALT)) {
                closeRequested();  // Alt+F4 closes the window
                break;
            }
            if (key == 0) break;
            // Key data: repeat count 1; bit 30 the previous state, bit 31 set on release.
            std::int64_t data = down ? (event.key.repeat ? 0x40000001LL : 1LL) : 0xC0000001LL;
            postInput(Message{down ? MessageType::KeyDown : MessageType::KeyUp, key, data});
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: focusChanged(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focusChanged(false); break;
                case SDL_WINDOWEVENT_EXPOSED:
                // The surface still holds the whole picture, so showing it again is enough and
                // nothing is redrawn.
                case SDL_WINDOWEVENT_SIZE_CHANGED: present(); break;
                case SDL_WINDOWEVENT_CLOSE: closeRequested(); break;
                default: break;
            }
            break;
        default: break;
    }
}

void SdlPlatform::pumpInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

bool SdlPlatform::waitForInput(std::optional<std::int64_t> deadline) {
    if (!deadline) {
        // With a null pointer SDL waits but does not take the event out of the queue.
        SDL_WaitEvent(nullptr);
        return true;
    }
    // The deadline is on the clock of now(), in milliseconds; one that has passed skips the wait.
    std::int64_t wait = *deadline - now();
    if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    return true;
}

void SdlPlatform::afterDispatch(int /*window*/, const Message& message) {
    // What the message's handling drew becomes visible here. After Destroy there is no picture
    // left to show.
    if (message.type != MessageType::Destroy) present();
}

}  // namespace blixes

#include "platform/Backends.h"

namespace blixes {

std::unique_ptr<Platform> createSdlPlatform() { return std::make_unique<SdlPlatform>(); }

}  // namespace blixes
