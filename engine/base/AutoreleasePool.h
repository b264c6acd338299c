#pragma once
// The pool of pending releases, drained once per frame by the Director (and by tests at will).
// Single-threaded: only the GL thread autoreleases.

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every object once per time it was added. Objects autoreleased while draining wait for
    // the next drain.
    void drain();
    size_t size() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
