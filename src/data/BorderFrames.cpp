/*
 * Reads and writes the border frames as five counted lists of points, and converts them to a
 * Picture for drawing. Parsing relies on the fault ByteReader keeps: the loops stop once one is
 * set, and a single check after them turns it into the refusal. The full 32-bit coordinates and
 * the bytes after the fifth frame are kept, so that writing a parsed file gives back the same
 * bytes.
 */
#include "data/BorderFrames.h"

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/FileBytes.h"

namespace blixes {

namespace {

constexpr std::size_t PointSize = 12;

}  // namespace

Picture BorderFrames::toPicture() const {
    Picture picture;
    for (const auto& frame : frames) {
        PictureFrame& out = picture.frames.emplace_back();
        out.points.reserve(frame.size());
        // Only the low 16 bits of a coordinate are taken, and they are read as signed: a stored x
        // of 0x0001FFFF comes out as -1.
        for (const BorderPoint& point : frame) out.points.push_back({point.x(), point.y(), point.colour});
    }
    return picture;
}

Result<BorderFrames> parseBorderFrames(std::span<const unsigned char> bytes, std::string_view fileName) {
    ByteReader in(bytes, std::string(fileName));
    BorderFrames result;
    for (std::size_t f = 0; f < result.frames.size() && in.ok(); ++f) {
        std::string frame = "frame " + std::to_string(f);
        // A refused count reads as 0, so the resize below never allocates more points than the
        // file can hold.
        std::size_t pointCount = in.readCount("the point count of " + frame, PointSize);
        auto points = in.readBytes(pointCount * PointSize, "the points of " + frame);
        auto& out = result.frames[f];
        out.resize(pointCount);
        for (std::size_t p = 0; p < pointCount && in.ok(); ++p) {
            auto at = points.subspan(p * PointSize, PointSize);
            out[p] = {static_cast<std::int32_t>(uint32At(at, 0)), static_cast<std::int32_t>(uint32At(at, 4)),
                      uint32At(at, 8)};
        }
    }
    if (!in.ok()) return corruptFileError(DataFileKind::BorderFrames, fileName, in.error());
    result.unread = in.readRest();
    return result;
}

Result<BorderFrames> readBorderFrames(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, DataFileKind::BorderFrames);
    if (!bytes) return bytes.error();
    return parseBorderFrames(*bytes, path.generic_string());
}

std::vector<unsigned char> writeBorderFrames(const BorderFrames& frames) {
    ByteWriter out;
    for (const auto& frame : frames.frames) {
        out.putCount(frame.size());
        for (const BorderPoint& point : frame) {
            out.putInt32(point.storedX);
            out.putInt32(point.storedY);
            out.putUint32(point.colour);
        }
    }
    out.putBytes(frames.unread);
    return out.take();
}

}  // namespace blixes
