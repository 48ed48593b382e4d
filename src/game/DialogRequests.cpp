/*
 * Holds the fixed table of dialogs, which the tick walks from the top, so an earlier row wins when
 * several requests are raised.
 */
#include "game/DialogRequests.h"

namespace blixes {

const std::array<DialogInfo, DialogKindCount> DialogTable{{
    {DialogKind::StageLost, 145, "StageLostRequest", "StageLostLatch"},
    {DialogKind::Quit, 144, "QuitRequest", "QuitLatch"},
    {DialogKind::StageComplete, 151, "StageCompleteRequest", "StageCompleteLatch"},
    {DialogKind::Options, 146, "OptionsRequest", "OptionsLatch"},
    {DialogKind::Help, 148, "HelpRequest", "HelpLatch"},
    {DialogKind::Sound, 152, "SoundRequest", "SoundLatch"},
    {DialogKind::Keys, 147, "KeysRequest", "KeysLatch"},
    {DialogKind::Colour, 154, "ColourRequest", "ColourLatch"},
    {DialogKind::Refresh, 150, "RefreshRequest", "RefreshLatch"},
}};

// Indexes by the enum's value, so the rows must stay in DialogKind order; Count is not a valid
// argument.
const DialogInfo& dialogInfo(DialogKind kind) { return DialogTable[static_cast<std::size_t>(kind)]; }

}  // namespace blixes
