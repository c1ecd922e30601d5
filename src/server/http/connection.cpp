/*
 * Gives the HTTP library a stream over one socket whose waits all go through WaitFor. That polls
 * the client's socket together with the stop's eventfd, so raising the signal wakes a waiting
 * connection at once. A connection starts under the head's limits, a deadline and a byte
 * allowance. BeginBody replaces both, so it has to be called between the head and the body.
 */
#include "server/http/connection.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <system_error>

namespace gh::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kLongestHead = 16 * 1024;
constexpr auto kTimeForHead = 3s;
// As long as the game waits for a pack.
constexpr auto kTimeForRest = 120s;
// Caps one wait, so a silent client is given up long before the deadline of a body.
constexpr std::chrono::milliseconds kLongestSilence = 5s;

}  // namespace

StopSignal::StopSignal() : _descriptor(::eventfd(0, EFD_CLOEXEC)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

StopSignal::~StopSignal() {
    ::close(_descriptor);
}

// WaitFor polls the counter without reading it, so it stays readable and later waits end at once
// too.
void StopSignal::Raise() const {
    ::eventfd_write(_descriptor, 1);
}

Connection::Connection(int socket, const StopSignal& stop)
    : _socket(socket), _stop(stop), _deadline(Clock::now() + kTimeForHead), _allowance(kLongestHead) {}

Connection::~Connection() {
    ::shutdown(_socket, SHUT_RDWR);
    ::close(_socket);
}

void Connection::BeginBody() {
    _deadline = Clock::now() + kTimeForRest;
    _allowance = std::numeric_limits<std::size_t>::max();
}

// Buffered bytes have already left the kernel, so a poll alone would miss them.
bool Connection::is_readable() const {
    return !_unread.empty() || WaitFor(POLLIN);
}

bool Connection::is_writable() const {
    return WaitFor(POLLOUT);
}

ssize_t Connection::read(char* bytes, std::size_t most) {
    // To the library the request ends here, so it is refused with a reason.
    if (_allowance == 0) return 0;
    if (_unread.empty()) {
        // Without MSG_DONTWAIT a false wake-up from poll could block here, past the deadline and
        // deaf to a stop.
        const ssize_t count =
            WaitFor(POLLIN) ? ::recv(_socket, _buffer.data(), _buffer.size(), MSG_DONTWAIT) : -1;
        if (count <= 0) return count;
        _unread = {_buffer.data(), static_cast<std::size_t>(count)};
    }
    // With 16,000 bytes of a head taken, a request for 4,096 gets 384, and the next read returns
    // 0.
    const std::size_t count = _unread.copy(bytes, std::min(most, _allowance));
    _unread.remove_prefix(count);
    _allowance -= count;
    return static_cast<ssize_t>(count);
}

// It sends before it waits, so what was committed just before a stop is still acknowledged.
ssize_t Connection::write(const char* bytes, std::size_t count) {
    for (std::string_view rest(bytes, count); !rest.empty();) {
        const ssize_t sent = ::send(_socket, rest.data(), rest.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) {
            rest.remove_prefix(static_cast<std::size_t>(sent));
        } else if (errno != EAGAIN || !WaitFor(POLLOUT)) {
            return -1;
        }
    }
    return static_cast<ssize_t>(count);
}

bool Connection::WaitFor(short event) const {
    std::array<pollfd, 2> watched{{{_socket, event, 0}, {_stop.Descriptor(), POLLIN, 0}}};
    int ready = 0;
    do {
        // Rounded up, so that a last fraction of a millisecond still counts as time left. It is
        // worked out again after an interrupting signal, so signals cannot extend the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Clock::now());
        if (left <= 0ms) return false;
        ready =
            ::poll(watched.data(), watched.size(), static_cast<int>(std::min(left, kLongestSilence).count()));
    } while (ready < 0 && errno == EINTR);
    // A stop wins even when the socket is ready. A socket error also counts as ready, and the recv
    // or send that follows reports it.
    return ready > 0 && watched[1].revents == 0;
}

}  // namespace gh::server
