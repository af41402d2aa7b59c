/*
 * Checks the content server for a newer catalog, switches to it, and measures or downloads the
 * files that are missing locally. Each operation returns its handle at once. Blocking requests run
 * on HTTP workers with copied data, and their results return through ContentState::Post, so the
 * shared state is changed on the main thread and work from before a Reset is dropped. A check
 * records the remote catalog hash, which a later update uses to verify the catalog it fetched.
 * Downloads are hashed on the worker and stored on the main thread, where later lookups find them
 * by hash and file name.
 */
#include "engine/content/ContentUpdater.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include "engine/content/ContentState.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

constexpr int kCheckTimeoutMs = 10000;
constexpr int kCatalogTimeoutMs = 30000;
constexpr int kFileTimeoutMs = 120000;
// 32 shifted left by 20 bits is 33,554,432 bytes, or 32 MiB; the file limit below works out to 512
// MiB the same way.
constexpr std::size_t kMaxCatalogBytes = std::size_t{32} << 20;
constexpr std::size_t kMaxFileBytes = std::size_t{512} << 20;
constexpr const char* kCatalogFile = "catalog.json";
constexpr const char* kCatalogHashFile = "catalog.hash";
constexpr const char* kCatalogBaseFile = "catalog.base";

std::string Trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Upper-case digits are refused because hashes are compared as plain strings, where case counts.
bool IsHash(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Network trouble is expected (offline players): a warning, and the game goes on with what it has.
void FailQuietly(AsyncOperationState& op, const std::string& text) {
    Log::Warning(text);
    op.Fail(text);
}

// For misuse and for server content that does not verify, as opposed to plain connection trouble.
void FailLoudly(AsyncOperationState& op, const std::string& text) {
    Log::Error(text);
    op.Fail(text);
}

// On false the operation has already been failed, so the caller just returns.
bool CheckInitialized(AsyncOperationState& op, const char* what) {
    if (ContentState::Get().initialized) return true;
    FailLoudly(op, std::string("Content: not initialized; cannot ") + what);
    return false;
}

// A self-contained copy of what a worker needs, so it touches neither the catalog nor the shared
// state. A negative size means the catalog gave none.
struct PendingFile {
    std::string address;
    std::string file;
    std::string hash;
    std::string url;
    std::string cachePath;
    int64_t size = -1;
};

// Files the entries of the keys still need, each version once.
std::vector<PendingFile> PendingFiles(const std::vector<std::string>& keys, MergeMode merge) {
    auto& s = ContentState::Get();
    std::vector<PendingFile> pending;
    std::set<std::pair<std::string, std::string>> seen;
    for (const CatalogEntry* e : s.Resolve(keys, merge, nullptr)) {
        // Entries sharing both hash and file are one download, so they are counted and fetched
        // once.
        if (!seen.insert({e->hash, e->file}).second || !s.NeedsDownload(*e)) continue;
        // The URL is built even when no server is set; callers check the server before they use
        // it.
        pending.push_back({e->address, e->file, e->hash, ContentUpdater::RemoteUrl(s.server, e->file),
                           s.CachedPath(*e), e->size});
    }
    return pending;
}

// Fills in the sizes the catalog does not give from the server's headers; false and `error` when one cannot
// be had.
bool MeasureUnknownSizes(std::vector<PendingFile>& files, std::string& error) {
    // Blocks on one HEAD request per unknown size, so call it from a worker. It stops at the first
    // failure, leaving the sizes found so far filled in.
    for (auto& f : files) {
        if (f.size >= 0) continue;
        HttpRequest request;
        request.method = "HEAD";
        request.url = f.url;
        request.timeoutMs = kCheckTimeoutMs;
        HttpResponse response = HttpClient::Send(request);
        // A successful reply can still lack a length, which is reported as a failure of its own.
        if (!response.Ok() || response.contentLength < 0) {
            error = "Content: cannot measure " + f.url + ": " +
                    (response.Ok() ? std::string("no length given") : response.Problem());
            return false;
        }
        f.size = response.contentLength;
    }
    return true;
}

// At most one field is filled. All three stay empty for a verified file of zero bytes, so success
// is judged by the two failure fields and not by the body.
struct FileResult {
    std::string problem;     // transport or status failure
    std::string actualHash;  // set on a hash mismatch
    std::string body;
};

// Runs on the main thread. A bad file adds one line to the failures and leaves the others to carry
// on.
void StoreDownloaded(const PendingFile& file, FileResult& result, std::vector<std::string>& failures) {
    if (!result.problem.empty()) {
        std::string text = "Content: download of \"" + file.file + "\" failed: " + result.problem;
        Log::Warning(text);
        failures.push_back(text);
        return;
    }
    if (!result.actualHash.empty()) {
        std::string text = "Content: \"" + file.file +
                           "\" from the update server does not match its catalog hash (expected " +
                           file.hash + ", got " + result.actualHash + "); discarded";
        Log::Error(text);
        failures.push_back(text);
        return;
    }
    std::string folder = std::filesystem::path(file.cachePath).parent_path().string();
    const auto* bytes = reinterpret_cast<const uint8_t*>(result.body.data());
    // The atomic write matters because IsCached looks only for the file's existence: a
    // half-written file under this name would pass as a complete download.
    if (!File::EnsureDirectory(folder) || !File::WriteAtomic(file.cachePath, {bytes, result.body.size()})) {
        std::string text = "Content: cannot keep the download of \"" + file.file + "\" in " + file.cachePath;
        Log::Error(text);
        failures.push_back(text);
    }
}

}  // namespace

