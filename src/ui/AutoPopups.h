#pragma once
// The popups that open by themselves when a scene has entered: the rate-us box in the command
// centre and the championship (armed by a won campaign battle), and the daily sign-in, event and
// gift-pack offers of the home and research scenes.

class GameMessageBox;

class AutoPopups {
public:
    static constexpr int SCENE_HOME = 1;
    static constexpr int SCENE_COMMAND_CENTER = 2;
    static constexpr int SCENE_RESEARCH = 3;
    static constexpr int SCENE_CHAMPIONSHIP = 11;

    // Nothing while a tutorial overlay exists.
    static void onEnterScene(int sceneId);
    // The rate-us box as an overlay (with the crystal reward of the last profile reply, if any).
    static GameMessageBox* showRateBox();
    // The box's OK: the store rating, the reward, the save.
    static void rate();
};
