#pragma once
// Holds the current client's mail record as the mail client delivers it, so that the mailbox forms always
// have a record (an empty one before any delivery).
#include <memory>
#include <string>

#include "services/mail/MailApi.h"
#include "services/mail/MailData.h"

namespace Halvoran {

class MailMgr : public CorvaneMail::Runtime::API::IMailUpdate {
public:
    static MailMgr& Instance();
    // Forgets the delivered record (tests).
    static void ResetForTests();

    void OnMailUpdateSuccess(CorvaneMail::Runtime::Data::ClientMailData* mailData) override;
    void OnMailUpdateFailed(CorvaneMail::Runtime::Data::ClientMailData* mailData,
                            const std::string& errorMsg) override;

    // The delivered record, shared with the mail client; without a delivery an empty one of its own.
    CorvaneMail::Runtime::Data::ClientMailData& CurClientMailData();

private:
    CorvaneMail::Runtime::Data::ClientMailData* curClientMailData = nullptr;
    std::unique_ptr<CorvaneMail::Runtime::Data::ClientMailData> ownRecord;
};

}  // namespace Halvoran
