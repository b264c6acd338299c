/*
 * Keeps the last constructed application and the requested GL context attributes in file-level
 * variables, reachable without passing an object around.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {

Application* g_application = nullptr;
GLContextAttributes g_attributes;

}  // namespace

Application::Application() { g_application = this; }

Application::~Application() {
    // An older application destroyed after a newer one was built leaves the newer registration
    // alone.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::setGLContextAttributes(const GLContextAttributes& attributes) { g_attributes = attributes; }

GLContextAttributes Application::getGLContextAttributes() { return g_attributes; }

}  // namespace engine
