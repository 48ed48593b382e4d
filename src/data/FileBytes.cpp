/*
 * Loads a whole file into memory with one read, or says why it cannot. The stream is opened at its
 * end so that its position gives the size, which is checked before the buffer is allocated; then
 * the stream is rewound and read.
 */
#include "data/FileBytes.h"

#include <fstream>
#include <system_error>

namespace blixes {

Result<std::vector<unsigned char>> readFileBytes(const std::filesystem::path& path, DataFileKind kind) {
    std::string name = path.generic_string();
    std::error_code ec;
    // A folder of that name opens as a stream on this system but is as unusable as a missing file.
    if (std::filesystem::is_directory(path, ec)) return missingFileError(kind, name, name + ": is a folder, not a file");
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return missingFileError(kind, name);
    std::streamoff end = in.tellg();
    // tellg reports failure as -1, which would become a huge size once cast to unsigned.
    if (end < 0) return missingFileError(kind, name, name + ": the size of the file cannot be read");
    auto size = static_cast<std::uintmax_t>(end);
    if (size > MaxDataFileSize)
        return corruptFileError(kind, name, name + ": the file is " + std::to_string(size) +
                                                " bytes long, more than a 32-bit size can hold");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrinks after it was measured yields fewer bytes than expected. An empty file
    // passes with 0 of 0.
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        return corruptFileError(kind, name, name + ": only " + std::to_string(in.gcount()) + " of its " +
                                                std::to_string(size) + " bytes could be read");
    return bytes;
}

}  // namespace blixes
