/*
 * Serves the site's files and the game's JSON operations over HTTP, with one database behind them.
 * Host owns a Listener, which sets up its handlers, binds its port and then runs the library's
 * loop on a thread of its own. GET requests are answered before routing; a POST to an operation
 * goes through Perform, and Transact runs the work in one transaction under _mutex. A Refusal
 * thrown on the way becomes a JSON error in ReportException.
 */
#include "server/host.h"

#include <fmt/core.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "server/http/connection.h"
#include "server/http/site.h"
#include "server/operations/accounts.h"
#include "server/operations/players.h"
#include "server/operations/ranking.h"
#include "server/operations/rewards.h"

namespace gh::server {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

// This is 1,048,576 bytes. The library answers a longer body with 413, which GiveReason reports as
// TooMuchData.
constexpr std::size_t kLargestRequest = 1 << 20;
// Each connection holds one, and a browser opens half a dozen that it may never use.
constexpr std::size_t kWorkers = 32;

// Games answers go out bare and the others inside a "data" object. WithTicket also finds the
// player before the operation runs.
enum class Kind { Games, Login, WithTicket };

struct Operation {
    const char* path;
    Kind kind;
    json (*run)(Call&, const json&);
};

constexpr Operation kOperations[] = {
    {"/games/signin", Kind::Games, SignIn},
    {"/games/code", Kind::Games, IssueServerAuthCode},
    {"/backend/LoginWithGamesService", Kind::Login, LoginWithGamesService},
    {"/backend/LoginWithWeb", Kind::Login, LoginWithWeb},
    {"/backend/LinkGamesService", Kind::WithTicket, LinkGamesService},
    {"/backend/UnlinkDevice", Kind::WithTicket, UnlinkDevice},
    {"/backend/UpdateDisplayName", Kind::WithTicket, UpdateDisplayName},
    {"/backend/UpdateUserData", Kind::WithTicket, UpdateUserData},
    {"/backend/UpdateStatistic", Kind::WithTicket, UpdateStatistic},
    {"/backend/ExecuteScript", Kind::WithTicket, ExecuteScript},
};

void SetJson(Response& response, const json& body) {
    // By default dump throws on text that is not valid UTF-8; with replace, the bad bytes become
    // replacement characters and the answer still goes out.
    response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

void SetError(Response& response, int status, ErrorCode code, const std::string& reason) {
    response.status = status;
    SetJson(response, {{"errorCode", code}, {"errorMessage", reason}});
}

void ReportException(const Request& request, Response& response, const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Refusal& refusal) {
        SetError(response, refusal.HttpStatus(), refusal.code, refusal.what());
    } catch (const std::exception& failure) {
        // The details go to the log alone. The body stays empty, so GiveReason fills in a general
        // message.
        fmt::print(stderr, "services host: {} failed: {}\n", request.method, failure.what());
        response.status = 500;
    }
}

// For what the HTTP library turns away by itself.
void GiveReason(const Request&, Response& response) {
    // The library calls this for errors set by the handlers as well, and a body means that the
    // reason is already given.
    if (!response.body.empty()) return;
    const ErrorCode code = response.status == 404   ? ErrorCode::NotFound
                           : response.status == 413 ? ErrorCode::TooMuchData
                                                    : ErrorCode::BadRequest;
    SetError(response, response.status, code,
             fmt::format("the request cannot be served (HTTP {})", response.status));
}

// A web page cannot send this content type to another site, so none can act in a visitor's name.
json JsonBody(const Request& request) {
    // With false, broken JSON gives a discarded value instead of an exception. That value is no
    // object, so the test below covers it too.
    json body = json::parse(request.body, nullptr, false);
    if (!request.get_header_value("Content-Type").starts_with("application/json") || !body.is_object()) {
        throw Refusal(ErrorCode::BadRequest, "the body must be a JSON object, sent as application/json");
    }
    return body;
}

// The fields of the query and of the form.
json FormBody(const Request& request) {
    json form = json::object();
    // The values are all strings, and a name sent twice keeps the later one.
    for (const auto& [name, value] : request.params) form[name] = value;
    return form;
}

std::string TicketOf(const Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // The scheme must match exactly: "Bearer abc" gives "abc", and a missing or different header
    // gives an empty ticket.
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

bool IsLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

// A web page whose own name was pointed at this machine gets here too, as does a proxy; but they ask for
// another host.
bool AsksForLoopback(const Request& request) {
    const std::string host = request.get_header_value("Host");
    // The port is optional, so both forms are tried: "localhost:8080" is cut to "localhost" and
    // "[::1]:80" to "[::1]". A bare "::1" has to match whole, since the cut would leave only ":".
    return IsLoopback(host) || IsLoopback(host.substr(0, host.rfind(':')));
}

HostOptions WithDefaults(HostOptions options) {
    if (!options.clock) options.clock = [] { return std::time(nullptr); };
    return options;
}

}  // namespace

class Host::Listener final : private httplib::Server {
public:
    explicit Listener(HostOptions options)
        : _options(WithDefaults(std::move(options))), _site(_options), _database(_options.dataFolder) {
        // The socket options take effect when Bind makes the socket, and the handlers must be in
        // place before the thread takes its first request.
        Configure();
        Route();
        Bind();
        _thread = std::thread([this] { listen_after_bind(); });
        // stop() does nothing to a server that has not begun.
        while (!is_running()) std::this_thread::yield();
    }

    ~Listener() override {
        stop();
        // The library's loop waits for its workers before it returns. Connections still open are
        // signalled before the join, or one that sits idle could hold it up.
        _stopping.Raise();
        _thread.join();
    }

