// The demo videos build-res writes for the players: well-formed AVI files whose headers, chunks
// and index agree, with moving pictures and a sound track, the same bytes on every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "resources/Videos.h"
#include "resources/characters/LittleBlix.h"
#include "resources/characters/MrBlix.h"
#include "resources/characters/Zureva.h"

namespace blixes {
namespace {

using Bytes = std::vector<unsigned char>;

// Puts four bytes together with the lowest first, as RIFF stores its numbers: 40 01 00 00 reads as
// 0x140, or 320. The range is tested by hand because operator[] does not test it. The top byte is
// cast before its shift, since as a promoted int a value of 0x80 or more would run into the sign
// bit.
std::uint32_t u32(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size()) throw std::out_of_range("read past the end at " + std::to_string(at));
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
// Needs no test of its own, as at() throws the same out_of_range that u32 and tag throw.
std::uint16_t u16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
std::string tag(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size()) throw std::out_of_range("tag past the end at " + std::to_string(at));
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
}

// The data offset counts from the start of the whole file, not of the enclosing list, so nested
// lists can be walked in the same bytes. The size leaves out the 8-byte header and any pad byte.
struct Chunk {
    std::string id;
    std::size_t data;  // where its data starts
    std::uint32_t size;
};

// The chunks between begin and end, each checked to fit.
std::vector<Chunk> chunks(const Bytes& b, std::size_t begin, std::size_t end) {
    std::vector<Chunk> out;
    std::size_t at = begin;
    while (at < end) {
        Chunk c{tag(b, at), at + 8, u32(b, at + 4)};
        // This also catches a header cut short by the end of the list, because its data would then
        // start past the end.
        if (c.data + c.size > end) throw std::out_of_range(c.id + " chunk runs past its list");
        out.push_back(c);
        // A chunk of odd size is followed by one pad byte that its size does not count: 5 bytes of
        // data at 20 put the next chunk at 26, not 25.
        at = c.data + c.size + (c.size & 1);
    }
    // Reached when an odd last chunk has no room for its pad byte inside the list.
    if (at != end) throw std::out_of_range("chunks overrun their list");
    return out;
}

// Gives the first match and throws when there is none, so a caller never has a null to test. The
// reference points into the list passed in, which must therefore outlive it; that is why the tests
// keep each result of chunks in a variable. A listType needs b as well, since the type is read
// from the first four data bytes.
const Chunk& only(const std::vector<Chunk>& list, const std::string& id, const std::string& listType = "",
                  const Bytes* b = nullptr) {
    for (const Chunk& c : list)
        if (c.id == id && (listType.empty() || tag(*b, c.data) == listType)) return c;
    throw std::out_of_range("no " + id + " " + listType);
}

struct Expected {
    const char* name;
    Bytes (*make)();
    std::uint32_t frames;
    std::uint32_t samples;
};

TEST(DemoVideos, AreWellFormedAviFiles) {
    // At 12 frames a second, 72 frames last 6 seconds and 48 last 4, which gives the sample counts
    // at 22050 a second.
    const Expected cases[] = {{"intro", introVideo, 72, 6 * 22050}, {"logo", logoVideo, 48, 4 * 22050}};
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.name);
        const Bytes b = e.make();
        EXPECT_LT(b.size(), 20u * 1024 * 1024);
        ASSERT_EQ(tag(b, 0), "RIFF");
        // The RIFF size counts what follows its own tag and size field, hence the 8 bytes less.
        ASSERT_EQ(u32(b, 4), b.size() - 8);
        ASSERT_EQ(tag(b, 8), "AVI ");
        auto top = chunks(b, 12, b.size());
        const Chunk& hdrl = only(top, "LIST", "hdrl", &b);
        const Chunk& movi = only(top, "LIST", "movi", &b);
        const Chunk& idx1 = only(top, "idx1");

        // A list's data opens with its four-letter type, so its chunks begin 4 bytes in.
        auto headers = chunks(b, hdrl.data + 4, hdrl.data + hdrl.size);
        const Chunk& avih = only(headers, "avih");
        // Integer division: 83333.
        EXPECT_EQ(u32(b, avih.data), 1000000u / 12);  // microseconds a frame
        EXPECT_EQ(u32(b, avih.data + 12) & 0x10, 0x10u) << "has an index";
        EXPECT_EQ(u32(b, avih.data + 16), e.frames);
        EXPECT_EQ(u32(b, avih.data + 24), 2u) << "streams";
        EXPECT_EQ(u32(b, avih.data + 32), 320u);
        EXPECT_EQ(u32(b, avih.data + 36), 240u);

