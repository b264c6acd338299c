#pragma once
// The jumping boss's extra notice to its sprite. The model keeps the registration but raises no
// jump: the view follows the status and the jump getters.

class JuliListener {
public:
    virtual void onJump() = 0;

protected:
    ~JuliListener() = default;
};
