#pragma once
// A social-network user who is not a friend, known by id, whose picture is wanted.

#include <string>

class Stranger {
public:
    explicit Stranger(std::string strangerId) : strangerId_(std::move(strangerId)) {}

    const std::string& getStrangerId() const { return strangerId_; }
    const std::string& getStrangerPicPath() const { return strangerPicPath_; }
    void setStrangerPicPath(const std::string& path) { strangerPicPath_ = path; }
    void clearStrangerPicPath() { strangerPicPath_.clear(); }

private:
    std::string strangerId_;
    std::string strangerPicPath_;
};
