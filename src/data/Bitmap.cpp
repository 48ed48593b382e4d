/*
 * Turns Windows bitmap files into Bitmaps of 0x00RRGGBB pixels, top row first, and back again.
 * parseBmp checks the file header, then hands its ByteReader to readLayout, which boils the
 * information header down to a Layout; the colour table and the pixel rows are read by that Layout
 * alone. The reader is shared, so a fault noted in either function becomes the text of the
 * refusal. Writing knows one kind only: 24 bits, uncompressed, bottom row first.
 */
#include "data/Bitmap.h"

#include <array>
#include <bit>
#include <optional>

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/FileBytes.h"
#include "data/PictureLimits.h"

namespace blixes {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t MinHeaderSize = 16;  // the smallest later header that still holds the bit count
constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionBitFields = 3;

// One channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Splits a mask into the place of its lowest bit and its length: 0x03e0 gives shift 5 and bits
    // 5. The count equals the length only for one unbroken run of bits, which masksAreSane demands
    // of masks from a file. A zero mask leaves early because countr_zero would give 32, and
    // shifting a 32-bit value that far is undefined.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        bits = std::popcount(m >> shift);
    }
    std::uint32_t of(std::uint32_t pixel) const {
        if (bits == 0) return 0;
        std::uint32_t v = (pixel & mask) >> shift;
        // A wide channel keeps its upper eight bits: 1023 of 10 bits becomes 1023 >> 2 = 255.
        if (bits >= 8) return v >> (bits - 8);
        // Full scale of a narrow channel stays full scale: 31 of 5 bits is 255.
        std::uint32_t top = (1u << bits) - 1;
        // Adding half of top rounds to the nearest value: 16 of 5 bits is (4080 + 15) / 31 = 132,
        // where plain division would give 131.
        return (v * 255 + top / 2) / top;
    }
};

// What parseBmp needs to find and decode the pixels. Once readLayout has returned it, both sides
// are at least 1, the row direction is in topDown alone, and paletteCount is 0 above 8 bits per
// pixel.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = CompressionRgb;
    std::size_t paletteAt = 0;
    std::size_t paletteEntrySize = 4;
    std::size_t paletteCount = 0;
    std::array<std::uint32_t, 3> masks{};  // red, green, blue
};

bool masksAreSane(const std::array<std::uint32_t, 3>& masks) {
    for (std::uint32_t m : masks) {
        if (m == 0) continue;
        // A channel is one run of set bits.
        std::uint32_t shifted = m >> std::countr_zero(m);
        // Moved down to bit 0, a single run is one less than a power of two, so adding 1 shares no
        // bit with it: 0111 and 1000 give 0, but 0101 and 0110 give 0100. A full 32-bit mask wraps
        // to 0 and passes.
        if ((shifted & (shifted + 1)) != 0) return false;
    }
    return true;
}

