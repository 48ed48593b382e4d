/*
 * Converts between the bytes of a background file and a BackgroundFile in memory. Reading goes
 * from the path through readFileBytes to parseBackgroundFile, which settles the size completely
 * before it takes a pixel, so the allocation and the loop work with checked numbers. Writing
 * produces the same layout, so a background that keeps the parser's size rules reads back equal.
 */
#include "data/BackgroundFile.h"

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/FileBytes.h"

namespace blixes {

namespace {

constexpr std::size_t HeaderSize = 8;
constexpr std::size_t PixelSize = 3;

}  // namespace

Result<BackgroundFile> parseBackgroundFile(std::span<const unsigned char> bytes, std::string_view fileName) {
    ByteReader in(bytes, std::string(fileName));
    std::int32_t width = in.readInt32("the width");
    std::int32_t height = in.readInt32("the height");
    if (in.ok() && (width <= 0 || height <= 0))
        in.fail(0, "the size is " + std::to_string(width) + " x " + std::to_string(height) +
                       ", but a background needs a width and a height of at least 1");
    // Multiplied in 64 bits because two 32-bit sides can pass the range of an int: 65536 x 65536
    // is 4294967296.
    std::int64_t pixelCount = std::int64_t{width} * height;
    if (in.ok() && pixelCount > MaxBackgroundPixels)
        in.fail(0, "the size is " + std::to_string(width) + " x " + std::to_string(height) + ", " +
                       std::to_string(pixelCount) + " pixels, more than the " + std::to_string(MaxBackgroundPixels) +
                       " allowed");
    // Both ways of disagreeing are refused: rows missing at the end, and bytes after the last row.
    if (in.ok()) {
        // The pixel limit has already been applied, so this stays at or below 201326600. A 2 x 2
        // picture needs 4 * 3 + 8 = 20 bytes.
        auto expected = static_cast<std::size_t>(pixelCount) * PixelSize + HeaderSize;
        if (expected != bytes.size())
            in.fail(0, "the size " + std::to_string(width) + " x " + std::to_string(height) + " needs a file of " +
                           std::to_string(expected) + " bytes, but the file has " + std::to_string(bytes.size()));
    }
    // The checks above are chained through ok(): after one fault the later ones are skipped, and
    // the first message is the one reported.
    if (!in.ok()) return corruptFileError(DataFileKind::Stage, fileName, in.error());

    BackgroundFile background{width, height, {}};
    auto rgb = in.readBytes(static_cast<std::size_t>(pixelCount) * PixelSize, "the pixels");
    background.pixels.resize(static_cast<std::size_t>(pixelCount));
    for (std::size_t i = 0; i < background.pixels.size(); ++i) {
        auto at = rgb.subspan(i * PixelSize, PixelSize);
        background.pixels[i] = (std::uint32_t{at[0]} << 16) | (std::uint32_t{at[1]} << 8) | at[2];
    }
    return background;
}

Result<BackgroundFile> readBackgroundFile(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, DataFileKind::Stage);
    if (!bytes) return bytes.error();
    return parseBackgroundFile(*bytes, path.generic_string());
}

// The header takes width and height as they stand and the loop writes every pixel there is, so
// pixels must hold width x height entries for the result to be read back.
std::vector<unsigned char> writeBackgroundFile(const BackgroundFile& background) {
    ByteWriter out;
    out.putInt32(background.width);
    out.putInt32(background.height);
    out.bytes().reserve(HeaderSize + background.pixels.size() * PixelSize);
    for (std::uint32_t pixel : background.pixels) {
        out.bytes().push_back(static_cast<unsigned char>((pixel >> 16) & 0xff));
        out.bytes().push_back(static_cast<unsigned char>((pixel >> 8) & 0xff));
        out.bytes().push_back(static_cast<unsigned char>(pixel & 0xff));
    }
    return out.take();
}

}  // namespace blixes
