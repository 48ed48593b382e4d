/*
 * Shows the error's own text, caption and icon, then carries out its follow-up; GoOn gives true,
 * while the two that end the game give false.
 */
#include "game/Refusal.h"

namespace blixes {

bool reportRefusal(Game& game, const DataError& error) {
    Platform& p = game.platform;
    p.messageBox(error.message.text, error.message.caption,
                 error.message.errorIcon ? MessageIcon::Error : MessageIcon::None);
    switch (error.after) {
        case AfterRefusal::GoOn: return true;
        case AfterRefusal::ShutDown: p.sendMessage(Message{MessageType::Destroy, 0, 0}); return false;
        case AfterRefusal::ExitAtOnce: p.exitNow(1); return false;
    }
    return false;
}

}  // namespace blixes
