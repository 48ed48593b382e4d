/*
 * Turns the editable UTF-8 help and credits sources into the game's single-byte text resources.
 * Each source is read whole, freed of carriage returns, converted to its code page and handed to
 * the ResWriter as length-prefixed records: one per item for help, a single one for credits. Any
 * fault in a source throws before that target is written, with the source's path put in front of
 * the message.
 */
#include "resources/texts/Texts.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/ByteWriter.h"
#include "platform/CodePage.h"

namespace blixes {
namespace {

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lets sources saved with CR LF or plain LF line ends give the same output.
std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// One record of the game's text files: a 32-bit byte count and the bytes, no terminator.
void putRecord(ByteWriter& out, const std::string& bytes) {
    out.putName(bytes);
}

void buildHelp(const std::filesystem::path& sourceFile, const std::filesystem::path& target, CodePage page,
               const ResWriter& res) {
    std::vector<std::string> items = readHelpSource(sourceFile);
    ByteWriter out;
    for (std::size_t k = 0; k < items.size(); ++k) {
        std::string bytes;
        try {
            // Converted one by one so that the error can name the item; k counts from 0, the
            // sources from 1.
            bytes = fromUtf8(items[k], page);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(sourceFile.string() + ", item " + std::to_string(k + 1) + ": " + e.what());
        }
        // The limit holds for the converted bytes, so the check must follow the conversion: a
        // Hebrew letter takes two bytes in UTF-8 but one in code page 1255.
        if (bytes.size() > HelpItemLimit) {
            throw std::runtime_error(sourceFile.string() + ", item " + std::to_string(k + 1) + " is " +
                                     std::to_string(bytes.size()) + " bytes, more than the game reads (" +
                                     std::to_string(HelpItemLimit) + ")");
        }
        putRecord(out, bytes);
    }
    res.write(target, out.take());
}

void buildCredits(const std::filesystem::path& sourceFile, const std::filesystem::path& target, CodePage page,
                  const ResWriter& res) {
    // The credits are the file's lines as they stand, joined by line feeds; the final line feed is dropped so
    // that the scroll ends on the last line.
    std::string text = withoutCarriageReturns(readWhole(sourceFile));
    // Blank lines at the end go as well: "a\n\n\n" becomes "a".
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::string bytes;
    try {
        bytes = fromUtf8(text, page);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(sourceFile.string() + ": " + e.what());
    }
    ByteWriter out;
    putRecord(out, bytes);
    res.write(target, out.take());
}

}  // namespace

std::vector<std::string> readHelpSource(const std::filesystem::path& path) {
    std::istringstream lines(withoutCarriageReturns(readWhole(path)));
    // Each text goes into the slot of its own number, so the source may list the items in any
    // order.
    std::vector<std::string> items(HelpItemCount);
    std::vector<bool> seen(HelpItemCount, false);
    std::string line;
    // Skipped lines are counted too, which keeps the number in messages equal to the one an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        auto where = [&] { return path.string() + ":" + std::to_string(number) + ": "; };
        if (line.empty() || line[0] == '#') continue;
        std::size_t colon = line.find(':');
        int item = 0;
        try {
            std::size_t used = 0;
            item = std::stoi(line.substr(0, colon), &used);
            // The number must reach right up to the colon: "12: x" uses 2 characters and the colon
            // is at 2, while "12 : x" has it at 3 and is refused. Without a colon the two can't
            // match either. Item 0 stands for every such fault, and for what stoi throws on, until
            // the check below reports it.
            if (used != colon) item = 0;
        } catch (const std::exception&) {
            item = 0;
        }
        if (colon == std::string::npos || item < 1 || item > HelpItemCount) {
            throw std::runtime_error(where() + "expected \"number: text\" with a number from 1 to " +
                                     std::to_string(HelpItemCount));
        }
        if (seen[item - 1]) throw std::runtime_error(where() + "item " + std::to_string(item) + " is given twice");
        std::string text = line.substr(colon + 1);
        // Only the one space after the colon is dropped; further ones belong to the text.
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        if (text.empty()) throw std::runtime_error(where() + "item " + std::to_string(item) + " is empty");
        items[item - 1] = text;
        seen[item - 1] = true;
    }
    for (int k = 0; k < HelpItemCount; ++k)
        if (!seen[k]) throw std::runtime_error(path.string() + ": item " + std::to_string(k + 1) + " is missing");
    return items;
}

// The four files are built in turn, and a throw from one leaves the later ones unbuilt.
void buildTexts(const std::filesystem::path& source, const ResWriter& res) {
    const std::filesystem::path texts = source / "texts";
    buildHelp(texts / "Help.txt", "Help", CodePage::Western1252, res);
    buildHelp(texts / "hebrewHelp.txt", "hebrewHelp", CodePage::Hebrew1255, res);
    buildCredits(texts / "credits.txt", "credits", CodePage::Western1252, res);
    buildCredits(texts / "HebrewCredits.txt", "HebrewCredits", CodePage::Hebrew1255, res);
}

}  // namespace blixes
