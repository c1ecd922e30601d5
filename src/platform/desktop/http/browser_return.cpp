/*
 * Listens on the loopback interface so that a browser can hand a link back to the program. The
 * constructor opens the port, Address gives the URL to send the browser to, and repeated calls of
 * Poll accept, read and answer without waiting. If the port cannot be opened, _origin stays empty,
 * and so does Address.
 */
#include "platform/desktop/http/browser_return.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/base/numbers.h"

namespace gh {
namespace {

constexpr std::string_view kPath = "/return";
constexpr std::size_t kLongestRequest = 16 * 1024;
constexpr std::size_t kMostVisitors = 8;
// Poll must return at once, and programs started from this one must not inherit the sockets.
constexpr int kNeverBlocks = SOCK_NONBLOCK | SOCK_CLOEXEC;

}  // namespace

BrowserReturn::BrowserReturn(std::string farewellPage)
    : _farewellPage(std::move(farewellPage)), _listener(::socket(AF_INET, SOCK_STREAM | kNeverBlocks, 0)) {
    // The port is left at 0, so the system picks a free one; getsockname reads back which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(_listener, generic, size) == 0 && ::listen(_listener, kMostVisitors) == 0 &&
        ::getsockname(_listener, generic, &size) == 0) {
        _origin = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
}

BrowserReturn::~BrowserReturn() {
    for (const Visitor& visitor : _visitors) ::close(visitor.socket);
    ::close(_listener);
}

std::string BrowserReturn::Address() const {
    return _origin.empty() ? _origin : _origin + std::string(kPath);
}

std::vector<std::string> BrowserReturn::Poll() {
    // Takes at most one new connection a call; the result is negative when none is waiting.
    const int socket = ::accept4(_listener, nullptr, nullptr, kNeverBlocks);
    if (socket >= 0) _visitors.push_back({socket, {}});

    // Browsers open connections that they never use; the oldest makes room.
    std::vector<std::string> links;
    for (auto visitor = _visitors.begin(); visitor != _visitors.end();) {
        // Visitors stand in order of arrival. With nine, the first is served once more and then
        // closed, which brings the count back to eight and spares the rest.
        if (Serve(*visitor, links) || _visitors.size() > kMostVisitors) {
            ::close(visitor->socket);
            visitor = _visitors.erase(visitor);
        } else {
            ++visitor;
        }
    }
    return links;
}

bool BrowserReturn::Serve(Visitor& visitor, std::vector<std::string>& links) const {
    std::array<char, 4096> buffer;
    const ssize_t count = ::recv(visitor.socket, buffer.data(), buffer.size(), 0);
    // 0 means that the browser hung up, so the visitor is dropped. EAGAIN only means that nothing
    // has arrived yet.
    if (count <= 0) return count == 0 || errno != EAGAIN;
    visitor.received.append(buffer.data(), static_cast<std::size_t>(count));
    // A request may come in pieces and is complete at the blank line. One that passes 16384 bytes
    // without it is dropped unanswered.
    if (visitor.received.find("\r\n\r\n") == std::string::npos)
        return visitor.received.size() > kLongestRequest;

    const auto words = Split(visitor.received, ' ');
    // "GET /return?a=1 HTTP/1.1" gives "/return?a=1" as its second word, which is appended to the
    // origin with its query intact.
    const bool isReturn = words.size() > 2 && words[0] == "GET" && words[1].starts_with(kPath);
    if (isReturn) links.push_back(_origin + std::string(words[1]));
    // A 303 makes the browser fetch the farewell page with a plain GET. MSG_NOSIGNAL keeps a
    // browser that has already gone from raising SIGPIPE.
    const std::string answer =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                    isReturn ? "303 See Other\r\nLocation: " + _farewellPage : "404 Not Found");
    ::send(visitor.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    return true;
}

}  // namespace gh