// Slashes are kept as separators while the text between them is escaped. Server "S//" and file
// "a/b.png" give "S/a/b.png", because trailing slashes of the server are dropped first.
std::string ContentUpdater::RemoteUrl(const std::string& server, const std::string& file) {
    std::string url = server;
    while (!url.empty() && url.back() == '/') url.pop_back();
    std::size_t start = 0;
    // The bound is inclusive so that the last segment is handled too: its end is the file's size,
    // which moves start one past it and ends the loop.
    while (start <= file.size()) {
        std::size_t end = file.find('/', start);
        if (end == std::string::npos) end = file.size();
        url += '/';
        url += HttpClient::Escape(std::string_view(file).substr(start, end - start));
        start = end + 1;
    }
    return url;
}

// The result lists the active catalog's name when the server's hash differs and is empty when it
// is up to date.
AsyncOperationHandle<std::vector<std::string>> ContentUpdater::CheckForCatalogUpdates() {
    auto& s = ContentState::Get();
    auto op = std::make_shared<AsyncOperation<std::vector<std::string>>>();
    if (s.server.empty()) {
        // Without a server this succeeds with an empty list, still through the queue, so the
        // operation does not finish before the caller has its handle.
        s.Later(op, [op] {
            if (!CheckInitialized(*op, "check for catalog updates")) return;
            Log::Debug("Content: update checks are off");
            op->Succeed();
        });
        return AsyncOperationHandle<std::vector<std::string>>(op);
    }
    std::string url = RemoteUrl(s.server, kCatalogHashFile);
    // Read here on the main thread; the worker must not read it from the state itself.
    uint64_t generation = s.generation;
    HttpClient::RunInBackground([op, url, generation] {
        HttpRequest request;
        request.url = url;
        request.timeoutMs = kCheckTimeoutMs;
        // The reply should be just a 32-digit hash, so a small limit is enough.
        request.maxResponseBytes = 4096;
        HttpResponse response = HttpClient::Send(request);
        ContentState::Post(generation, op, [op, url, response = std::move(response)] {
            if (!CheckInitialized(*op, "check for catalog updates")) return;
            if (!response.Ok())
                return FailQuietly(*op, "Content: catalog check failed: " + url + ": " + response.Problem());
            std::string remote = Trim(response.body);
            if (!IsHash(remote))
                return FailQuietly(*op, "Content: catalog check failed: " + url + ": not a catalog hash");
            auto& s = ContentState::Get();
            // Stored only after the reply passed as a hash; a failed check leaves the earlier
            // value in place.
            s.remoteCatalogHash = remote;
            if (remote != s.active->hash()) op->value.push_back(s.active->name());
            Log::Debug(op->value.empty() ? "Content: catalog \"" + s.active->name() + "\" is up to date"
                                         : "Content: catalog \"" + s.active->name() + "\" has an update");
            op->Succeed();
        });
    });
    return AsyncOperationHandle<std::vector<std::string>>(op);
}

