/*
 * Sends one finished mail in a single blocking libcurl transfer. Send checks the request, sets up
 * the connection, sign-in and envelope, and libcurl then pulls the message text through OnRead
 * until that returns 0. Upload carries the read position between those calls, and the result is an
 * error text, empty on success.
 */
#include "engine/net/SmtpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/net/SmtpRequest.h"

namespace engine {
namespace {

struct Upload {
    const std::string* text = nullptr;
    std::size_t sent = 0;
};

// For a 100000-byte message and a 65536-byte buffer the calls return 65536, 34464 and then 0,
// which ends the message.
size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    const std::size_t room = size * count;
    const std::size_t left = up->text->size() - up->sent;
    const std::size_t n = std::min(room, left);
    std::memcpy(buffer, up->text->data() + up->sent, n);
    up->sent += n;
    return n;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string SmtpClient::Send(const SmtpRequest& request) {
    if (request.url.empty()) return "no mail server";
    if (request.recipients.empty()) return "no recipient";
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) return "could not start a mail transfer";
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* recipients = nullptr;
    for (const std::string& to : request.recipients) recipients = curl_slist_append(recipients, to.c_str());
    Upload upload{&request.message, 0};

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Never send the password in the clear: a server without TLS fails the transfer.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // The floor of 1 matters because libcurl takes 0 as no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, request.timeoutMs)));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::max(1, std::min(request.connectTimeoutMs, request.timeoutMs))));
    if (!request.username.empty()) curl_easy_setopt(curl, CURLOPT_USERNAME, request.username.c_str());
    if (!request.password.empty()) curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, request.mailFrom.c_str());
    // libcurl does not copy this list, so it is freed only after the transfer. By default one
    // refused recipient fails the whole mail.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, OnRead);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // This is what makes libcurl send a mail; without it an SMTP transfer issues a command
    // instead.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);

    const CURLcode result = curl_easy_perform(curl);
    std::string error;
    // The buffer can stay empty on failure; the generic text for the code then keeps the failure
    // from looking like success.
    if (result != CURLE_OK) error = errorText[0] ? errorText : curl_easy_strerror(result);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return error;
}

}  // namespace engine