// Each nullopt leaves a fault in the reader, which parseBmp relies on when it builds the refusal.
std::optional<Layout> readLayout(ByteReader& in) {
    Layout layout;
    in.seek(FileHeaderSize, "the information header");
    std::uint32_t headerSize = in.readUint32("the information header's size");
    if (!in.ok()) return std::nullopt;
    // The 12-byte header has unsigned 16-bit sides and three-byte colour entries. It holds neither
    // a compression nor a colour count, so those keep the defaults of Layout.
    if (headerSize == CoreHeaderSize) {
        layout.width = in.readUint16("the width");
        layout.height = in.readUint16("the height");
        in.readUint16("the plane count");
        layout.bitCount = in.readUint16("the bit count");
        layout.paletteEntrySize = 3;
    } else {
        if (headerSize < MinHeaderSize) {
            in.fail(FileHeaderSize, "the information header's size is " + std::to_string(headerSize) +
                                        ", neither 12 nor at least 16");
            return std::nullopt;
        }
        // The size field at offset 14 has been read, so the file has at least 18 bytes and the
        // subtraction cannot wrap.
        if (headerSize > in.size() - FileHeaderSize) {
            in.fail(FileHeaderSize, "the information header's size is " + std::to_string(headerSize) +
                                        ", but the file ends " + std::to_string(in.size() - FileHeaderSize) +
                                        " bytes after its start");
            return std::nullopt;
        }
        layout.width = in.readInt32("the width");
        std::int64_t height = in.readInt32("the height");
        layout.topDown = height < 0;
        // A negative height marks rows stored from the top down. It is negated in 64 bits, where
        // even -2147483648 has a positive counterpart.
        layout.height = height < 0 ? -height : height;
        in.readUint16("the plane count");
        layout.bitCount = in.readUint16("the bit count");
        // A field counts only if the header is long enough to contain it: the compression ends at
        // byte 20, the colours used at byte 36. A shorter header means uncompressed and a full
        // colour table.
        if (headerSize >= 20) layout.compression = in.readUint32("the compression");
        if (headerSize >= 36) {
            in.seek(FileHeaderSize + 32, "the colours used");
            layout.paletteCount = in.readUint32("the colours used");
        }
        if (layout.compression == CompressionBitFields) {
            // The masks follow a 40-byte header and are part of every later one.
            in.seek(FileHeaderSize + InfoHeaderSize, "the colour masks");
            for (auto& mask : layout.masks) mask = in.readUint32("a colour mask");
            if (headerSize == InfoHeaderSize) headerSize += 12;
        }
    }
    layout.paletteAt = FileHeaderSize + headerSize;
    if (!in.ok()) return std::nullopt;

    if (layout.width < 0) {
        in.fail(18, "the width is " + std::to_string(layout.width) + ", which is negative");
        return std::nullopt;
    }
    const std::string size = std::to_string(layout.width) + " x " + std::to_string(layout.height) + " pixels";
    if (layout.width == 0 || layout.height == 0) {
        in.fail(18, "the picture is " + size + ", which is no pixels at all");
        return std::nullopt;
    }
    // Each side comes from at most 32 bits, so the 64-bit product cannot overflow before it is
    // compared.
    if (layout.width * layout.height > MaxPicturePixels) {
        in.fail(18, "the picture is " + size + ", more than the " + std::to_string(MaxPicturePixels) + " allowed");
        return std::nullopt;
    }
    bool rgb = layout.compression == CompressionRgb;
    bool fields = layout.compression == CompressionBitFields;
    int b = layout.bitCount;
    // Run-length compressed bitmaps are refused here, as are bit fields at any depth but 16 and
    // 32.
    bool known = (rgb && (b == 1 || b == 4 || b == 8 || b == 16 || b == 24 || b == 32)) ||
                 (fields && (b == 16 || b == 32));
    if (!known) {
        in.fail(FileHeaderSize, std::to_string(b) + " bits per pixel with compression " +
                                    std::to_string(layout.compression) + " is not a kind of bitmap the game reads");
        return std::nullopt;
    }
    if (fields && !masksAreSane(layout.masks)) {
        in.fail(FileHeaderSize + InfoHeaderSize, "a colour mask is not one run of bits");
        return std::nullopt;
    }
    if (b <= 8) {
        std::size_t full = std::size_t{1} << b;
        // A count of 0 stands for the full table, 256 entries at 8 bits. A larger count is cut to
        // what an index can reach, which also keeps it within parseBmp's 256-entry palette.
        if (layout.paletteCount == 0 || layout.paletteCount > full) layout.paletteCount = full;
    } else {
        layout.paletteCount = 0;
    }
    // Uncompressed 16-bit pixels have five bits per channel and an unused top bit. Filling in the
    // masks lets them take the same Channel path as bit fields.
    if (rgb && b == 16) layout.masks = {0x7c00, 0x03e0, 0x001f};
    return layout;
}

// Bitmaps store blue first: the bytes 56 34 12 become 0x00123456.
std::uint32_t rgbOf(std::span<const unsigned char> bgr) {
    return (std::uint32_t{bgr[2]} << 16) | (std::uint32_t{bgr[1]} << 8) | bgr[0];
}

}  // namespace

