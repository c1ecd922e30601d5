/*
 * Carries out HTTP requests with libcurl and hands back their answers on the world's OnAnswers
 * signal. Send only queues a Transfer. Deliver then runs the queue, one after another in a stepped
 * world or side by side in a live one, takes out what has ended and calls the callbacks last.
 * Faults are applied when a Transfer is made, and such a request never reaches curl.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/net/url.h"

namespace gh {
namespace {

constexpr int kServiceUnavailable = 503;
constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;
// A live run reads once a frame, so this sets how fast a download can go.
constexpr long kReadBuffer = 512 * 1024;

bool IsLoopback(std::string_view url) {
    // The colon belongs to the match, so a longer host name that begins with localhost does not
    // pass, nor does a URL without a port.
    return std::ranges::any_of(std::array{"http://127.0.0.1:", "http://localhost:", "http://[::1]:"},
                               [&](const char* start) { return url.starts_with(start); });
}

}  // namespace

// One request from Send to its answer. It goes from Waiting to Running to Over; a silent fault
// makes it Unheard until the deadline. Curl holds pointers to this object and its body, so it must
// not move, which the list ensures even when splicing.
class Http::Transfer {
public:
    Transfer(HttpRequest request, Callback onAnswer, double now)
        : _request(std::move(request)),
          _onAnswer(std::move(onAnswer)),
          _deadline(now + _request.timeoutSeconds) {
        const Fault fault = Faults::Instance().Of(_request.service);
        if (fault == Fault::Fail || !IsWebAddress(_request.url)) {
            End(0, "Couldn't connect to server");
        } else if (fault == Fault::Refuse) {
            End(kServiceUnavailable, "");
        } else if (fault == Fault::Silent) {
            _state = State::Unheard;
        }
    }
    ~Transfer() {
        // The handle must leave the multi before it is cleaned up, and the members are destroyed
        // only after this body.
        if (_multi) curl_multi_remove_handle(_multi, _easy.get());
    }

    bool IsWaiting() const { return _state == State::Waiting; }
    bool IsOver() const { return _state == State::Over; }
    bool IsOrdered() const { return _request.isOrdered; }
    bool Uses(CURL* easy) const { return _easy.get() == easy; }
    void Answer() const { _onAnswer(_response); }

    void Run() { Finish(curl_easy_perform(Prepare())); }

    void StartIn(CURLM* multi) {
        // On failure _multi stays null, so the destructor does not remove a handle that was never
        // added.
        if (curl_multi_add_handle(multi, Prepare()) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
        _multi = multi;
    }

    void CheckSilence(double now) {
        // The time-out counts from Send, since no transfer runs that curl could time.
        if (_state == State::Unheard && now >= _deadline)
            End(0, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_header* tag = nullptr;
        // Takes the first ETag of the last response, so one sent along with a redirect is not
        // used.
        if (curl_easy_header(_easy.get(), "ETag", 0, CURLH_HEADER, -1, &tag) == CURLHE_OK) {
            _response.entityTag = tag->value;
        }
        // A transfer that breaks off may already have a status, so error can be set beside a
        // status of 200. The partial body is dropped.
        if (result != CURLE_OK) _response.body.clear();
        End(static_cast<int>(status), result == CURLE_OK ? "" : curl_easy_strerror(result));
    }

private:
    enum class State { Waiting, Running, Unheard, Over };

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning less than was offered makes curl abort the transfer. A body of exactly
        // largestAnswer bytes still passes.
        if (transfer._response.body.size() + count > transfer._request.largestAnswer) return 0;
        transfer._response.body.append(bytes, count);
        return count;
    }

    void AddHeader(const std::string& header) {
        // Appending may return the same head, so ownership is released first; otherwise reset
        // would free the list it is given.
        _headers.reset(curl_slist_append(_headers.release(), header.c_str()));
    }

    CURL* Prepare() {
        _state = State::Running;
        _easy.reset(curl_easy_init());
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request begun over HTTPS may not be redirected to plain HTTP.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         _request.url.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReadBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // An empty proxy overrides one set in the environment, which could not reach this
        // machine's own loopback.
        if (IsLoopback(_request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");

        if (_request.contentType.empty()) {
            // Only a GET is followed: a POST carries secrets meant for one host.
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        } else {
            // The size is given because the body may contain zero bytes. Curl does not copy the
            // body, so it stays in _request.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.data());
            AddHeader("Content-Type: " + _request.contentType);
            // A header without a value removes curl's own, so a large POST does not pause for a
            // "100 Continue".
            AddHeader("Expect:");
        }
        for (const std::string& header : _request.headers) AddHeader(header);
        // Curl keeps only the pointer. _headers is declared before _easy and so outlives the
        // handle.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
        return easy;
    }

    void End(int status, std::string error) {
        _state = State::Over;
        _response.status = status;
        // A 404 without a transport error becomes "HTTP 404" and keeps its body for the caller.
        _response.error =
            error.empty() && status >= kFirstErrorStatus ? fmt::format("HTTP {}", status) : std::move(error);
    }

    HttpRequest _request;
    Callback _onAnswer;
    HttpResponse _response;
    double _deadline;
    State _state = State::Waiting;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{nullptr, &curl_easy_cleanup};
    CURLM* _multi = nullptr;
};

void Http::MultiCleanup::operator()(void* multi) const {
    curl_multi_cleanup(multi);
}

Http::Http(World& world) : _world(world) {
    world.OnAnswers.Add(this, [this] { Deliver(); });
}

// Defined here, where Transfer is complete. The transfers are destroyed before _multi, which their
// destructors still use.
Http::~Http() = default;

void Http::Send(HttpRequest request, Callback onAnswer) {
    _transfers.emplace_back(std::move(request), std::move(onAnswer), _world.RealTime());
}

void Http::Deliver() {
    if (_transfers.empty()) return;
    _world.IsStepped() ? RunInTurn() : RunSideBySide();

    // Set apart first, since an answer may send the next request.
    std::list<Transfer> ended;
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        // The iterator steps on first, because splicing moves the node into the other list.
        const auto transfer = next++;
        transfer->CheckSilence(_world.RealTime());
        if (transfer->IsOver()) ended.splice(ended.end(), _transfers, transfer);
    }
    for (const Transfer& transfer : ended) CallGuarded([&] { transfer.Answer(); });
}

// Each transfer blocks until it ends, so ordered requests keep their order without further care.
void Http::RunInTurn() {
    for (Transfer& transfer : _transfers) {
        if (transfer.IsWaiting()) transfer.Run();
    }
}

void Http::RunSideBySide() {
    if (!_multi) _multi.reset(curl_multi_init());
    bool isBehindOrdered = false;
    for (Transfer& transfer : _transfers) {
        // With ordered A, plain B and ordered C, A and B start now, and C starts in a later frame,
        // once A has left the list.
        if (transfer.IsWaiting() && !(transfer.IsOrdered() && isBehindOrdered))
            transfer.StartIn(_multi.get());
        isBehindOrdered |= transfer.IsOrdered();
    }

    int count = 0;
    // Does what can be done without waiting and returns; the rest goes on next frame.
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        for (Transfer& transfer : _transfers) {
            // Only marks the transfer as over. Its handle stays in the multi until Deliver
            // destroys the transfer.
            if (transfer.Uses(message->easy_handle)) transfer.Finish(message->data.result);
        }
    }
}

}  // namespace gh
