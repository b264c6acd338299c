#pragma once
// What a battle layer asks of its battle's controller, which sits above the view: start it on
// entering, end it on leaving. The application installs the link; without it nothing happens.

class BattleControllerLink {
public:
    static BattleControllerLink* get();
    // The caller keeps ownership; null removes the link.
    static void install(BattleControllerLink* link);

    virtual void start(int battleIndex) = 0;
    virtual void end(int battleIndex) = 0;

protected:
    ~BattleControllerLink() = default;
};
