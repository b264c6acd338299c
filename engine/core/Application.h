#pragma once
// The application that the engine runs: the game implements the four entries, the host calls
// them (ApplicationRunner drives them with the frame loop).

namespace engine {

// Bits of the GL context the application asks for before the view exists.
struct GLContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;

    bool operator==(const GLContextAttributes&) const = default;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Called before the GL view is created; the application sets the attributes it needs.
    virtual void onGLContextAttributes() {}
    // Called once when the engine is ready; false stops the host.
    virtual bool onLaunch() = 0;
    // The application lost the screen / got it back.
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    // The application that exists now (the last one constructed), or null.
    static Application* getInstance();

    static void setGLContextAttributes(const GLContextAttributes& attributes);
    static GLContextAttributes getGLContextAttributes();
};

}  // namespace engine
