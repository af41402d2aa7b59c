/*
 * Runs HttpClient against a real HTTP server on loopback that lives on its own thread in the test
 * process. Asynchronous requests complete while frames are ticked, so those tests pump the frame
 * loop until the answer is there, whereas Send blocks and needs no pump. Failures are expected as
 * data in the response: status 0 with an error text when no usable answer came, or the HTTP status
 * when one did.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Detached.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Task;
using net_test::LoopbackServer;
using net_test::PumpUntil;

// Handlers of our own beside the served table: echo a post, answer slowly.
void EchoAndSlow(httplib::Server& server) {
    // Answers "type|raw body|decoded fields", so one string shows both what was sent and how the
    // server parsed it.
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        std::string type = req.get_header_value("Content-Type");
        std::string fields;
        for (auto& [name, value] : req.params) fields += "[" + name + "=" + value + "]";
        res.set_content(type + "|" + req.body + "|" + fields, "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // Outlasts the 100 ms timeout of the "timed out" case by a wide margin.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        res.set_content("late", "text/plain");
    });
}

class HttpClientTest : public testing_support::WorldTest {
protected:
    // Ticks frames until the task completes or PumpUntil's ten seconds run out. Result() is read
    // only from a completed task; otherwise an empty response lets the caller carry on to its own
    // checks.
    HttpResponse Await(Task<HttpResponse> task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); })) << "no answer in time";
        return task.IsCompleted() ? task.Result() : HttpResponse{};
    }

    // EchoAndSlow registers its handlers before the server's catch-all GET, and httplib tries them
    // in order, so /slow is not answered with 404.
    LoopbackServer server_{EchoAndSlow};
};

TEST_F(HttpClientTest, GetAnswersOnTheMainThreadDuringALaterFrame) {
    server_.Serve("/hello.txt", "hello, world");
    bool resumedOnMain = false;
    HttpResponse seen;
    // The coroutine reaches its captures through this closure after it resumes, so the lambda must
    // stay a named local and not be a temporary.
    auto run = [&]() -> engine::Detached {
        seen = co_await HttpClient::Get(server_.Url() + "/hello.txt");
        resumedOnMain = engine::MainThread::IsMainThread();
    };
    run();
    // Status 0 doubles as "not answered yet", which the pump below waits on.
    EXPECT_EQ(seen.status, 0);  // nothing before the worker answered and a frame ran
    ASSERT_TRUE(PumpUntil([&] { return seen.status != 0; }));
    EXPECT_TRUE(resumedOnMain);
    EXPECT_TRUE(seen.Ok());
    EXPECT_EQ(seen.status, 200);
    EXPECT_EQ(seen.body, "hello, world");
    EXPECT_EQ(seen.contentLength, 12);
    EXPECT_EQ(seen.Problem(), "");
    EXPECT_EQ(server_.Hits("/hello.txt"), 1);
}

TEST_F(HttpClientTest, FailuresAreReportedInTheResponse) {
    server_.Serve("/big", std::string(5000, 'x'));
    struct Case {
        const char* name;
        HttpRequest request;
        int status;
        const char* errorFragment;  // empty: an answer came
    };
    // The defaults are roomy (5 s, 1 MiB), so a case fails only through the one limit it tightens.
    auto make = [&](std::string url, int timeoutMs = 5000, std::size_t maxBytes = 1 << 20) {
        HttpRequest r;
        r.url = std::move(url);
        r.timeoutMs = timeoutMs;
        r.maxResponseBytes = maxBytes;
        return r;
    };
    // The fragments drop their first letter so that "onnect" matches both "Connect" and "connect".
    // In the "too large" case 5000 bytes meet a limit of 1000, and the response keeps neither the
    // 200 nor a partial body.
    const Case cases[] = {
        {"missing path", make(server_.Url() + "/nothing"), 404, ""},
        {"refused", make("http://127.0.0.1:" + std::to_string(net_test::UnusedPort()) + "/x"), 0, "onnect"},
        {"timed out", make(server_.Url() + "/slow", 100), 0, "imed out"},
        {"too large", make(server_.Url() + "/big", 5000, 1000), 0, "answer larger than 1000 bytes"},
        {"not http", make("file:///etc/hostname"), 0, "rotocol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponse r = Await(HttpClient::SendAsync(c.request));
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.status, c.status);
        // An HTTP error leaves the error text empty and Problem() is built from the status, as in
        // "HTTP 404"; without an answer Problem() repeats the error text.
        if (c.status != 0) {
            EXPECT_EQ(r.error, "");
            EXPECT_EQ(r.Problem(), "HTTP " + std::to_string(c.status));
        } else {
            EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
            EXPECT_EQ(r.Problem(), r.error);
            EXPECT_EQ(r.body, "");
        }
    }
}

TEST_F(HttpClientTest, PostsJsonAndForms) {
    HttpResponse json = Await(HttpClient::PostJson(server_.Url() + "/echo", R"({"a":1})"));
    ASSERT_TRUE(json.Ok()) << json.Problem();
    // Nothing follows the last bar because a JSON body is not parsed into form fields.
    EXPECT_EQ(json.body, "application/json; charset=utf-8|{\"a\":1}|");

    HttpResponse form =
        Await(HttpClient::PostForm(server_.Url() + "/echo", {{"name", "x y&z"}, {"名", "值"}}));
    ASSERT_TRUE(form.Ok()) << form.Problem();
    // The & inside the value must travel as %26 or the server would split the field there. Each
    // Chinese character becomes its three UTF-8 bytes, and the brackets show that both fields
    // decode back unchanged.
    EXPECT_EQ(form.body,
              "application/x-www-form-urlencoded|name=x%20y%26z&%E5%90%8D=%E5%80%BC|[name=x y&z][名=值]");
}

TEST_F(HttpClientTest, HeadGivesTheLengthWithoutTheBody) {
    server_.Serve("/file.bin", std::string(321, 'b'));
    HttpRequest request;
    request.method = "HEAD";
    request.url = server_.Url() + "/file.bin";
    HttpResponse r = Await(HttpClient::SendAsync(request));
    ASSERT_TRUE(r.Ok()) << r.Problem();
    // The length can only come from the response header, since a HEAD answer carries no body.
    EXPECT_EQ(r.contentLength, 321);
    EXPECT_EQ(r.body, "");
}

TEST_F(HttpClientTest, ProgressIsReportedAndCanAbort) {
    const std::string body(200000, 'p');
    server_.Serve("/large.bin", body);
    int64_t lastReceived = -1, lastTotal = 0;
    bool decreased = false;
    HttpRequest request;
    request.url = server_.Url() + "/large.bin";
    // Send blocks, so the locals captured by reference outlive the calls. A total of 0 or less is
    // skipped, and equal successive counts are allowed, but a falling one is not.
    request.progress = [&](int64_t received, int64_t total) {
        if (received < lastReceived) decreased = true;
        lastReceived = received;
        if (total > 0) lastTotal = total;
        return true;
    };
    HttpResponse whole = HttpClient::Send(request);  // blocking form, as a worker uses it
    ASSERT_TRUE(whole.Ok()) << whole.Problem();
    EXPECT_EQ(whole.body.size(), body.size());
    EXPECT_FALSE(decreased);
    EXPECT_EQ(lastReceived, static_cast<int64_t>(body.size()));
    EXPECT_EQ(lastTotal, static_cast<int64_t>(body.size()));

    // Returning false from the callback stops the transfer, which then counts as a failure with
    // status 0.
    request.progress = [](int64_t, int64_t) { return false; };
    HttpResponse aborted = HttpClient::Send(request);
    EXPECT_FALSE(aborted.Ok());
    EXPECT_EQ(aborted.status, 0);
    EXPECT_FALSE(aborted.error.empty());
}

TEST(HttpClientEscape, KeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Escaping works on UTF-8 bytes with uppercase hex digits, and a % in the input is itself
    // escaped, so "100%" becomes "100%25".
    const Case cases[] = {{"", ""},           {"AZaz09-._~", "AZaz09-._~"},
                          {"a b", "a%20b"},   {"a/b?c=d&e", "a%2Fb%3Fc%3Dd%26e"},
                          {"100%", "100%25"}, {"名", "%E5%90%8D"}};
    for (const Case& c : cases) EXPECT_EQ(HttpClient::Escape(c.in), c.out) << c.in;
    EXPECT_EQ(HttpClient::FormEncode({}), "");
    // An empty value keeps its equals sign.
    EXPECT_EQ(HttpClient::FormEncode({{"a", "1"}, {"b c", ""}}), "a=1&b%20c=");
}

}  // namespace
