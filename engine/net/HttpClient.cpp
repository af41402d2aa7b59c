/*
 * Runs blocking libcurl transfers on a small pool of threads and turns each outcome into an
 * HttpResponse. Get, PostJson and PostForm fill in a request and pass it to SendAsync, which
 * queues a job that calls Send and puts the answer into a completion source; the caller gets that
 * source's task. During a transfer libcurl calls back into OnWrite, which gathers the body, and
 * OnProgress, which can abort it. OnProgress also reads the pool's stop flag, so that the threads
 * can be joined at exit.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

// A few threads that run network jobs. They start on demand and are stopped and
// joined when the program ends; a transfer still running then is aborted.
class WorkerPool {
public:
    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }

    ~WorkerPool() {
        {
            // The flag is set under the mutex so that a worker cannot test the wait condition and
            // then miss the wake-up. join waits for running jobs; a transfer among them ends early
            // once OnProgress sees the flag.
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            // Queued jobs hold completion sources whose teardown would resume tasks during exit.
            if (!jobs_.empty()) new std::deque<std::function<void()>>(std::move(jobs_));
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Run(std::function<void()> job) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
        // A thread is added only when none is waiting. From an empty pool, two quick calls can
        // start two threads; with four threads busy, a fifth job stays queued until one is free.
        if (idle_ == 0 && threads_.size() < kMaxThreads) threads_.emplace_back([this] { Loop(); });
        wake_.notify_one();
    }

    bool Stopping() const { return stopping_.load(std::memory_order_relaxed); }

private:
    static constexpr std::size_t kMaxThreads = 4;

    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                ++idle_;
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                --idle_;
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // The job runs outside the lock, so other workers can take jobs meanwhile and the job
            // itself may queue more.
            try {
                job();
            } catch (...) {
                // A job must not take its worker down; its own task reports what it could.
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    std::atomic<bool> stopping_{false};
};

struct Transfer {
    const HttpRequest* request = nullptr;
    std::string body;
    bool tooLarge = false;
};

// libcurl ends the transfer when fewer bytes are reported than it handed over, so returning 0
// refuses the chunk, and tooLarge tells Send why. With a limit of 100 and 90 bytes held, a chunk
// of 10 is taken and one of 11 refused.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (t->body.size() + bytes > t->request->maxResponseBytes) {
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, bytes);
    return bytes;
}

// A non-zero return aborts the transfer. libcurl also calls this while no data moves, which lets
// exit interrupt a stalled transfer. It reports an unknown total as 0, passed on as -1.
int OnProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (WorkerPool::Instance().Stopping()) return 1;
    if (t->request->progress && !t->request->progress(received, total > 0 ? total : -1)) return 1;
    return 0;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResponse HttpClient::Send(const HttpRequest& request) {
    GlobalInit();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "could not start an HTTP transfer";
        return response;
    }
    Transfer transfer;
    transfer.request = &request;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // libcurl takes 0 as no limit here and as its own default for connecting, hence the floor of 1
    // in both. With timeoutMs at 2000 and connectTimeoutMs at 5000, connecting gets 2000.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, request.timeoutMs)));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::max(1, std::min(request.connectTimeoutMs, request.timeoutMs))));
    // Loopback never goes through a proxy from the environment.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        if (request.method == "POST")
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
        else
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // A POST sets its body even when empty, or libcurl would try to read one through its read
        // callback. For other verbs POSTFIELDS alone would turn the request into a POST;
        // CUSTOMREQUEST keeps the verb.
        if (request.method == "POST" || !request.body.empty()) {
            // The explicit size lets the body contain zero bytes. libcurl keeps only the pointer
            // to the body, so request must stay unchanged until the transfer returns.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        }
    }

    CURLcode result = curl_easy_perform(curl);
    // An answer with status 404 or 500 also lands here; only transport failures go to the branches
    // below.
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response.status = static_cast<int>(status);
        response.contentLength = length;
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge) {
        response.error = "answer larger than " + std::to_string(request.maxResponseBytes) + " bytes";
    } else {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
    TaskCompletionSource<HttpResponse> source;
    // The job owns the request, so nothing of the caller's has to outlive this call.
    RunInBackground([source, request = std::move(request)]() mutable { source.TrySetResult(Send(request)); });
    return source.Task();
}

Task<HttpResponse> HttpClient::Get(std::string url, int timeoutMs) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutMs = timeoutMs;
    return SendAsync(std::move(request));
}

Task<HttpResponse> HttpClient::PostJson(std::string url, std::string json, int timeoutMs) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(json);
    request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    request.timeoutMs = timeoutMs;
    return SendAsync(std::move(request));
}

Task<HttpResponse> HttpClient::PostForm(std::string url, const Fields& fields, int timeoutMs) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = FormEncode(fields);
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.timeoutMs = timeoutMs;
    return SendAsync(std::move(request));
}

void HttpClient::RunInBackground(std::function<void()> job) {
    WorkerPool::Instance().Run(std::move(job));
}

std::string HttpClient::Escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // unsigned char keeps bytes above 127 positive, so the shift gives a valid index into hex:
    // byte 0xE9 becomes %E9.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string HttpClient::FormEncode(const Fields& fields) {
    std::string out;
    for (auto& [name, value] : fields) {
        // Each pair adds at least '=', so a non-empty out means a pair came before, even one with
        // an empty name and value.
        if (!out.empty()) out += '&';
        out += Escape(name);
        out += '=';
        out += Escape(value);
    }
    return out;
}

}  // namespace engine
