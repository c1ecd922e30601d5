/*
 * Tests the game server from outside, over real connections to a Host that lives in the test
 * process, and at the end as a separate program that gets killed. The fixture gives each test
 * fresh data and resource folders and a clock that moves only when the test changes it, so expiry
 * and weekly resets need no waiting. Most tests act through a WireClient, which carries an
 * account, its secret and the ticket from its last login; RawVisitor sends the incomplete requests
 * that a proper client cannot.
 */
#include "server/host.h"

#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <list>

#include "tests/server/server_process.h"
#include "tests/server/wire_client.h"
#include "tests/support/folders.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

constexpr int kDay = 86400;
constexpr int kFriday = 1'800'000'000;  // 2027-01-15 08:00 UTC
// 230'400 seconds after kFriday, which is 2 days and 16 hours: from Friday 08:00 to Monday 00:00
// UTC, the first second of the next ranking week.
constexpr int kNextMonday = 1'800'230'400;
// The ranking version in force at kFriday; from kNextMonday on the host counts kWeek + 1.
constexpr int kWeek = 2975;

// A connection that sends what no HTTP client would.
class RawVisitor {
public:
    RawVisitor(int port, std::string_view bytes) {
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        Send(bytes);
    }
    ~RawVisitor() { ::close(_socket); }
    // Two copies would close the same descriptor. This also rules out moving, so a group of
    // visitors needs a container that leaves its elements in place, such as std::list.
    RawVisitor(const RawVisitor&) = delete;

