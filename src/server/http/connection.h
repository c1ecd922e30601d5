#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace gh::server {

// Once raised, it ends the waits of every connection.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void Raise() const;
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

// An accepted socket, which it closes. The HTTP library's own stream would keep a request's head however
// long it grew, wait for ever on a client that trickles, and make a stop wait for an idle one.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, const StopSignal& stop);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The head has been read. The body, which the library bounds, and the answer may take longer.
    void BeginBody();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t most) override;
    ssize_t write(const char* bytes, std::size_t count) override;
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    int socket() const override { return _socket; }

private:
    using Clock = std::chrono::steady_clock;

    // False at a stop, at the deadline, and after a long silence.
    bool WaitFor(short event) const;

    int _socket;
    const StopSignal& _stop;
    Clock::time_point _deadline;
    std::size_t _allowance;
    // The library reads a head byte by byte.
    std::array<char, 4096> _buffer;
    std::string_view _unread;
};

}  // namespace gh::server
