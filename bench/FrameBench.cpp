// A frame's worth of drawing, against SDL's fastest colour-key blit and the memcpy floor.
// Prints the ratios the drawing budgets are stated in.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "characters/Movement.h"
#include "drawing/ColourFade.h"
#include "drawing/SpriteStrip.h"
#include "game/GameWindow.h"
#include "game/PlayStep.h"
#include "game/StageLoader.h"
#include "game/WorldContexts.h"
#include "platform/Surface.h"
#include "platform/headless/HeadlessPlatform.h"

#include <filesystem>
#include <memory>

namespace {

using namespace blixes;

// A character-sized sprite: a body with a hole and ragged edges, about 60 % of its box opaque.
Picture spritePicture(int w, int h, int seed) {
    Picture p;
    PictureFrame f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Both distances are scaled to the box, so r is 0 at the centre and 1 where the
            // inscribed ellipse meets the box edges.
            double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            double r = dx * dx + dy * dy;
            bool ragged = ((x * 7 + y * 13 + seed) % 11) == 0;
            // The ring 0.05 to 0.95 keeps the body and leaves the hole and corners out. With w 50,
            // h 100 and seed 0, point (25, 50) has r 0 and falls in the hole. Point (25, 10) has r
            // 0.64 and 305 % 11 is 8, so it stays, while seed 3 makes that sum 308, a multiple of
            // 11, and drops it.
            if (r < 0.95 && r > 0.05 && !ragged)
                f.points.push_back(PicturePoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                                static_cast<std::uint32_t>(0x203040 + x * 3 + y * 256)});
        }
    p.frames.push_back(f);
    return p;
}

// Takes every second column in one colour, so no two points are horizontal neighbours: a 60 by 60
// picture has 1800 points, each standing alone in its row.
Picture backdropPicture(int w, int h) {
    Picture p;
    PictureFrame f;
    for (int y = 0; y < h; y += 1)
        for (int x = 0; x < w; x += 2)
            f.points.push_back(PicturePoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0x00a0c0u});
    p.frames.push_back(f);
    return p;
}

struct Scene {
    Surface stage{3000, 2000, Colour::rgb(90, 120, 60)};
    Surface backBuffer{800, 600};
    Surface window{800, 600};
    std::vector<BackdropStrip> backdrops;
    std::vector<SpriteStrip> sprites;
    std::vector<Picture> spritePictures;
    Scene() {
        for (int y = 0; y < stage.height(); ++y)
            for (int x = 0; x < stage.width(); x += 37) stage.setPixel(x, y, Colour::rgb(x & 255, y & 255, 7));
        Picture backdrop = backdropPicture(60, 60);
        // The strips are built against the finished stage, so its pixels have to be set before
        // this loop.
        for (int i = 0; i < 50; ++i) backdrops.emplace_back(backdrop, 10 + i * 5, 10 + (i % 7) * 6, stage);
        for (int i = 0; i < 10; ++i) {
            // The index as seed moves the gaps, so the ten pictures differ. They are kept because
            // sdlColourKeySprites copies the same points into its surfaces.
            spritePictures.push_back(spritePicture(50, 100, i));
            sprites.emplace_back(spritePictures.back());
        }
    }
    void drawSprites() {
        // Positions run from x 40 to 688 and y 150 to 330, so 50 by 100 sprites stay whole inside
        // the 800 by 500 view. The SDL benchmark repeats this formula; change both together or the
        // ratio compares different work.
        for (int i = 0; i < 10; ++i) sprites[static_cast<std::size_t>(i)].draw(backBuffer, 0, 40 + i * 72, 150 + (i % 3) * 90);
    }
    void drawFrame(int cameraX) {
        // Back to front: the stage view overwrites the last frame, then come backdrops, sprites
        // and the copy to the window. The first and last steps each move 800 by 500 pixels, which
        // is why memcpyTwoViews is the floor for this frame.
        backBuffer.blit(0, 0, 800, 500, stage, cameraX, 300);
        for (int i = 0; i < 50; ++i)
            backdrops[static_cast<std::size_t>(i)].draw(backBuffer, 0, 20 + (i % 10) * 76, 30 + (i / 10) * 90);
        drawSprites();
        window.blit(0, 0, 800, 500, backBuffer, 0, 0);
    }
};

