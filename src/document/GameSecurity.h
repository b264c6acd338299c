#pragma once
// In-memory masking of protected saver values. Masked fields hold value ^ G_XorKey; the file
// always holds plain values, so a save written in one run loads in any later one.

// Drawn once per run before any document is loaded; nothing else writes it.
extern int G_XorKey;

// Masks a plain value and unmasks a masked one (the same operation both ways).
int GAME_SECURITY_INT(int value);

// An int field kept masked: constructed from its plain default, read and written plain.
class SecureInt {
public:
    explicit SecureInt(int plain = 0) : stored_(GAME_SECURITY_INT(plain)) {}
    int get() const { return GAME_SECURITY_INT(stored_); }
    void set(int plain) { stored_ = GAME_SECURITY_INT(plain); }

private:
    int stored_;
};
