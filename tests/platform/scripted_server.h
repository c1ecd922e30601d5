#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace gh {

// A server that answers whatever a test tells it to, and 404 otherwise.
class ScriptedServer {
public:
    struct Answer {
        int status = 404;
        std::string body;
        std::chrono::milliseconds delay{0};
    };

    ScriptedServer() : _port(_server.bind_to_any_port("127.0.0.1")) {
        _server.set_keep_alive_max_count(1);
        _server.set_tcp_nodelay(true);
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            const Answer answer = _answers[request.path];
            lock.unlock();
            std::this_thread::sleep_for(answer.delay);
            lock.lock();
            _served.push_back(request.path);
            response.status = answer.status;
            response.body = answer.body;
        };
        _server.Get(".*", serve).Post(".*", serve);
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
        // Makes the library's statics, whose guards the thread sanitizer cannot see, before requests overlap.
        httplib::Client(Url()).Get("/");
        const std::scoped_lock lock(_mutex);
        _served.clear();
    }
    ~ScriptedServer() { _server.stop(); }

    std::string Url(const std::string& path = {}) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    void Set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(_mutex);
        _answers[path] = std::move(answer);
    }
    // The paths, in the order of being answered.
    std::vector<std::string> Served() {
        const std::scoped_lock lock(_mutex);
        return _served;
    }

private:
    httplib::Server _server;
    int _port;
    std::mutex _mutex;
    std::map<std::string, Answer> _answers;
    std::vector<std::string> _served;
    std::jthread _thread;
};

}  // namespace gh
