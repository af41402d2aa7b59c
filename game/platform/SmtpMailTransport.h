#pragma once
// The SMTP transport: the transfer runs on a network worker and its outcome comes back on the main thread.
#include "game/platform/IMailTransport.h"

namespace Halvoran {

class SmtpMailTransport : public IMailTransport {
public:
    void Send(const engine::SmtpRequest& request, Done done) override;
};

}  // namespace Halvoran