    // Without MSG_NOSIGNAL, writing to a connection that the host has closed would raise SIGPIPE
    // and end the whole test program.
    void Send(std::string_view bytes) const { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // True only while the connection is open and silent. recv gives 0 once the host has hung up
    // and 1 if it has answered, and both count as not open. The peek leaves a waiting byte in
    // place for Answer().
    bool IsOpen() const {
        char first = 0;
        return ::recv(_socket, &first, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }
    // Its beginning; empty when the host hangs up without one.
    std::string Answer() const {
        // Blocks until something arrives, then takes at most 64 bytes from a single recv, enough
        // for a status line. An error gives -1, which is raised to 0 so that resize never sees a
        // negative length.
        std::string answer(64, '\0');
        answer.resize(std::max<ssize_t>(::recv(_socket, answer.data(), answer.size(), 0), 0));
        return answer;
    }

private:
    int _socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

class HostTest : public testing::Test {
protected:
    HostTest() { Start(false); }

    void Start(std::optional<bool> trustsNames, std::string address = "127.0.0.1") {
        host.reset();
        host.emplace(server::HostOptions{.dataFolder = data.Path(),
                                         .resourceFolders = {resources.Path()},
                                         .address = std::move(address),
                                         .trustsNames = trustsNames,
                                         .clock = [this] { return now.load(); }});
    }
    WireClient Device(const std::string& account) const {
        return {"http://127.0.0.1:" + std::to_string(host->Port()), account};
    }
    // Unlike Device(), this leaves a player behind on the host, with the account as its display
    // name, so the account must also be valid as a name.
    WireClient Player(const std::string& account) const {
        WireClient client = Device(account);
        client.Login();
        client.Rename(account);
        return client;
    }
    httplib::Client Web() const { return httplib::Client(host->Url()); }

    // Nothing needs to listen at the redirect address: the client does not follow redirects by
    // default, so the tests read the Location header itself.
    httplib::Response Authorize(const WireClient& who,
                                const std::string& redirect = "http://127.0.0.1:9/return") const {
        return *Web().Post("/oauth/authorize?response_type=code&state=s1&redirect_uri=" + redirect,
                           httplib::Params{{"account", who.account}, {"secret", who.secret}});
    }
    std::string WebCode(const WireClient& who) const {
        const std::string link = Authorize(who).get_header_value("Location");
        // Skips the 6 characters of "&code=" and takes everything to the end, so the code has to
        // be the last parameter: "...?state=s1&code=abc" gives "abc".
        return link.substr(link.find("&code=") + 6);
    }

    TemporaryFolder data;
    TemporaryFolder resources;
    // Atomic because the host reads it through its clock while the test changes it. It and the
    // folders are declared before the host, so they are destroyed after it.
    std::atomic<std::int64_t> now = kFriday;
    std::optional<server::Host> host;
};

TEST_F(HostTest, TellsTheTime) {
    EXPECT_EQ(Web().Get("/ts")->body, "1800000000");
}

TEST_F(HostTest, ACodeWorksOnceSoonAndForItsOwnLogin) {
    const WireClient ann = Device("ann");
    const std::string code = ann.Code();
    // The refusal at the wrong login must not use up the code, since the next line still succeeds
    // with it.
    EXPECT_EQ(ann.LoginWith("LoginWithWeb", code).status, 401);
    EXPECT_EQ(ann.LoginWith("LoginWithGamesService", code).status, 200);
    EXPECT_EQ(ann.LoginWith("LoginWithGamesService", code).status, 401);

    const std::string late = ann.Code();
    // A code is already dead when exactly 300 seconds old.
    now += 300;
    EXPECT_EQ(ann.LoginWith("LoginWithGamesService", late).status, 401);
}

TEST_F(HostTest, AnAccountNeedsItsSecretUnlessNamesAreTrusted) {
    Player("ann");
    const auto statusOfImpostor = [&] {
        WireClient impostor = Device("ann");
        impostor.secret = std::string(32, 'x');
        return impostor.AskForCode().status;
    };
    EXPECT_EQ(statusOfImpostor(), 401);
    Start(std::nullopt);
    EXPECT_EQ(statusOfImpostor(), 200);
    Start(std::nullopt, "0.0.0.0");
    EXPECT_EQ(statusOfImpostor(), 401);
    // Relies on each WireClient for one account starting out with the same secret, so this new one
    // matches what Player("ann") registered.
    EXPECT_EQ(Device("ann").AskForCode().status, 200)
        << "the trusted visit must not have replaced the secret";
}

TEST_F(HostTest, TrustsNoNameFromAPageThatWasPointedAtLoopback) {
    Player("ann");
    // Every request here really arrives over loopback, so the Host header alone tells them apart.
    // The port in it is ignored, but the name must match as a whole: "127.0.0.1.evil.example"
    // merely begins like an address.
    const auto statusFor = [&](const char* hostHeader) {
        const json impostor{{"account", "ann"}, {"secret", std::string(32, 'x')}};
        return Web().Post("/games/code", {{"Host", hostHeader}}, impostor.dump(), "application/json")->status;
    };
    Start(std::nullopt);
    for (const char* own : {"localhost:1", "127.0.0.1", "[::1]:1"}) EXPECT_EQ(statusFor(own), 200) << own;
    for (const char* other : {"evil.example:1", "127.0.0.1.evil.example", "localhost.evil.example:1"})
        EXPECT_EQ(statusFor(other), 401) << other;
    Start(true);
    EXPECT_EQ(statusFor("holt.example"), 200) << "the operator's word holds";
}

TEST_F(HostTest, StoresNoSecretAndOnlyForItsOwner) {
    const WireClient ann = Player("ann");
    // Leaves an unused code outstanding, so the search below covers a code the host still has to
    // recognise.
    const std::string code = ann.Code();
    for (const fs::directory_entry& file : fs::directory_iterator(data.Path())) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path()).rdbuf();
        for (const std::string& secret : {ann.secret, ann.ticket, code})
            EXPECT_THAT(bytes.str(), Not(HasSubstr(secret)));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST_F(HostTest, ATicketReachesOnlyItsOwnPlayer) {
    WireClient ann = Player("ann");
    WireClient bob = Player("bob");
    ann.Save({{"items", "a1"}, {"others", "a2"}});
    ann.Save({{"items", "'); DROP TABLE players; --"}});
    // Bob names Ann's player in the body, yet the write must land on the player his ticket belongs
    // to. The checks below also show that a save replaces only the keys it names: Ann's "others"
    // survives her second save.
    bob.Call("UpdateUserData", {{"playerId", ann.Login()["playerId"]}, {"data", {{"items", "b1"}}}});

    EXPECT_EQ(ann.Login()["userData"], (json{{"items", "'); DROP TABLE players; --"}, {"others", "a2"}}));
    EXPECT_EQ(bob.Login()["userData"], (json{{"items", "b1"}}));
    bob.ticket = std::string(64, '0');
    EXPECT_EQ(bob.Save({{"items", "b2"}}).status, 401);
}

TEST_F(HostTest, TheBrowserSignsInAndTheDeviceIsThenLinked) {
    WireClient ann = Player("ann");
    WireClient bob = Player("bob");
    const json annId = ann.Login()["playerId"];

    bob.ticket = bob.LoginWith("LoginWithWeb", WebCode(ann), false).body["data"]["ticket"];
    // Bob's ticket now stands for Ann's player, while his games account still belongs to his own.
    // Linking it is therefore a conflict until forceLink moves it, after which his ordinary login
    // ends up at Ann's player.
    EXPECT_EQ(bob.Call("LinkGamesService", {{"code", bob.Code()}, {"forceLink", false}}).status, 409);
    EXPECT_EQ(bob.Call("LinkGamesService", {{"code", bob.Code()}, {"forceLink", true}}).status, 200);
    EXPECT_EQ(bob.Call("UnlinkDevice", {{"deviceId", "d1"}}).status, 200);
    EXPECT_EQ(bob.Call("UnlinkDevice", {{"deviceId", "d1"}}).status, 404);
    EXPECT_EQ(bob.Login()["playerId"], annId);

    const WireClient neverPlayed = Device("cy");
    // Registers the account without creating a player. The web login then answers 404 instead of
    // creating one.
    neverPlayed.Code();
    EXPECT_EQ(neverPlayed.LoginWith("LoginWithWeb", WebCode(neverPlayed), false).status, 404);
    // Everything before the @ is user information, so this address leads to evil.example although
    // it begins like a loopback one.
    EXPECT_EQ(Authorize(ann, "http://127.0.0.1:9@evil.example/").status, 400);
    ann.secret = "wrong";
    EXPECT_EQ(Authorize(ann).status, 401);
}

TEST_F(HostTest, NamesAreUniqueAndPrintable) {
    Player("ann");
    WireClient bob = Player("bob");
    // Uniqueness ignores case, and keeping one's own name is no conflict. Length counts
    // characters, not bytes: "여우" takes 6 bytes in UTF-8 but is refused as two characters, while
    // three are enough.
    const std::pair<std::string, int> kCases[] = {{"ANN", 409},  {"bob", 200},
                                                  {"여우", 400}, {std::string(26, 'b'), 400},
                                                  {"b\nb", 400}, {"여우야", 200}};
    for (const auto& [name, status] : kCases) EXPECT_EQ(bob.Rename(name).status, status) << name;
    EXPECT_EQ(bob.Login()["displayName"], "여우야");
}

TEST_F(HostTest, RanksAWeekAndStartsAfreshOnMonday) {
    const WireClient ann = Player("ann"), bob = Player("bob"), cyd = Player("cyd"), idle = Player("idle");
    // Ann and Cyd tie at 5, and the earlier submission ranks higher. Positions start at 0, so Bob
    // has 0, Ann 1 and Cyd 2; the list is cut to two entries, but myRank still reports Cyd's
    // place.
    ann.Submit(5, kWeek);
    cyd.Submit(5, kWeek);
    bob.Submit(9, kWeek);

    now = kNextMonday - 1;
    json ranking = cyd.Ranking(kWeek, 2);
    EXPECT_EQ(ranking["rankList"], R"([{"name": "bob", "score": 9, "position": 0},
                                       {"name": "ann", "score": 5, "position": 1}])"_json);
    EXPECT_EQ(ranking["myRank"], (json{{"score", 5}, {"position", 2}}));
    EXPECT_EQ(ranking["NextReset"], "2027-01-18T00:00:00Z");
    EXPECT_EQ(ranking["isReset"], false);
    EXPECT_EQ(idle.Ranking()["myRank"]["position"], -1);

    now = kNextMonday;
    // The old week closes at the very second of the reset. That this score was not recorded shows
    // at the end, where Ann's previous rank is still 1, behind Bob's 9.
    EXPECT_EQ(ann.Submit(99, kWeek).status, 409);
    ranking = ann.Ranking(kWeek);
    EXPECT_EQ(ranking["isReset"], true);
    EXPECT_EQ(ranking["Version"], kWeek + 1);
    EXPECT_EQ(ranking["rankList"], json::array());
    EXPECT_EQ(idle.Ranking(kWeek)["PreviousRank"], -1);
    bob.Submit(1, kWeek + 1);
    EXPECT_EQ(ann.Ranking(kWeek + 1)["PreviousRank"], 1);
}

TEST_F(HostTest, DeletesAPlayerAtExpiryUnlessThatIsCancelled) {
    WireClient ann = Player("ann");
    const WireClient bob = Player("bob");
    const json oldId = ann.Login()["playerId"];
    ann.Save({{"items", "a"}});
    // The parameter picks the period of grace: "1" gives 7 days and "0" gives 14.
    EXPECT_EQ(bob.Script("registDeletePlayerAccount", {"1"})["accountExpireTime"], kFriday + 7 * kDay);
    EXPECT_EQ(ann.Script("registDeletePlayerAccount", {"0"})["accountExpireTime"], kFriday + 14 * kDay);
    bob.Script("cancelDeletePlayerAccount", json::array());

    // The last second before Ann's deletion, when her account must still work in full. Two Mondays
    // have passed since kFriday, hence kWeek + 2.
    now += 14 * kDay - 1;
    EXPECT_EQ(ann.Submit(7, kWeek + 2).status, 200);
    EXPECT_EQ(ann.Ranking()["isDelete"], true);
    EXPECT_EQ(ann.Ranking()["registTime"], kFriday);

    // Deletion takes effect at the expiry time itself: the ticket fails and her score leaves the
    // ranking. Bob's date passed a week earlier, but he had cancelled. Logging in again gives the
    // same account a new, empty player.
    now += 1;
    EXPECT_EQ(ann.Save({{"items", "b"}}).status, 401);
    EXPECT_EQ(bob.Ranking()["isDelete"], false);
    EXPECT_EQ(bob.Ranking()["rankList"], json::array());
    const json fresh = ann.Login();
    EXPECT_NE(fresh["playerId"], oldId);
    EXPECT_EQ(fresh["userData"], json::object());
}

TEST_F(HostTest, RefusesBadRequestsWithAReasonAndChangesNothing) {
    WireClient ann = Player("ann");
    ann.Save({{"items", "kept"}});
    // Several bodies pair a valid "items" with something wrong, to show that nothing is applied in
    // part. The value 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits
    // before the range check.
    const struct {
        std::string operation;
        std::string body;
        int status;
        std::string type = "application/json";
    } kCases[] = {
        {"UpdateUserData", R"({"data": {"items": "x")", 400},
        {"UpdateUserData", "[]", 400},
        {"UpdateUserData", R"({"data": {"items": "x"}})", 400, "text/plain"},
        {"UpdateUserData", R"({"data": {"items": "x", "z": 1}})", 400},
        {"UpdateUserData", R"({"data": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}", 400},
        {"UpdateUserData", R"({"data": {"items": ")" + std::string(400'000, 'x') + "\"}}", 413},
        {"UpdateUserData", R"({"data": {"items": ")" + std::string(2'000'000, 'x') + "\"}}", 413},
        {"UpdateUserData", R"({"data": {"a":"","b":"","c":"","d":"","e":"","f":"","g":"","h":""}})", 413},
        {"UpdateStatistic", R"({"name": "WeeklyRank", "value": 4294967297, "version": 2975})", 400},
        {"UpdateStatistic", R"({"name": "WeeklyRank", "value": -1, "version": 2975})", 400},
        {"UpdateStatistic", R"({"name": "Other", "value": 1, "version": 2975})", 404},
        {"ExecuteScript", R"({"function": "registDeletePlayerAccount", "parameter": 1})", 400},
        {"ExecuteScript", R"({"function": "LoadLeaderBoard", "parameter": []})", 400},
        {"ExecuteScript", R"({"function": "other"})", 404},
        {"Nothing", "{}", 404},
    };
    for (const auto& bad : kCases) {
        SCOPED_TRACE(bad.body.substr(0, 70));
        const auto answer = Web().Post("/backend/" + bad.operation,
                                       {{"Authorization", "Bearer " + ann.ticket}}, bad.body, bad.type);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, bad.status);
        // Parsing throws if the body is not JSON, so even refusals of malformed or oversized input
        // must come as JSON with a reason.
        EXPECT_NE(json::parse(answer->body).value("errorMessage", ""), "");
    }
    EXPECT_EQ(ann.Login()["userData"], (json{{"items", "kept"}}));
    EXPECT_EQ(ann.Ranking()["rankList"], json::array());
    EXPECT_EQ(ann.Ranking()["isDelete"], false);
}

