#include "GameSteps.h"
#include "Segments.h"
#include "document/GameDataMgr.h"
#include "document/MailItemSaver.h"
#include "document/MailSaver.h"
#include "net/ChampionshipService.h"
#include "screens/home/MailPopup.h"

namespace host::playthrough {

namespace {
bool seasonMailHeld() {
    auto* mails = dynamic_cast<MailSaver*>(GameDataMgr::getInst(0)->getSaver(MailSaver::NAME));
    if (mails == nullptr) return false;
    for (const auto& mail : mails->getItems())
        if (mail->getTypeId() == ChampionshipService::SEASON_REWARD_MAIL) return true;
    return false;
}
}  // namespace

// The championship's season ended on the server as the duel was matched: the season's answer
// after the duel named the new season, the last ranking the player's place, and the reward came
// as a mail, opened and claimed in the mailbox.
Segment seasonMailSegment() {
    return {"season_mail",
            {
                // Back home from the rankings the game may offer an event; the player puts it aside.
                settle(),
                closePopups("home-offers"),
                settle(),
                waitUntil("the season's reward mail", seasonMailHeld, APPEAR_FRAMES, Covers{1}),
                tapNode("mail"),
                waitPopup<MailPopup>("the mailbox"),
                settle(),
                picture("season_mail"),
                tapNode("claim_all"),
                settle(),
                closePopups("mail"),
            }};
}

}  // namespace host::playthrough
