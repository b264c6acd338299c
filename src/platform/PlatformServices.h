#pragma once
// Registers the platform's side of the interfaces that lower layers call through: new UUIDs and
// the statistics sink of the document, the stage statistics of the managers and the battle, and
// the device language of the string manager, and the store purchase flow (the shop's purchase
// bridge and the purchase natives' handler). The
// launch entry calls registerAll once; unregisterAll undoes it (tests).

class PlatformServices {
public:
    PlatformServices() = delete;
    static void registerAll();
    static void unregisterAll();
};