Scene& scene() {
    // Constructed on the first call and then shared by the drawing benchmarks, so pixels left by
    // one run are still there in the next.
    static Scene s;
    return s;
}

void ourFrame(benchmark::State& state) {
    int camera = 0;
    for (auto _ : state) {
        scene().drawFrame(camera);
        // The camera wraps from 1990 to 0, and 1990 + 800 is 2790, so the view never runs past the
        // 3000-pixel stage.
        camera = (camera + 10) % 2000;
        benchmark::DoNotOptimize(scene().window.pixels().data());
    }
}
// The repetition count becomes part of the reported name, and main looks up "/repeats:5_median".
// Another count here needs the same change there, or the ratio turns into NAN.
BENCHMARK(ourFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void ourMaskedSprites(benchmark::State& state) {
    for (auto _ : state) {
        scene().drawSprites();
        benchmark::DoNotOptimize(scene().backBuffer.pixels().data());
    }
}
BENCHMARK(ourMaskedSprites)->Repetitions(5)->ReportAggregatesOnly(true);

void sdlColourKeySprites(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
    std::vector<SDL_Surface*> sprites;
    for (const Picture& p : scene().spritePictures) {
        // Five pixels wider and taller than the 50 by 100 picture; the extra border keeps the key
        // colour and is skipped by the blit.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 55, 105, 32, SDL_PIXELFORMAT_RGB888);
        const Uint32 key = SDL_MapRGB(s->format, 255, 0, 255);
        SDL_FillRect(s, nullptr, key);
        // The pitch is in bytes, so it is divided by 4 to index 32-bit pixels. These direct writes
        // come before RLE is turned on, because an RLE-encoded surface must be locked before its
        // pixels are touched.
        for (const PicturePoint& pt : p.frames[0].points)
            static_cast<Uint32*>(s->pixels)[pt.y * (s->pitch / 4) + pt.x] = Colour{pt.colour}.pixel();
        SDL_SetColorKey(s, SDL_TRUE, key);
        SDL_SetSurfaceRLE(s, 1);
        sprites.push_back(s);
    }
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            // Built anew for every blit, since SDL_BlitSurface writes the clipped rectangle back
            // into it.
            SDL_Rect at{40 + i * 72, 150 + (i % 3) * 90, 55, 105};
            SDL_BlitSurface(sprites[static_cast<std::size_t>(i)], nullptr, target, &at);
        }
        benchmark::DoNotOptimize(target->pixels);
    }
    for (SDL_Surface* s : sprites) SDL_FreeSurface(s);
    SDL_FreeSurface(target);
}
BENCHMARK(sdlColourKeySprites)->Repetitions(5)->ReportAggregatesOnly(true);

void memcpyTwoViews(benchmark::State& state) {
    // Copying a to b and b to c mirrors the path from stage to back buffer to window, 400000
    // pixels each time.
    std::vector<Pixel> a(800 * 500), b(800 * 500), c(800 * 500);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(Pixel));
        std::memcpy(c.data(), b.data(), b.size() * sizeof(Pixel));
        benchmark::DoNotOptimize(c.data());
    }
}
BENCHMARK(memcpyTwoViews)->Repetitions(5)->ReportAggregatesOnly(true);

void fadeStep(benchmark::State& state) {
    Surface window(800, 600, Colour::rgb(120, 80, 40));
    Surface backBuffer(800, 600, Colour::rgb(200, 150, 100));
    window.setHalftone(true);
    // Every step of a fade has an adjustment of its own.
    int gamma = 10000;
    for (auto _ : state) {
        // Runs from 11200 to 64000 in steps of 1200 and starts over, giving 45 values.
        // Neighbouring iterations never share an adjustment, so work done for the previous one
        // cannot be reused.
        gamma = gamma >= 64000 ? 11200 : gamma + 1200;
        window.setColourAdjustment(ColourAdjustment{gamma, gamma, gamma, 0});
        window.stretchFrom(window.bounds(), backBuffer, backBuffer.bounds());
        benchmark::DoNotOptimize(window.pixels().data());
    }
}
BENCHMARK(fadeStep)->Repetitions(5)->ReportAggregatesOnly(true);