        // The order matters below: stream 0 is taken as the video and stream 1 as the sound,
        // matching the 00 and 01 that open the chunk names in the movie data.
        std::vector<Chunk> streams;
        for (const Chunk& c : headers)
            if (c.id == "LIST" && tag(b, c.data) == "strl") streams.push_back(c);
        ASSERT_EQ(streams.size(), 2u);
        auto video = chunks(b, streams[0].data + 4, streams[0].data + streams[0].size);
        const Chunk& vh = only(video, "strh");
        EXPECT_EQ(tag(b, vh.data), "vids");
        // The header keeps the rate and its scale apart, and only their quotient counts: 12 over 1
        // and 24 over 2 both pass.
        EXPECT_EQ(u32(b, vh.data + 24) / static_cast<double>(u32(b, vh.data + 20)), 12.0) << "frames a second";
        EXPECT_EQ(u32(b, vh.data + 32), e.frames);
        const Chunk& vf = only(video, "strf");
        EXPECT_EQ(u16(b, vf.data + 14), 24) << "bits a pixel";
        EXPECT_EQ(u32(b, vf.data + 16), 0u) << "uncompressed";
        auto sound = chunks(b, streams[1].data + 4, streams[1].data + streams[1].size);
        const Chunk& sh = only(sound, "strh");
        EXPECT_EQ(tag(b, sh.data), "auds");
        EXPECT_EQ(u32(b, sh.data + 32), e.samples);
        const Chunk& sf = only(sound, "strf");
        EXPECT_EQ(u16(b, sf.data), 1) << "PCM";
        EXPECT_EQ(u16(b, sf.data + 2), 1) << "mono";
        EXPECT_EQ(u32(b, sf.data + 4), 22050u);
        EXPECT_EQ(u16(b, sf.data + 14), 16);

        // The movie data: one frame and its sound after another.
        auto data = chunks(b, movi.data + 4, movi.data + movi.size);
        std::map<std::string, std::size_t> count, bytes;
        for (const Chunk& c : data) {
            ++count[c.id];
            bytes[c.id] += c.size;
        }
        EXPECT_EQ(count["00db"], e.frames);
        // A frame is 320 x 240 x 3 = 230400 bytes. Its rows of 960 bytes are already a multiple of
        // 4, so they carry no padding.
        EXPECT_EQ(bytes["00db"], e.frames * 320u * 240 * 3);
        EXPECT_EQ(bytes["01wb"], e.samples * 2u);
        // Rules out a chunk of any third kind in the movie data.
        EXPECT_EQ(count.size(), 2u);

        // Every index entry names a chunk where it says, with its size, in order.
        ASSERT_EQ(idx1.size, data.size() * 16);
        for (std::size_t i = 0; i < data.size(); ++i) {
            std::size_t entry = idx1.data + i * 16;
            // Index offsets count from the list's type word, not from the start of the file. The
            // first chunk thus has offset 4, and its data lies 8 bytes after the place named.
            std::size_t at = movi.data + u32(b, entry + 8);
            ASSERT_EQ(tag(b, entry), data[i].id) << "entry " << i;
            ASSERT_EQ(at + 8, data[i].data) << "entry " << i;
            ASSERT_EQ(u32(b, entry + 12), data[i].size) << "entry " << i;
        }

        // Pictures that move, and a sound track that is heard.
        const Chunk& first = data[0];
        // Relies on picture and sound chunks taking turns: of the intro's 144 chunks, number 72 is
        // frame 36.
        const Chunk& middle = data[e.frames];  // the frame half-way, counting its sound chunks
        std::size_t differing = 0;
        // Counts bytes, not pixels; a twentieth of a frame is 11520 of them.
        for (std::size_t i = 0; i < first.size; ++i)
            differing += b[first.data + i] != b[middle.data + i];
        EXPECT_GT(differing, first.size / 20) << "the middle frame differs from the first";
        // Samples are signed, so u16's result is cast back before abs; without that, a faint -1
        // would count as 65535.
        int loudest = 0;
        for (const Chunk& c : data)
            if (c.id == "01wb")
                for (std::size_t i = 0; i + 1 < c.size; i += 2)
                    loudest = std::max(loudest, std::abs(static_cast<std::int16_t>(u16(b, c.data + i))));
        EXPECT_GT(loudest, 3000);
    }
}

