/*
 * Holds the dialog captions as English and Hebrew pairs and picks one of the two by game.hebrew.
 * textsOf turns a whole table into the vector that ButtonSet::row and ButtonSet::column take, so
 * an entry's place in its table becomes its button's index. The strings are copied at that moment,
 * so buttons already built keep their language until they are built again.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/Game.h"

namespace blixes {

// A text of the dialogs in both languages of the build.
struct DialogText {
    // Neither pointer may be null, since textOf builds a std::string from the one it picks.
    const char* english;
    const char* hebrew;
};

inline std::string textOf(const Game& game, const DialogText& t) {
    return game.hebrew ? t.hebrew : t.english;
}

// N is deduced from the table, so adding a caption also adds a button wherever the table fills a
// set. The order is kept.
template <std::size_t N>
std::vector<std::string> textsOf(const Game& game, const std::array<DialogText, N>& texts) {
    std::vector<std::string> out;
    for (const DialogText& t : texts)
        out.push_back(textOf(game, t));
    return out;
}

// The last line of the ending: where the players are asked to come and see us.
inline constexpr const char* EndingWebAddress = "The Blixes, a free remake";

namespace dialog_text {

// Code that acts on the selected index depends on this order: Quit is 0, Cancel 1 and Restart 2.
// The table below has no Cancel, so there Restart is 1.
inline constexpr std::array<DialogText, 3> QuitCaptions{
    {{"Quit", "חזרה"}, {"Cancel", "ביטול"}, {"Restart", "אתחל שלב"}}};
inline constexpr std::array<DialogText, 2> StageLostCaptions{{{"Quit", "חזרה"}, {"Restart", "אתחל שלב"}}};
inline constexpr DialogText Ok{"O.K", "אישור"};
inline constexpr std::array<DialogText, 6> OptionsCaptions{{{"Help", "הוראות משחק"},
                                                            {"Sound Settings", "הגדרות שמע"},
                                                            {"Define Keys", "שינוי מקשים"},
                                                            {"Refresh Rate", "רענון מסך"},
                                                            {"Color Quality", "איכות צבע"},
                                                            {"Back", "חזרה"}}};
inline constexpr std::array<DialogText, 2> SoundCaptions{{{"Music", "מוזיקה"}, {"Sound FX", "אפקטים"}}};
inline constexpr DialogText SoundTitle{"Sound Settings", "הגדרות שמע"};
// The rates read the same in both languages but are still pairs, because textsOf accepts only
// DialogText tables.
inline constexpr std::array<DialogText, 5> RefreshCaptions{{{"60 Hertz", "60 Hertz"},
                                                            {"72 Hertz", "72 Hertz"},
                                                            {"75 Hertz", "75 Hertz"},
                                                            {"85 Hertz", "85 Hertz"},
                                                            {"100 Hertz", "100 Hertz"}}};
inline constexpr std::array<DialogText, 2> ColourCaptions{{{"32 bit", "32ביט "}, {"16 bit", "16ביט "}}};
// The order must match the indices of Settings::keyBindings, because Define Keys takes the
// selected button's index as the binding to edit. Enter on "Climb Up:", index 2, edits
// keyBindings[2], whose key name is drawn in the same row at y = 21 + 45 * 2 = 111. Swapping two
// captions here would put them beside each other's keys.
inline constexpr std::array<DialogText, 8> KeyCaptions{{{"Left Walk:", "שמאלה:"},
                                                        {"RightWalk:", "ימינה:"},
                                                        {"Climb Up:", "למעלה:"},
                                                        {"Climb Down:", "למטה:"},
                                                        {"Action Key 1:", "מקש פעולה 1:"},
                                                        {"Action Key 2:", "מקש פעולה 2:"},
                                                        {"Change Right:", "החלף דמות ימינה:"},
                                                        {"Change Left:", "החלף דמות שמאלה:"}}};

inline constexpr DialogText Password{"Password", "סיסמא"};

}  // namespace dialog_text

// A title line at its place for each language.
struct PlacedText {
    // Choosing the text does not choose the place: the coordinates have to be picked by the same
    // language flag.
    DialogText text;
    int englishX, englishY;
    int hebrewX, hebrewY;
};

// The name the Define Keys dialog shows for a key code; empty for a code it has no name for.
std::string keyName(int virtualKey, bool hebrew);

}  // namespace blixes
