/*
 * Puts files under one root: text, pictures and bitmaps become bytes and go through write, which
 * takes the checked path from inside and creates missing folders before it writes.
 */
#include "resources/ResWriter.h"

#include <stdexcept>

#include "platform/Files.h"

namespace blixes {

ResWriter::ResWriter(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path ResWriter::inside(const std::filesystem::path& relative) const {
    // On Windows a path such as "C:x" is relative yet has a root name, and joining it could
    // replace root_.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name())
        throw std::runtime_error("refusing the path \"" + relative.string() + "\": it must be relative to res/");
    // Checked after normalising, so "a/../b" passes as "b", while "a/../../b" becomes "../b" and
    // is refused.
    for (const auto& part : relative.lexically_normal())
        if (part == "..")
            throw std::runtime_error("refusing the path \"" + relative.string() + "\": it leads outside res/");
    return root_ / relative.lexically_normal();
}

void ResWriter::write(const std::filesystem::path& relative, std::span<const unsigned char> bytes) const {
    const std::filesystem::path path = inside(relative);
    std::filesystem::create_directories(path.parent_path());
    if (!writeFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

void ResWriter::writeText(const std::filesystem::path& relative, const std::string& text) const {
    // The text's bytes go out as they are, without a closing zero.
    write(relative, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

void ResWriter::writePicture(const std::filesystem::path& relative, const Picture& picture) const {
    write(relative, writeThd(picture));
}

void ResWriter::writeBitmap(const std::filesystem::path& relative, const Bitmap& bitmap) const {
    write(relative, writeBmp(bitmap));
}

}  // namespace blixes
