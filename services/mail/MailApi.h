/*
 * Callbacks through which the mail poll, the cloud save and the phone verification hand back their
 * outcome. Upload, download and mail polling report success and failure through separate methods,
 * the phone check through one method per step with a flag.
 */
#pragma once
// What the mail service reports to its callers. Every call to a listener is skipped when it is absent.
#include <cstdint>
#include <string>
#include <vector>

namespace CorvaneMail::Runtime::Data {
// A forward declaration is enough here because the callbacks pass only a pointer; a listener that
// reads the record must include MailData.h.
class ClientMailData;
}

namespace CorvaneMail::Runtime::API {

class IMailUpdate {
public:
    virtual ~IMailUpdate() = default;
    virtual void OnMailUpdateSuccess(Data::ClientMailData* mailData) = 0;
    virtual void OnMailUpdateFailed(Data::ClientMailData* mailData, const std::string& errorMsg) = 0;
};

class ICloudSave {
public:
    virtual ~ICloudSave() = default;
    virtual void OnUploadStart() = 0;
    virtual void OnUploadSuccess() = 0;
    virtual void OnUploadFailed(int64_t code) = 0;
};

class ICloudLoad {
public:
    virtual ~ICloudLoad() = default;
    virtual void OnDownloadSuccess(const std::vector<uint8_t>& downLoadedData) = 0;
    virtual void OnDownloadFailed(int64_t code) = 0;
};

class ISMSCheck {
public:
    virtual ~ISMSCheck() = default;
    virtual void OnSmsRequestDone(bool isSuccess, int64_t code, const std::string& errMsg) = 0;
    virtual void OnSmsCheckDone(bool isSuccess, int64_t code, const std::string& errMsg) = 0;
};

}  // namespace CorvaneMail::Runtime::API