Result<Bitmap> parseBmp(std::span<const unsigned char> bytes, std::string_view fileName) {
    ByteReader in(bytes, std::string(fileName));
    auto refuse = [&] { return corruptFileError(DataFileKind::Bitmap, fileName, in.error()); };

    // The size field has 32 bits and must equal the real length, so a longer file could never
    // match it.
    if (bytes.size() > MaxDataFileSize) {
        in.fail(0, "the file is " + std::to_string(bytes.size()) + " bytes long, more than a 32-bit size can hold");
        return refuse();
    }
    auto magic = in.readBytes(2, "the \"BM\" signature");
    if (in.ok() && (magic[0] != 'B' || magic[1] != 'M')) in.fail(0, "the file does not begin with \"BM\"");
    std::uint32_t storedSize = in.readUint32("the file size field");
    if (in.ok() && storedSize != bytes.size())
        in.fail(2, "the file size field says " + std::to_string(storedSize) + " bytes, but the file has " +
                       std::to_string(bytes.size()));
    in.seek(10, "the pixel data offset");
    // The start of the pixels is taken from the file and not worked out from the headers, so a gap
    // after the colour table is accepted.
    std::uint32_t pixelsAt = in.readUint32("the pixel data offset");
    if (!in.ok()) return refuse();

    std::optional<Layout> layout = readLayout(in);
    if (!layout) return refuse();

    std::array<std::uint32_t, 256> palette{};
    if (layout->paletteCount > 0) {
        in.seek(layout->paletteAt, "the colour table");
        auto table = in.readBytes(layout->paletteCount * layout->paletteEntrySize, "the colour table");
        if (!in.ok()) return refuse();
        for (std::size_t i = 0; i < layout->paletteCount; ++i)
            palette[i] = rgbOf(table.subspan(i * layout->paletteEntrySize, 3));
    }

    auto width = static_cast<std::size_t>(layout->width);
    auto height = static_cast<std::size_t>(layout->height);
    auto bitCount = static_cast<std::size_t>(layout->bitCount);
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // words, 12 bytes.
    std::size_t stride = (width * bitCount + 31) / 32 * 4;
    in.seek(pixelsAt, "the pixel data");
    // Taking all rows in one read means a truncated file is refused before the picture is
    // allocated, and the loops below need no further length checks.
    auto data = in.readBytes(stride * height, "the pixel data");
    if (!in.ok()) return refuse();

    Channel red(layout->masks[0]), green(layout->masks[1]), blue(layout->masks[2]);
    Bitmap bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    bitmap.pixels.resize(width * height);
    for (std::size_t row = 0; row < height; ++row) {
        auto line = data.subspan(row * stride, stride);
        // In a bottom-up file the first stored row is the lowest: with height 4, row 0 goes to y
        // 3.
        std::size_t y = layout->topDown ? row : height - 1 - row;
        std::uint32_t* out = bitmap.pixels.data() + y * width;
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            switch (bitCount) {
                case 1:
                case 4:
                case 8: {
                    std::size_t bit = x * bitCount;
                    // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 3
                    // starts at bit 12, which is byte 1 with shift 8 - 4 - 4 = 0, the low half.
                    unsigned shift = static_cast<unsigned>(8 - bitCount - bit % 8);
                    std::size_t index = (line[bit / 8] >> shift) & ((1u << bitCount) - 1);
                    // An index past the colour table draws black.
                    pixel = index < layout->paletteCount ? palette[index] : 0;
                    break;
                }
                case 16: {
                    std::uint32_t v = uint16At(line, x * 2);
                    pixel = (red.of(v) << 16) | (green.of(v) << 8) | blue.of(v);
                    break;
                }
                case 24: pixel = rgbOf(line.subspan(x * 3, 3)); break;
                case 32:
                    if (layout->compression == CompressionRgb) {
                        // The fourth byte of an uncompressed 32-bit pixel is ignored.
                        pixel = rgbOf(line.subspan(x * 4, 3));
                    } else {
                        std::uint32_t v = uint32At(line, x * 4);
                        pixel = (red.of(v) << 16) | (green.of(v) << 8) | blue.of(v);
                    }
                    break;
            }
            out[x] = pixel;
        }
    }
    return bitmap;
}

Result<Bitmap> readBmp(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, DataFileKind::Bitmap);
    if (!bytes) return bytes.error();
    return parseBmp(*bytes, path.generic_string());
}

// The pixels must hold width x height entries, since they are indexed by both sides.
std::vector<unsigned char> writeBmp(const Bitmap& bitmap) {
    auto width = static_cast<std::size_t>(bitmap.width);
    auto height = static_cast<std::size_t>(bitmap.height);
    std::size_t stride = (width * 3 + 3) / 4 * 4;
    std::size_t pixelsAt = FileHeaderSize + InfoHeaderSize;
    ByteWriter out;
    out.putBytes(std::array<unsigned char, 2>{'B', 'M'});
    // The whole file length, padding included, because parseBmp refuses a file whose size field
    // differs from it.
    out.putUint32(static_cast<std::uint32_t>(pixelsAt + stride * height));
    out.putUint32(0);  // two reserved words
    out.putUint32(static_cast<std::uint32_t>(pixelsAt));
    out.putUint32(InfoHeaderSize);
    out.putInt32(bitmap.width);
    out.putInt32(bitmap.height);  // positive: bottom-up
    out.putUint16(1);             // planes
    out.putUint16(24);            // bits per pixel
    out.putUint32(CompressionRgb);
    out.putUint32(static_cast<std::uint32_t>(stride * height));
    out.putUint32(0);  // pixels per metre, across and down
    out.putUint32(0);
    out.putUint32(0);  // colours used and important
    out.putUint32(0);
    std::vector<unsigned char>& bytes = out.bytes();
    bytes.reserve(pixelsAt + stride * height);
    for (std::size_t row = 0; row < height; ++row) {
        std::size_t y = height - 1 - row;
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t p = bitmap.pixels[y * width + x];
            bytes.push_back(static_cast<unsigned char>(p & 0xff));
            bytes.push_back(static_cast<unsigned char>((p >> 8) & 0xff));
            bytes.push_back(static_cast<unsigned char>((p >> 16) & 0xff));
        }
        // Zero bytes fill the row up to the stride: 5 pixels take 15 bytes, the stride is 16, so
        // one is added.
        bytes.resize(bytes.size() + stride - width * 3, 0);
    }
    return out.take();
}

}  // namespace blixes
