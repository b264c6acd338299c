#pragma once
// A file layer for tests: forwards to another layer and fails chosen calls, or "crashes" after a
// number of written bytes (the bytes before the cut reach the inner layer, nothing after).
//
//   engine::FaultInjectingFileSystem faults;
//   faults.failOn(engine::FileOp::Sync);       // the first sync fails
//   engine::ScopedFileSystem use(faults);

#include "engine/io/FileSystem.h"

#include <array>
#include <set>
#include <vector>

namespace engine {

class FaultInjectingFileSystem final : public FileSystem {
public:
    explicit FaultInjectingFileSystem(FileSystem& inner = FileSystem::posix());
    ~FaultInjectingFileSystem() override;

    // The nth call (1 = the next one) of op, counted from construction or reset(), fails with
    // errno set to error.
    void failOn(FileOp op, int nth = 1, int error = 5 /* EIO */);
    // Every call of op fails from now on.
    void failAlways(FileOp op, int error = 5 /* EIO */);
    // After `bytes` more bytes have been written, the write in progress is cut there and every
    // later call fails, as if the process had died; open files are closed underneath.
    void crashAfterBytes(std::size_t bytes);
    // Forgets rules, counts and the crash.
    void reset();

    int calls(FileOp op) const { return counts_[index(op)]; }
    bool crashed() const { return crashed_; }
    std::size_t bytesWritten() const { return bytesWritten_; }

    bool openForWrite(const std::string& path, FileHandle& handle) override;
    bool write(FileHandle handle, std::string_view data) override;
    bool sync(FileHandle handle) override;
    bool close(FileHandle handle) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    std::optional<std::string> readAll(const std::string& path, std::size_t maxBytes) override;
    // Counted and failed as a ReadAll.
    std::optional<std::string> readPrefix(const std::string& path, std::size_t bytes) override;
    bool makeDirectory(const std::string& path) override;
    bool isFile(const std::string& path) override;
    bool isDirectory(const std::string& path) override;

private:
    struct Rule {
        FileOp op;
        int nth;  // 0: every call
        int error;
    };
    static constexpr std::size_t kOpCount = 8;
    static std::size_t index(FileOp op) { return static_cast<std::size_t>(op); }
    // Counts the call; true when it must fail (errno is set).
    bool shouldFail(FileOp op);
    void crashNow();

    FileSystem& inner_;
    std::vector<Rule> rules_;
    std::array<int, kOpCount> counts_{};
    std::set<FileHandle> open_;
    bool crashArmed_ = false;
    std::size_t crashBudget_ = 0;
    bool crashed_ = false;
    std::size_t bytesWritten_ = 0;
};

}  // namespace engine
