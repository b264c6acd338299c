#pragma once
// Screen-wide effects that the model asks for: shake and slow motion of a battle. The battle
// view installs a handler that forwards to its battle controller; until then nothing happens.
// The model never waits for them and its state never depends on them.

class BattleEffectHandler {
public:
    virtual ~BattleEffectHandler() = default;
    virtual void shake(int battleIndex, int level) = 0;
    virtual void freeze(int battleIndex, int milliseconds) = 0;
};

class BattleEffects {
public:
    // The installing side keeps the handler alive; null removes it.
    static void setHandler(BattleEffectHandler* handler);
    static BattleEffectHandler* getHandler();

    static void shake(int battleIndex, int level);
    static void freeze(int battleIndex, int milliseconds);
};