// Fetches the catalog first and validates the names on the main thread afterwards, against the
// catalog active at that moment. A failure before the switch leaves that catalog in use.
AsyncOperationHandle<std::vector<std::string>> ContentUpdater::UpdateCatalogs(
    std::vector<std::string> catalogs) {
    auto& s = ContentState::Get();
    auto op = std::make_shared<AsyncOperation<std::vector<std::string>>>();
    if (catalogs.empty() || s.server.empty()) {
        s.Later(op, [op, none = catalogs.empty()] {
            // An empty request succeeds even when no server is set, since there is nothing to
            // update.
            if (none) return op->Succeed();
            FailQuietly(*op, "Content: no update server; catalogs not updated");
        });
        return AsyncOperationHandle<std::vector<std::string>>(op);
    }
    std::string url = RemoteUrl(s.server, kCatalogFile);
    uint64_t generation = s.generation;
    HttpClient::RunInBackground([op, url, generation, catalogs = std::move(catalogs)] {
        HttpRequest request;
        request.url = url;
        request.timeoutMs = kCatalogTimeoutMs;
        request.maxResponseBytes = kMaxCatalogBytes;
        HttpResponse response = HttpClient::Send(request);
        ContentState::Post(generation, op, [op, url, catalogs, response = std::move(response)] {
            if (!CheckInitialized(*op, "update catalogs")) return;
            auto& s = ContentState::Get();
            // There is one active catalog, so a name other than its own fails the whole request.
            for (auto& name : catalogs)
                if (name != s.active->name())
                    return FailLoudly(*op, "Content: unknown catalog \"" + name + "\"");
            if (!response.Ok())
                return FailQuietly(*op, "Content: catalog update failed: " + url + ": " + response.Problem());
            std::string hash = Md5::Hex(response.body);
            // Compared only when an earlier check recorded a hash. If the server publishes another
            // catalog between check and update, the hashes differ and the update is refused until
            // a new check.
            if (!s.remoteCatalogHash.empty() && hash != s.remoteCatalogHash)
                return FailLoudly(*op, "Content: the catalog from " + url +
                                           " does not match its hash (expected " + s.remoteCatalogHash +
                                           ", got " + hash + "); the current catalog stays");
            std::vector<std::string> errors;
            auto remote = Catalog::Parse(response.body, url, errors);
            if (!remote) {
                // Parse problems are logged one by one, while the operation carries a single
                // summary.
                for (auto& e : errors) Log::Error(e);
                op->Fail("Content: the catalog from " + url + " is not valid; the current catalog stays");
                return;
            }
            // Kept for later runs, tied to the shipped catalog it replaces.
            std::string folder = s.CacheFolder();
            // The steps short-circuit, so the base hash is written only after the catalog itself
            // was. A failed write costs later runs the update but does not stop this run from
            // switching.
            if (!File::EnsureDirectory(folder) ||
                !File::WriteTextAtomic(Paths::Join(folder, kCatalogFile), response.body) ||
                !File::WriteTextAtomic(Paths::Join(folder, kCatalogBaseFile), s.shipped->hash()))
                Log::Warning("Content: the updated catalog could not be kept for later runs");
            // Frees the previous catalog's entries, so pointers obtained from Resolve before this
            // line are no longer valid.
            s.active = std::move(remote);
            Log::Debug("Content: catalog \"" + s.active->name() + "\" updated (" +
                       std::to_string(s.active->entries().size()) + " assets)");
            op->value = catalogs;
            op->Succeed();
        });
    });
    return AsyncOperationHandle<std::vector<std::string>>(op);
}

// Counts only files that are neither shipped nor cached. When the catalog gives every size, or
// nothing is missing, it finishes without the network and needs no server.
AsyncOperationHandle<int64_t> ContentUpdater::GetDownloadSize(std::vector<std::string> keys) {
    auto& s = ContentState::Get();
    auto op = std::make_shared<AsyncOperation<int64_t>>();
    s.Later(op, [op, keys = std::move(keys)] {
        if (!CheckInitialized(*op, "measure downloads")) return;
        auto& s = ContentState::Get();
        std::vector<PendingFile> files = PendingFiles(keys, MergeMode::Union);
        bool allKnown = true;
        for (auto& f : files) {
            if (f.size >= 0)
                op->value += f.size;
            else
                allKnown = false;
        }
        if (allKnown) return op->Succeed();
        if (s.server.empty()) return FailQuietly(*op, "Content: no update server to measure the downloads");
        // The second pass adds up all files again, so the partial sum must go. With sizes 100 and
        // unknown, the value is first 100, then 0, then 150 once the other measures 50; without
        // the reset it would be 250.
        op->value = 0;
        // Mutable because the measuring fills in the captured files, which then move on to the
        // main-thread step.
        HttpClient::RunInBackground([op, files = std::move(files), generation = s.generation]() mutable {
            std::string error;
            bool measured = MeasureUnknownSizes(files, error);
            ContentState::Post(generation, op, [op, files = std::move(files), measured, error] {
                if (!measured) return FailQuietly(*op, error);
                for (auto& f : files) op->value += f.size;
                op->Succeed();
            });
        });
    });
    return AsyncOperationHandle<int64_t>(op);
}

