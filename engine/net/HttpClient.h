#pragma once
// HTTP over libcurl. Transfers run on a few background worker threads, never on
// the main thread; the task forms hand the answer back through the main-thread
// queue, so awaiting code resumes on the main thread during a frame.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/tasks/Task.h"

namespace engine {

class HttpClient {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    static constexpr int kDefaultTimeoutMs = 15000;

    // Blocking; for worker threads (RunInBackground). Never throws; failures are in the response.
    static HttpResponse Send(const HttpRequest& request);

    // The request runs on a worker; the task completes on the main thread.
    static Task<HttpResponse> SendAsync(HttpRequest request);
    static Task<HttpResponse> Get(std::string url, int timeoutMs = kDefaultTimeoutMs);
    // Body sent as "application/json; charset=utf-8".
    static Task<HttpResponse> PostJson(std::string url, std::string json, int timeoutMs = kDefaultTimeoutMs);
    // Fields sent as "application/x-www-form-urlencoded".
    static Task<HttpResponse> PostForm(std::string url, const Fields& fields,
                                       int timeoutMs = kDefaultTimeoutMs);

    // Runs `job` on a network worker thread; jobs may call Send and must post back to the main thread.
    static void RunInBackground(std::function<void()> job);

    // Percent-encoding of everything but RFC 3986's unreserved characters.
    static std::string Escape(std::string_view text);
    // "a=1&b=x%20y"
    static std::string FormEncode(const Fields& fields);
};

}  // namespace engine
