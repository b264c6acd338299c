#pragma once
// The checks that stand before some home buttons: the toast naming the zone a locked feature
// needs, and the wait for the server (a registered player and a corrected server time) behind a
// waiting popup.

#include <functional>

namespace HomeGates {

// The local player's reached stage of the normal difficulty.
int getStageId();

// "Reach zone #" with the zone's number, as a toast.
void showLockedToast(int zone);

// Runs `open` at once when the player has a server user id and the server time is corrected;
// otherwise starts what is missing behind a waiting popup and runs `open` when it succeeds.
void whenOnline(std::function<void()> open);

}  // namespace HomeGates
