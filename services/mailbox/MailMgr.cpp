/*
 * Gives the mailbox forms one mail record to work on: the last one delivered, held by plain
 * pointer and not owned, or an empty one made on first need.
 */
#include "services/mailbox/MailMgr.h"

namespace Halvoran {

MailMgr& MailMgr::Instance() {
    static MailMgr instance;
    return instance;
}

void MailMgr::ResetForTests() {
    Instance().curClientMailData = nullptr;
    Instance().ownRecord.reset();
}

void MailMgr::OnMailUpdateSuccess(CorvaneMail::Runtime::Data::ClientMailData* mailData) {
    // A null delivery leaves the earlier record in place.
    if (mailData) curClientMailData = mailData;
}

void MailMgr::OnMailUpdateFailed(CorvaneMail::Runtime::Data::ClientMailData*, const std::string&) {}

CorvaneMail::Runtime::Data::ClientMailData& MailMgr::CurClientMailData() {
    if (curClientMailData) return *curClientMailData;
    if (!ownRecord) ownRecord = std::make_unique<CorvaneMail::Runtime::Data::ClientMailData>();
    return *ownRecord;
}

}  // namespace Halvoran