void memcpyScreen(benchmark::State& state) {
    std::vector<Pixel> a(800 * 600), b(800 * 600);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(Pixel));
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(memcpyScreen)->Repetitions(5)->ReportAggregatesOnly(true);

// The demo game, started headless up to Stage 1 with the Characters' appearance over.
struct DemoGame {
    // Declared before game, which is built on it: members are destroyed in reverse order, so the
    // platform outlives the game.
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<Game> game;
    DemoGame() {
        // Changes the directory of the whole process, so relative paths in later benchmarks
        // resolve here too.
        std::filesystem::current_path(BLIXES_BUILD_DIR);
        HeadlessOptions options;
        options.tickLimit = 40;
        platform = std::make_unique<HeadlessPlatform>(options);
        game = std::make_unique<Game>(*platform);
        game->startStage = 1;
        // Runs inside the constructor, so the tick limit and start stage have to be set before it,
        // and demoGame() hands out the game once this returns.
        runGame(*game);
        // The notes would stop the walk to be read; they have been read.
        for (Prop& p : game->stage->props) p.read = true;
    }
};

DemoGame& demoGame() {
    // One game serves playTick and loadStageOne, and its state carries over from one repetition to
    // the next.
    static DemoGame d;
    return d;
}

// A whole play tick of the demo Stage 1 with the three Characters walking to and fro: the world's step and the
// frame drawn into the BackBuffer and the window.
void playTick(benchmark::State& state) {
    Game& game = *demoGame().game;
    int tick = 0;
    for (auto _ : state) {
        MovementContext movement = movementContextOf(game);
        // Ticks 0 to 59 walk right, 60 to 119 left, and 120 turns right again. The count restarts
        // with each run, although the Characters stay where the last run left them.
        const bool right = (tick / 60) % 2 == 0;
        for (int i = 0; i < 3; ++i) (right ? walkRight : walkLeft)(movement, i);
        worldStep(game);
        ++tick;
        benchmark::DoNotOptimize(game.platform.windowSurface().pixels().data());
    }
}
BENCHMARK(playTick)->Repetitions(5)->ReportAggregatesOnly(true);

void loadStageOne(benchmark::State& state) {
    Game& game = *demoGame().game;
    for (auto _ : state) benchmark::DoNotOptimize(loadStage(game, 1));
}
BENCHMARK(loadStageOne)->Unit(benchmark::kMillisecond)->Iterations(5);

// Keeps every run's time per iteration to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        // Times are per iteration in the run's own unit, so two entries can be divided only if
        // their benchmarks use the same unit. A repeated name overwrites the earlier time.
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.times;
    // Every measure is taken five times and compared by its median, so that one disturbed run does not decide a
    // budget.
    auto ratio = [&](const char* a, const char* b) { return t.count(a) && t.count(b) && t[b] > 0 ? t[a] / t[b] : NAN; };
    double masked = ratio("ourMaskedSprites/repeats:5_median", "sdlColourKeySprites/repeats:5_median");
    double frame = ratio("ourFrame/repeats:5_median", "memcpyTwoViews/repeats:5_median");
    double fade = ratio("fadeStep/repeats:5_median", "memcpyScreen/repeats:5_median");
    double play = ratio("playTick/repeats:5_median", "memcpyTwoViews/repeats:5_median");
    // The budgets in these texts are typed separately from the limits tested below, so a changed
    // budget has to be changed in both places.
    std::printf("\nmasked sprites / SDL RLE colour-key blit: %.2f (budget <= 1)\n", masked);
    std::printf("whole frame / two 800x500 memcpy:         %.2f (budget <= 3)\n", frame);
    std::printf("fade step / one 800x600 memcpy:           %.2f (budget <= 10)\n", fade);
    std::printf("play tick of Stage 1 / two 800x500 memcpy: %.2f (budget <= 4)\n", play);
    if (t.count("loadStageOne")) std::printf("loading Stage 1: %.1f ms\n", t["loadStageOne"]);
    // A comparison with NAN is false, so a run that filters out one of the measured benchmarks
    // counts as a missed budget and exits with 1.
    bool ok = masked <= 1.0 && frame <= 3.0 && fade <= 10.0 && play <= 4.0;
    std::printf("%s\n", ok ? "all budgets held" : "a budget was missed");
    return ok ? 0 : 1;
}
