#pragma once
// The project's loopback game server (server/qv_server.py) as a child process of the test: bound
// to 127.0.0.1 on a free port that it reports, stopped when the object goes. Tests script its
// answers per path and read back what it received through its control endpoints.

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace test_support {

class LoopbackServer {
public:
    // key: the signing key the server checks "verify" with.
    explicit LoopbackServer(const std::string& key) {
        const std::string script = std::string(QV_SOURCE_DIR) + "/server/qv_server.py";
        const std::string portFile = dir_ / "port";
        files_ = dir_ / "files";
        ::setenv("QV_SIGNING_KEY", key.c_str(), 1);
        std::vector<std::string> args = {"python3", script, "--port", "0", "--port-file", portFile, "--files", files_};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawnp(&pid_, "python3", nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(portFile);
            int port = 0;
            if (in >> port && port > 0) {
                origin_ = "http://127.0.0.1:" + std::to_string(port);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // SIGTERM ends the server at once; one that still runs after five seconds is killed.
    ~LoopbackServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ADD_FAILURE() << "the loopback server ignored SIGTERM; killed";
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>"; empty when the server did not start.
    const std::string& origin() const { return origin_; }
    // Its static files: cfg/ and battle/.
    std::string filesDir() const { return files_ + "/"; }

    // The next `times` requests to the path (-1: all) are answered by the mode (see the server).
    void script(const std::string& path, const std::string& mode, const std::string& body = {}, double delay = 0,
                int times = 1, int status = 200) {
        engine::JsonNode s = engine::JsonNode::object();
        s.add("path", engine::JsonNode::string(path));
        s.add("mode", engine::JsonNode::string(mode));
        if (!body.empty() || mode == "canned") s.add("body", engine::JsonNode::string(body));
        s.add("delay", engine::JsonNode::number(delay));
        s.add("times", engine::JsonNode::integer(times));
        s.add("status", engine::JsonNode::integer(status));
        control("/_qv/script", engine::writeJson(s));
    }
    // The championship season ends once that many more duel matches are answered (0: now).
    void endSeasonAfterMatches(int matches) {
        control("/_qv/season", "{\"ends_after_matches\": " + std::to_string(matches) + "}");
    }
    // Forgets scripts, received requests and stored game state.
    void reset() { control("/_qv/reset", "{}"); }
    // The requests received so far, oldest first.
    engine::JsonNode requests() const { return engine::parseJson(fetch(origin_ + "/_qv/requests", nullptr)).root; }

private:
    void control(const std::string& path, const std::string& body) const {
        const std::string reply = fetch(origin_ + path, &body);
        EXPECT_NE(reply.find("\"ok\""), std::string::npos) << path << ": " << reply;
    }
    static size_t collect(char* data, size_t size, size_t count, void* out) {
        static_cast<std::string*>(out)->append(data, size * count);
        return size * count;
    }
    // GET, or POST of *body.
    static std::string fetch(const std::string& url, const std::string* body) {
        std::string reply;
        CURL* curl = curl_easy_init();
        if (curl == nullptr) return reply;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        if (body != nullptr) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &LoopbackServer::collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        return reply;
    }

    TempDir dir_;
    std::string files_;
    pid_t pid_ = -1;
    std::string origin_;
};

}  // namespace test_support
