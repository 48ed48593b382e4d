// blixes-tool: the developers' and modders' command line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "inspect/Inspect.h"
#include "resources/BuildRes.h"
#include "data/Picture.h"
#include "platform/Files.h"
#include "thd/ThdSheet.h"
#include "png/PngFile.h"
#include "render/RenderStage.h"
#include "sim/Sim.h"

// Each subcommand binds its options to local variables, which CLI11 fills during the parse, so
// they have to be declared before it and outlive it. After the parse, the blocks below test which
// subcommand was given; each prints its errors to stderr under its own name and returns 0 or 1.
// The sim command has no test: it is what remains once the other four are ruled out.
int main(int argc, char** argv) {
    CLI::App app{"blixes-tool: build the demo data and run the game headless"};
    // Exactly one subcommand must be given. The code after the last block depends on this, because
    // it assumes sim without checking.
    app.require_subcommand(1);

    std::string source, out;
    auto* build = app.add_subcommand("build-res", "Build the res/ folder from the content sources");
    build->add_option("SRC", source, "the content folder")->required();
    build->add_option("OUT", out, "the res folder to write")->required();

    blixes::SimOptions sim;
    std::string res, input, shots, state;
    int stage = 0;
    auto* simCommand = app.add_subcommand("sim", "Run the game headless with scripted keys");
    simCommand->add_option("--res", res, "the res folder")->required();
    // The option's pointer is kept because the number alone cannot tell whether it was given:
    // stage starts at 0, and --stage 0 would look the same as no option.
    auto* stageOption = simCommand->add_option("--stage", stage, "start Stage N as its password would");
    auto* inputOption = simCommand->add_option("--input", input, "the key script");
    // ticks, seed and every are bound straight to the options struct, so its own defaults stand
    // when they are left out.
    simCommand->add_option("--ticks", sim.ticks, "stop after N GameTicks");
    simCommand->add_option("--seed", sim.seed, "what the wall clock reads at start-up");
    auto* shotsOption = simCommand->add_option("--shots", shots, "folder for the window's pictures");
    simCommand->add_option("--every", sim.every, "write the window every K ticks");
    auto* stateOption = simCommand->add_option("--state", state, "write the final state as JSON");

    std::string thdIn, thdOut;
    auto* thd = app.add_subcommand("thd", "Convert a .thd picture to a PNG sheet, or a PNG sheet back to .thd");
    thd->add_option("IN", thdIn, "a .thd picture or a .png sheet")->required();
    thd->add_option("OUT", thdOut, "the .png or .thd to write")->required();

    std::string inspectPath;
    bool withPoints = false;
    auto* inspect = app.add_subcommand("inspect", "Print a data file of the game as JSON");
    inspect->add_option("FILE", inspectPath, "the file")->required();
    inspect->add_flag("--points", withPoints, "list every point of the pictures");

    blixes::RenderStageOptions render;
    std::string renderRes, renderOut;
    auto* renderStage = app.add_subcommand("render-stage", "Draw a Stage with its objects into a PNG picture");
    renderStage->add_option("--res", renderRes, "the res folder")->required();
    // A number outside 0 to 99 is refused during the parse, before any file is opened.
    renderStage->add_option("--stage", render.stage, "the Stage's number")->required()->check(CLI::Range(0, 99));
    renderStage->add_option("OUT", renderOut, "the .png to write")->required();
    renderStage->add_flag("--grid", render.grid, "colour every TileGrid cell by its code");
    renderStage->add_flag("--indices", render.indices, "frame every object and write its list index");

    // On a bad command line, and for --help, this macro prints the message and returns from main,
    // so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    if (*renderStage) {
        try {
            render.res = renderRes;
            // writePng reports failure by returning false, whereas renderStage throws. Throwing
            // here sends both through the same handler.
            if (!blixes::writePng(renderOut, blixes::renderStage(render)))
                throw std::runtime_error("cannot write " + renderOut);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "render-stage: %s\n", e.what());
            return 1;
        }
    }

    if (*thd) {
        try {
            // The direction depends on the ending of IN alone, in lower case; OUT is not looked
            // at. A name ending in .PNG would therefore be read as a .thd picture.
            if (thdIn.ends_with(".png")) {
                if (!blixes::writeFileAtomically(thdOut, blixes::writeThd(blixes::readThdSheet(thdIn))))
                    throw std::runtime_error("cannot write " + thdOut);
            } else {
                auto picture = blixes::readThd(thdIn);
                // readThd returns its error as a value, so it is rethrown to share the handler
                // with the sheet functions.
                if (!picture) throw std::runtime_error(picture.error().detail);
                blixes::writeThdSheet(*picture, thdOut);
            }
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "thd: %s\n", e.what());
            return 1;
        }
    }
    if (*inspect) {
        try {
            // The JSON is complete before anything is printed, so a file that cannot be read
            // leaves stdout empty. Nested levels are indented by two spaces.
            std::printf("%s\n", blixes::inspectFile(inspectPath, withPoints).dump(2).c_str());
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "inspect: %s\n", e.what());
            return 1;
        }
    }

    if (*build) {
        try {
            // An exception is the one sign of failure used here; returning normally counts as
            // success.
            blixes::buildRes(source, out);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "build-res: %s\n", e.what());
            return 1;
        }
    }
    sim.res = res;
    // Each of these fields is set only if its option was given, so runSim can tell an absent
    // option from an empty or zero value. The exit code is whatever runSim returns.
    if (*stageOption) sim.stage = stage;
    if (*inputOption) sim.input = input;
    if (*shotsOption) sim.shots = shots;
    if (*stateOption) sim.state = state;
    return blixes::runSim(sim);
}