    const HostOptions& Options() const { return _options; }

private:
    void Configure() {
        set_tcp_nodelay(true);
        set_payload_max_length(kLargestRequest);
        // The library takes ownership of the raw pointer and deletes the pool itself.
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
        // The default would share a busy port silently.
        set_socket_options([](socket_t socket) {
            // Address reuse still lets a restarted host take its port while old connections linger
            // in the system.
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_exception_handler(ReportException);
        set_error_handler(Handler(GiveReason));
    }

    // One request to a connection, since a kept one would hold a worker.
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket, _stopping);
        bool isClosed = false;
        return process_request(connection, /*close_connection=*/true, isClosed, [&](Request& request) {
            connection.BeginBody();
            // The library would build, in memory, a copy of the answer for each of thousands of ranges.
            request.ranges.clear();
        });
    }

    void Bind() {
        // For port 0 the system picks a free one, which is stored so that Port and Url report the
        // real number. Both ways of failing end in -1, and the exception leaves the constructor
        // before a thread exists.
        if (_options.port == 0) {
            _options.port = bind_to_any_port(_options.address);
        } else if (!bind_to_port(_options.address, _options.port)) {
            _options.port = -1;
        }
        if (_options.port < 0) throw std::runtime_error("cannot listen on that port of " + _options.address);
        // The library's queue holds five connections, and a sixth would wait a second.
        ::listen(svr_sock_, SOMAXCONN);
    }

    void Route() {
        // Runs before the library reads a body, so a request can be turned away by its headers
        // alone.
        set_pre_routing_handler([this](const Request& request, Response& response) {
            if (request.method == "GET") {
                ServeGet(request, response);
            } else if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding") ||
                       request.has_header("Content-Encoding")) {
                // The library bounds only a plain body of a stated length.
                SetError(response, 411, ErrorCode::BadRequest, "send a plain body and its length");
            } else {
                return HandlerResponse::Unhandled;
            }
            return HandlerResponse::Handled;
        });
        for (const Operation& operation : kOperations) {
            // The handler keeps a reference to the table's entry, which is sound because
            // kOperations has static storage.
            Post(operation.path, [this, &operation](const Request& request, Response& response) {
                SetJson(response, Perform(operation, request));
            });
        }
        Post("/oauth/authorize", [this](const Request& request, Response& response) {
            // The work returns the target as a JSON string. Status 303 makes the browser fetch it
            // with GET instead of repeating the POST.
            response.set_redirect(
                Transact(request, [&](Call& call) { return AuthorizeInBrowser(call, FormBody(request)); }),
                303);
        });
        Post("/QuenlorGameData/GameReward.aspx", [this](const Request& request, Response& response) {
            const json reply =
                Transact(request, [&](Call& call) { return ClaimReward(call, FormBody(request)); });
            response.set_content(reply.dump(), "text/plain");
        });
    }

    void ServeGet(const Request& request, Response& response) const {
        if (request.path == "/ts")
            return response.set_content(std::to_string(_options.clock()), "text/plain");

        const auto file = _site.Find(request.path);
        if (!file) return SetError(response, 404, ErrorCode::NotFound, "there is no such page");
        response.set_header("ETag", file->entityTag);
        // Only an exact match counts; a list of tags gets the whole file again.
        if (request.get_header_value("If-None-Match") == file->entityTag) {
            response.status = 304;
            return;
        }
        std::ostringstream bytes;
        bytes << std::ifstream(file->path, std::ios::binary).rdbuf();
        response.set_content(std::move(bytes).str(), file->contentType);
    }

    json Perform(const Operation& operation, const Request& request) {
        // Checked before Transact, so a malformed body never waits for the lock.
        const json body = JsonBody(request);
        const json data = Transact(request, [&](Call& call) {
            // The ticket is looked up inside the transaction, so the player and the operation's
            // work belong to the same commit.
            if (operation.kind == Kind::WithTicket) call.player = PlayerOfTicket(call, TicketOf(request));
            return operation.run(call, body);
        });
        return operation.kind == Kind::Games ? data : json{{"data", data}};
    }

    // The answer is sent only after the commit, so what was acknowledged survives a kill.
    json Transact(const Request& request, const std::function<json(Call&)>& work) {
        // Both must hold: the host listens on loopback and the request names it so. An explicit
        // trustsNames, even false, overrides the result.
        const bool isLocal = IsLoopback(_options.address) && AsksForLoopback(request);
        // One call at a time uses the database and the clock reading that goes with it; the other
        // workers wait here.
        const std::scoped_lock lock(_mutex);
        Call call{_database, _options.clock(), _options.trustsNames.value_or(isLocal)};
        // Comes before the transaction opens, so it is not part of the work that goes uncommitted
        // when the call throws.
        DeleteExpiredPlayers(call);
        Database::Transaction transaction(_database);
        json result = work(call);
        transaction.Commit();
        return result;
    }

    HostOptions _options;
    Site _site;
    std::mutex _mutex;
    Database _database;
    StopSignal _stopping;
    std::thread _thread;
};

Host::Host(HostOptions options) : _listener(std::make_unique<Listener>(std::move(options))) {}

// Defined here because the unique_ptr needs the complete Listener to delete it.
Host::~Host() = default;

std::string Host::Url() const {
    const std::string& address = _listener->Options().address;
    const bool isIpv6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? '[' + address + ']' : address, Port());
}

int Host::Port() const {
    return _listener->Options().port;
}

void SetTitleData(const std::filesystem::path& dataFolder, const std::string& key, const std::string& value) {
    // Opens the database for this one statement, so it needs no Host. The values are bound to the
    // placeholders, so quotes in them need no escaping.
    Database(dataFolder).Run("INSERT OR REPLACE INTO title_data VALUES (?, ?)", {key, value});
}

}  // namespace gh::server
