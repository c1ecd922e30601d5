#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "platform/faults.h"

namespace gh {

class World;

struct HttpRequest {
    std::string url;
    // With a content type the request is a POST of `body`; without, a GET.
    std::string contentType;
    std::string body;
    // Each as "Name: value".
    std::vector<std::string> headers;
    double timeoutSeconds = 10;
    std::size_t largestAnswer = 1 << 20;
    // It starts only when every earlier such request has ended, so an old write cannot overtake a new one.
    bool isOrdered = false;
    // Whose faults it suffers.
    Outside service = Outside::Web;
};

struct HttpResponse {
    // 0 when no server answered.
    int status = 0;
    // Empty unless it arrived whole.
    std::string body;
    std::string entityTag;
    // Empty for a whole answer with a status below 400.
    std::string error;

    bool IsOk() const { return error.empty(); }
    bool IsConnectionError() const { return status == 0; }
};

// HTTP and HTTPS, with certificates verified. Every request gets exactly one answer, in the "answers" step
// of a later frame. A live run never waits for one; a stepped run completes them in order at the next frame.
class Http final : public Object {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit Http(World& world);
    ~Http() override;

    void Send(HttpRequest request, Callback onAnswer);
    void Get(std::string url, Callback onAnswer) { Send({.url = std::move(url)}, std::move(onAnswer)); }

private:
    class Transfer;
    struct MultiCleanup {
        void operator()(void* multi) const;
    };

    void Deliver();
    void RunInTurn();
    void RunSideBySide();

    World& _world;
    std::unique_ptr<void, MultiCleanup> _multi;
    std::list<Transfer> _transfers;
};

}  // namespace gh