// Succeeds without a server when nothing is missing. Otherwise the files are fetched one after
// another on a single worker, and the operation finishes after each one has been stored or noted
// as failed.
AsyncOperationHandle<void> ContentUpdater::DownloadDependencies(std::vector<std::string> keys,
                                                                MergeMode merge) {
    auto& s = ContentState::Get();
    auto op = std::make_shared<AsyncOperation<void>>();
    auto progress = std::make_shared<DownloadProgress>();
    op->TrackDownload(progress);
    s.Later(op, [op, progress, merge, keys = std::move(keys)] {
        if (!CheckInitialized(*op, "download content")) return;
        auto& s = ContentState::Get();
        std::vector<PendingFile> files = PendingFiles(keys, merge);
        if (files.empty()) return op->Succeed();
        if (s.server.empty())
            return FailQuietly(*op, "Content: " + std::to_string(files.size()) +
                                        " files need downloading but no update server is set");
        int64_t known = 0;
        // A provisional total that counts unknown sizes as zero; the worker replaces it once they
        // are measured.
        for (auto& f : files) known += std::max<int64_t>(f.size, 0);
        progress->totalBytes = known;
        // Shared by the posted steps and touched only there, on the main thread, so it needs no
        // lock.
        auto failures = std::make_shared<std::vector<std::string>>();
        uint64_t generation = s.generation;
        // Captures the flag current at this moment. Reset raises this one and installs another, so
        // asking the state later would miss the cancellation.
        HttpClient::RunInBackground([op, progress, failures, generation, cancel = s.cancel,
                                     files = std::move(files)]() mutable {
            std::string error;
            // One size that cannot be measured fails the whole operation before any file is
            // fetched.
            if (!MeasureUnknownSizes(files, error)) {
                ContentState::Post(generation, op, [op, error] { FailQuietly(*op, error); });
                return;
            }
            int64_t total = 0;
            for (auto& f : files) total += f.size;
            progress->totalBytes = total;
            int64_t done = 0;
            for (auto& file : files) {
                // After a Reset the steps posted below fail the operation by their old generation,
                // so leaving the loop early does not report success.
                if (cancel->load()) break;
                HttpRequest request;
                request.url = file.url;
                request.timeoutMs = kFileTimeoutMs;
                request.maxResponseBytes = kMaxFileBytes;
                request.progress = [&](int64_t received, int64_t) {
                    // Capped at the expected size so that the counter cannot pass the file's
                    // share: with 300 done, a size of 100 and 120 received, it shows 400.
                    progress->downloadedBytes = done + std::min(received, file.size);
                    return !cancel->load();
                };
                HttpResponse response = HttpClient::Send(request);
                FileResult result;
                if (!response.Ok()) {
                    result.problem = response.Problem();
                } else if (std::string hash = Md5::Hex(response.body); hash != file.hash) {
                    result.actualHash = hash;
                } else {
                    result.body = std::move(response.body);
                }
                // Advances for failed files as well, so the counter reaches the total when the
                // loop runs to its end.
                done += file.size;
                progress->downloadedBytes = done;
                // Posted per file, so verified files are kept even when a later one fails.
                ContentState::Post(generation, op, [file, failures, result = std::move(result)]() mutable {
                    StoreDownloaded(file, result, *failures);
                });
            }
            // Must run after the storing steps posted above, as it judges the outcome by the
            // failures they collected.
            ContentState::Post(generation, op, [op, failures, count = files.size()] {
                if (failures->empty()) return op->Succeed();
                op->Fail("Content: " + std::to_string(failures->size()) + " of " + std::to_string(count) +
                         " downloads failed:\n" + [&] {
                             std::string all;
                             for (auto& f : *failures) all += (all.empty() ? "" : "\n") + f;
                             return all;
                         }());
            });
        });
    });
    return AsyncOperationHandle<void>(op);
}

}  // namespace engine