// Frame k of a video as 0xRRGGBB pixels, top row first.
std::vector<std::uint32_t> videoFrame(const Bytes& b, std::size_t k) {
    auto top = chunks(b, 12, b.size());
    const Chunk& movi = only(top, "LIST", "movi", &b);
    // Picture chunks are gathered on their own so that k counts frames and not the sound between
    // them.
    std::vector<Chunk> frames;
    for (const Chunk& c : chunks(b, movi.data + 4, movi.data + movi.size))
        if (c.id == "00db") frames.push_back(c);
    const Chunk& f = frames.at(k);
    std::vector<std::uint32_t> pixels(320 * 240);
    for (std::size_t y = 0; y < 240; ++y)
        for (std::size_t x = 0; x < 320; ++x) {
            // Rows are stored bottom first, so y = 0 is read from stored row 239. Each pixel holds
            // blue, green, red.
            const std::size_t at = f.data + ((239 - y) * 320 + x) * 3;
            pixels[y * 320 + x] = b[at + 2] << 16 | b[at + 1] << 8 | b[at];
        }
    return pixels;
}

// The most frequent colour of a Character's first walking frame in its SpriteSheet, leaving out the dark outline
// and the pale rim round it: its body's colour.
std::uint32_t bodyColourOf(const art::Sheet& sheet) {
    std::map<std::uint32_t, int> counts;
    for (const PicturePoint& p : sheet.at(3).picture.frames.at(0).points) {
        // Picture points keep red in the lowest byte, so red and blue change places here: 0x112233
        // becomes 0x332211, the order videoFrame gives.
        const std::uint32_t rgb = (p.colour & 0xff) << 16 | (p.colour & 0xff00) | (p.colour >> 16 & 0xff);
        const int r = rgb >> 16, g = rgb >> 8 & 0xff, bl = rgb & 0xff;
        // Keeps channel sums from 193 to 599, which drops the outline below and the rim above.
        if (r + g + bl > 3 * 64 && r + g + bl < 3 * 200) ++counts[rgb];
    }
    // On a tie the lowest colour value wins, because the map is sorted and max_element keeps the
    // first.
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// Compares channel by channel, with a difference of 16 still allowed: 0x40 matches 0x50 but not
// 0x51.
bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > 16) return false;
    return true;
}

// The videos show the cast of the game: each Character drawn by the same drawing its SpriteSheet is rendered from,
// so that its body has the sheet's colour where the video puts it.
TEST(DemoVideos, ShowTheCharactersAsTheirSpriteSheetsDo) {
    struct Member {
        const art::CharacterArt* art;
        std::uint32_t body;
    };
    const Member cast[] = {{&art::littleBlixArt(), bodyColourOf(art::littleBlixSheet())},
                           {&art::mrBlixArt(), bodyColourOf(art::mrBlixSheet())},
                           {&art::zurevaArt(), bodyColourOf(art::zurevaSheet())}};
    // Bodies of one colour would let one Character's pixels pass for another's.
    EXPECT_NE(cast[0].body, cast[1].body);
    EXPECT_NE(cast[1].body, cast[2].body);
    struct Video {
        const char* name;
        Bytes (*make)();
        std::vector<VideoActor> (*castAt)(double);
        std::size_t frame;  // one where all three stand in view
    };
    for (const Video& v : {Video{"intro", introVideo, introCast, 50}, Video{"logo", logoVideo, logoCast, 36}}) {
        SCOPED_TRACE(v.name);
        const auto pixels = videoFrame(v.make(), v.frame);
        // The cast is asked for by time in seconds, so the frame number is divided by the frame
        // rate: 36 gives 3.0.
        const auto actors = v.castAt(v.frame / 12.0);
        ASSERT_EQ(actors.size(), 3u);
        for (const Member& m : cast) {
            // A Character is recognised by the address of its drawing, so the video must use the
            // very object the accessor returns.
            const auto actor = std::find_if(actors.begin(), actors.end(), [&](auto& a) { return a.art == m.art; });
            ASSERT_NE(actor, actors.end()) << "every Character plays in it";
            const art::CellSize cell = m.art->cell();
            int matching = 0;
            // Searches one cell, standing on groundY and centred on x. The bounds test leaves out
            // whatever part of it lies beyond the picture.
            for (int y = static_cast<int>(actor->groundY) - cell.height; y < actor->groundY; ++y)
                for (int x = static_cast<int>(actor->x) - cell.width / 2; x < actor->x + cell.width / 2; ++x)
                    if (x >= 0 && x < 320 && y >= 0 && y < 240)
                        matching += near(pixels[static_cast<std::size_t>(y) * 320 + x], m.body);
            EXPECT_GT(matching, 40) << "the body's colour where the video puts the Character " << std::hex << m.body;
        }
    }
}

TEST(DemoVideos, AreTheSameBytesEveryTime) {
    // Makes the video twice in one process and compares every byte, so anything taken from the
    // clock or from state left by the first call would show.
    EXPECT_TRUE(logoVideo() == logoVideo());
}

}  // namespace
}  // namespace blixes
