/*
 * Registers the mail and recommendation types in one call, which start-up must make before they
 * are used.
 */
#include "services/ServicesFeature.h"

#include "services/mailbox/MailBox.h"
#include "services/recommend/GoodGameRec.h"

namespace Halvoran::Services {

void RegisterAll() {
    MailBox::RegisterType();
    MailInfo::RegisterType();
    CorvaneRecommend::Runtime::GoodGameRec::RegisterType();
}

}  // namespace Halvoran::Services
