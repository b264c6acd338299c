#include "GameSteps.h"
#include "Segments.h"
#include "scenes/SceneManager.h"

namespace host::playthrough {

Segment homeSegment() {
    return {"home",
            {
                settle(),
                picture("home"),
                forScreen("open-command-centre", "the home screen's command-centre building",
                          [] {
                              SceneManager::getInstance()->goScene(SceneManager::MAIN, true);
                              return std::string();
                          }),
                waitScene(SceneManager::MAIN),
                settle(),
                picture("command_centre"),
            }};
}

}  // namespace host::playthrough
