/*
 * Fills a SpriteSheet on first use, turning its definition into pictures and each picture into a
 * strip.
 */
#include "drawing/SpriteSheet.h"

#include "data/EntityDefinition.h"

namespace blixes {

std::optional<DataError> ensureSpriteSheet(SpriteSheet& sheet, const std::string& folder) {
    if (sheet.loaded) return std::nullopt;
    auto definition = readEty(sheet.etyPath);
    if (!definition) return definition.error();
    auto pictures = readAnimations(*definition, folder);
    if (!pictures) return pictures.error();
    sheet.strips.clear();
    sheet.strips.reserve(pictures->size());
    // The pictures are dropped as soon as their strips exist.
    for (const Picture& picture : *pictures) sheet.strips.emplace_back(picture);
    // Set only once everything has been read, so a failed load is tried again on the next call.
    sheet.loaded = true;
    return std::nullopt;
}

}  // namespace blixes