TEST_F(HostTest, NoHeadCanMakeItHoardMemory) {
    // The range is ignored: the whole body comes back with 200, not 206 with one part for each
    // range.
    const auto ranged = Web().Get("/ts", {{"Range", "bytes=0-,0-,0-"}});
    EXPECT_EQ(std::pair(ranged->status, ranged->body), std::pair(200, std::string("1800000000")));

    std::string headers;
    // 5000 lines of 6 bytes make 30'000 bytes, and no blank line ends the head. The host has to
    // refuse while still reading, because waiting for the end would leave Answer() blocked.
    for (int i = 0; i < 5000; ++i) headers += "a: b\r\n";
    EXPECT_THAT(RawVisitor(host->Port(), "GET /ts HTTP/1.1\r\n" + headers).Answer(), HasSubstr("400 Bad"));
    EXPECT_THAT(RawVisitor(host->Port(), "GET /" + std::string(30'000, 'a')).Answer(), HasSubstr("414 URI"));
}

TEST_F(HostTest, AnswersAndStopsWithoutWaitingForIdleVisitors) {
    std::list<RawVisitor> idle;
    // Twelve visitors each stop in the middle of a request line. The next request must be served
    // while they all stay connected, not after they have been dropped.
    for (int i = 0; i < 12; ++i) idle.emplace_back(host->Port(), "GET /t");
    EXPECT_EQ(Web().Get("/ts")->status, 200);
    for (const RawVisitor& visitor : idle) EXPECT_TRUE(visitor.IsOpen()) << "it was waited out";

    // A host that waited for the rest of this request would answer it.
    const RawVisitor unfinished(host->Port(), "GET /t");
    // A full round trip, which gives the host time to take up the unfinished connection before it
    // is shut down.
    Web().Get("/ts");
    const std::jthread finisher([&](std::stop_token hostHasGone) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate is always false, so only the two seconds or a stop request end the wait.
        // If the host shuts down promptly, the rest of the request goes to a closed connection; if
        // it lingers, it receives a complete request and its answer fails the check below.
        std::condition_variable_any().wait_for(lock, hostHasGone, std::chrono::seconds(2),
                                               [] { return false; });
        unfinished.Send("s HTTP/1.1\r\n\r\n");
    });
    host.reset();
    EXPECT_EQ(unfinished.Answer(), "");
}

TEST_F(HostTest, ServesFilesFromItsFoldersOnly) {
    resources.Write("Site/terms.html", "shipped");
    resources.Write("Site/policy/policy.json", "shipped");
    resources.Write("Bundles/image", "pack");
    resources.Write("private.json", "private");
    // The same path exists in both folders, and the operator's file has to win over the shipped
    // one.
    data.Write("site/policy/policy.json", "the operator's");

    EXPECT_EQ(Web().Get("/terms?game=x")->body, "shipped");
    EXPECT_EQ(Web().Get("/policy/policy.json")->body, "the operator's");
    const auto pack = Web().Get("/packs/image");
    EXPECT_EQ(pack->body, "pack");
    const httplib::Headers known{{"If-None-Match", pack->get_header_value("ETag")}};
    EXPECT_EQ(Web().Get("/packs/image", known)->status, 304);
    // The tag must follow the content: with the old tag, a replaced pack is sent in full instead
    // of answered with 304.
    resources.Write("Bundles/image", "new pack");
    EXPECT_EQ(Web().Get("/packs/image", known)->body, "new pack");

    // Joining a folder with an absolute path in std::filesystem discards the folder, so a path
    // like this must be refused before any such join.
    const std::string absolute = resources.Path() / "private.json";
    for (const std::string& path :
         std::vector<std::string>{"/../services.sqlite", "/%2e%2e/private.json", "/packs/..%2fprivate.json",
                                  "/packs/" + absolute, '/' + absolute, "/terms.html%00", "/packs/", "/"}) {
        EXPECT_EQ(Web().Get(path)->status, 404) << path;
    }
}

TEST_F(HostTest, WillNotShareABusyPort) {
    EXPECT_THROW(server::Host({.dataFolder = data.Path(), .port = host->Port()}), std::runtime_error);
}

TEST_F(HostTest, TheOperatorSetsAMinimumVersionAndGrantsARewardThatPaysOnce) {
    // The command is a separate process working on the same data folder, and the running host must
    // see the change without a restart.
    ASSERT_EQ(ServerProcess(data.Path(), {"set-title-data", "minVersion", "1.4"}).Stop(), 0);
    EXPECT_EQ(Device("ann").Login()["titleData"]["minVersion"], "1.4");

    ASSERT_EQ(ServerProcess(data.Path(), {"grant-reward", "abc123", "50"}).Stop(), 0);
    // The refused amount must leave the first grant intact: the claim below still pays 50 times
    // 1000.
    EXPECT_EQ(ServerProcess(data.Path(), {"grant-reward", "abc123", "3000000"}).Stop(), 1);
    const auto claim = [&](const char* device, const char* game) {
        return Web()
            .Post("/QuenlorGameData/GameReward.aspx", httplib::Params{{"idx", device}, {"gameid", game}})
            ->body;
    };
    // Claims with the wrong device or game pay nothing and leave the grant in place. The device
    // matches regardless of case, since abc123 was granted and ABC123 collects.
    EXPECT_EQ(claim("OTHER", "1"), "0");
    EXPECT_EQ(claim("ABC123", "2"), "0");
    EXPECT_EQ(claim("ABC123", "1"), "50000");
    EXPECT_EQ(claim("ABC123", "1"), "0");
}

TEST(ServerProgram, KeepsWhatItAcknowledgedThroughAKill) {
    const TemporaryFolder data;
    ServerProcess first(data.Path(), {"--port", "0"});
    WireClient ann(first.Url(), "ann");
    ann.Login();
    for (int i = 1; i <= 20; ++i) ASSERT_EQ(ann.Save({{"items", std::to_string(i)}}).status, 200);
    // SIGKILL leaves no chance to flush anything, so each save must have been durable before its
    // 200 went out.
    first.Stop(SIGKILL);

    // Takes over the first server's port, because ann keeps the address she was built with.
    ServerProcess second(data.Path(), {"--port", first.Port()});
    EXPECT_EQ(ann.Rename("ann").status, 200) << "the ticket still holds";
    EXPECT_EQ(ann.Login()["userData"]["items"], "20");
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

using HostThreads = HostTest;
TEST_F(HostThreads, OfManyWhoAskAtOnceOneGetsAName) {
    // The sanitizer cannot see the guards of the HTTP library's statics, so they are made before the race.
    Player("first").Rename("x");
    std::atomic<int> winners = 0;
    std::vector<std::jthread> players;
    for (int i = 0; i < 16; ++i) {
        players.emplace_back(
            [&, i] { winners += Player("player" + std::to_string(i)).Rename("fox").status == 200; });
    }
    // Destroying the threads joins them, so every rename has finished before the winners are
    // counted.
    players.clear();
    EXPECT_EQ(winners, 1);
}

}  // namespace
}  // namespace gh
