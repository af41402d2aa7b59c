/*
 * Sends the request on a background worker and posts the resulting error text to the main thread,
 * where `done` runs.
 */
#include "game/platform/SmtpMailTransport.h"

#include <utility>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/net/SmtpClient.h"
#include "engine/net/SmtpRequest.h"

namespace Halvoran {

void SmtpMailTransport::Send(const engine::SmtpRequest& request, Done done) {
    // The request is captured by copy, since the caller's own may be gone before the worker
    // starts.
    engine::HttpClient::RunInBackground([request, done = std::move(done)] {
        std::string error = engine::SmtpClient::Send(request);
        engine::MainThread::Post([done, error = std::move(error)] {
            if (done) done(error);
        });
    });
}

}  // namespace Halvoran
