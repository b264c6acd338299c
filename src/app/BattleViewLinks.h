#pragma once
// Joins the battle controllers and the battle view: a controller's shake moves the shake layer
// of its battle's view, and each battle layer starts its battle's controller on entering and
// ends it on leaving; the battle frame reaches the UI kit and the scene switch, and the view's
// own parts serve the battle layer. The application installs this once at start.

class BattleViewLinks {
public:
    static void install();
    static void uninstall();
};
