/*
 * Drives an HTTP client against real servers on loopback and checks what its callback receives.
 * The fixture tests use a stepped world: Send starts a request and a later Step delivers the
 * answer, so the test decides when time moves. The thread test runs an unstepped world in real
 * time instead, and the last test covers query parsing alone.
 */
#include "platform/net/http.h"

#include <gmock/gmock.h>
#include <openssl/x509.h>

#include "engine/scene/world.h"
#include "platform/net/url.h"
#include "tests/platform/scripted_server.h"

namespace gh {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    // A single Step has to bring the answer, however slow the server is, because value() throws if
    // the callback has not run by then.
    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "an answer never comes inside the call";
        world.Step();
        return answer.value();
    }

    ScriptedServer server;
    World world;
    Http http{world};
};

TEST_F(HttpTest, TellsAnErrorStatusFromNoAnswer) {
    server.Set("/ok", {200, "fine"});
    server.Set("/gone", {410, "sorry"});
    server.Set("/huge", {200, std::string(2000, 'x')});
    server.Set("/slow", {200, "late", 150ms});
    // Status 0 stands for no answer at all. The 2000 bytes of /huge exceed the limit of 1000, so
    // its status stays 200 while the body is dropped and IsOk() turns false.
    const struct {
        std::string url;
        int status;
        std::string body;
        bool isOk;
    } kCases[] = {
        {server.Url("/ok"), 200, "fine", true}, {server.Url("/gone"), 410, "sorry", false},
        {server.Url("/huge"), 200, "", false},  {"http://127.0.0.1:1/", 0, "", false},
        {"file:///etc/passwd", 0, "", false},
    };
    for (const auto& expected : kCases) {
        const HttpResponse response = Exchange({.url = expected.url, .largestAnswer = 1000});
        EXPECT_EQ(std::tuple(response.status, response.body, response.IsOk()),
                  std::tuple(expected.status, expected.body, expected.isOk))
            << expected.url;
    }
    // The server waits 150 ms and the client gives up after 30 ms.
    EXPECT_TRUE(Exchange({.url = server.Url("/slow"), .timeoutSeconds = 0.03}).IsConnectionError());
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread listening([&] { impostor.listen_after_bind(); });
    while (!impostor.is_running()) std::this_thread::yield();

    const HttpResponse response = Exchange({.url = "https://127.0.0.1:" + std::to_string(port)});
    // Needed before the scope ends: the thread's destructor joins, and listen_after_bind() returns
    // only once the server is stopped.
    impostor.stop();
    EXPECT_TRUE(response.IsConnectionError());
    EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST_F(HttpTest, AFaultKeepsTheRequestFromTheServer) {
    Faults::Instance().Set(Outside::Web, Fault::Refuse);
    EXPECT_EQ(Exchange({.url = server.Url()}).status, 503);
    Faults::Instance().Set(Outside::Web, Fault::Fail);
    EXPECT_TRUE(Exchange({.url = server.Url()}).IsConnectionError());

    Faults::Instance().Set(Outside::Web, Fault::Silent);
    int answers = 0;
    http.Send({.url = server.Url(), .timeoutSeconds = 1}, [&](const HttpResponse&) { ++answers; });
    // Brackets the timeout of one second: still nothing after 55 frames, exactly one answer after
    // 65.
    world.StepFrames(55);
    EXPECT_EQ(answers, 0);
    world.StepFrames(10);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(server.Served(), testing::IsEmpty());
}

TEST(HttpThreads, ALiveRunStepsOnWhileItWaitsAndKeepsWritesInOrder) {
    ScriptedServer server;
    server.Set("/old", {200, "", 300ms});
    World world({.isStepped = false});
    Http http(world);
    std::vector<std::string> answered;
    // /old takes 300 ms. The ordered /new has to wait for it although its own answer has no delay,
    // while the unordered /other overtakes both.
    for (const std::string path : {"/old", "/new", "/other"}) {
        http.Send({.url = server.Url(path), .isOrdered = path != "/other"},
                  [&, path](const HttpResponse&) { answered.push_back(path); });
    }
    while (answered.size() < 3) {
        world.Step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_THAT(answered, ElementsAre("/other", "/old", "/new"));
    EXPECT_EQ(server.Served(), answered);
}

TEST(Url, FindsTheItemOfExactlyThatName) {
    // code_x must not pass for code, and malformed escapes such as %zz stay as written while %2F
    // is decoded.
    EXPECT_EQ(QueryValue("g://x?state=1&code_x=no&code=4%2F0a%zz%=tail&scope=p", "code"), "4/0a%zz%");
    EXPECT_EQ(QueryValue("g://x/code=1", "code"), "");
    EXPECT_EQ(QueryValue('?' + EncodeFields({{"a", "여우 &=?"}, {"b", "2"}}), "a"), "여우 &=?");
}

}  // namespace
}  // namespace gh
