/*
 * Does one blocking UDP question and answer on a socket that lives for just that call. Exchange
 * resolves the host, connects, sends and waits once; there is no retry, so a lost packet ends as a
 * timeout. Failures are reported through Fail, and Socket closes the descriptor on each way out.
 */
#include "engine/net/UdpClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

bool UdpClient::Exchange(const std::string& host, uint16_t port, const std::vector<uint8_t>& request,
                         std::vector<uint8_t>& response, int timeoutMs, std::string* error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || !found) return Fail(error, host + ": " + gai_strerror(rc));
    sockaddr_storage addr{};
    socklen_t addrLen = 0;
    bool ipv4 = found->ai_family == AF_INET;
    if (ipv4) {
        // Copied out because freeaddrinfo releases the list it points into.
        std::memcpy(&addr, found->ai_addr, found->ai_addrlen);
        addrLen = static_cast<socklen_t>(found->ai_addrlen);
    }
    freeaddrinfo(found);
    if (!ipv4) return Fail(error, host + ": first address is not IPv4");
    // getaddrinfo was given no service, so the port is filled in here, in network byte order.
    reinterpret_cast<sockaddr_in*>(&addr)->sin_port = htons(port);

    Socket s;
    s.fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (s.fd < 0) return Fail(error, std::string("socket: ") + std::strerror(errno));
    // For UDP this sends nothing; it fixes the peer, so recv takes datagrams only from that
    // address and port.
    if (connect(s.fd, reinterpret_cast<sockaddr*>(&addr), addrLen) != 0)
        return Fail(error, std::string("connect: ") + std::strerror(errno));
    // 2500 ms becomes 2 s and 500000 microseconds.
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(s.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (send(s.fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size()))
        return Fail(error, std::string("send: ") + std::strerror(errno));
    // Room for one datagram of up to 1500 bytes; the rest of a longer one is cut off. An empty
    // datagram counts as success with an empty response.
    response.assign(1500, 0);
    ssize_t n = recv(s.fd, response.data(), response.size(), 0);
    if (n < 0) {
        response.clear();
        return Fail(error, errno == EAGAIN || errno == EWOULDBLOCK
                               ? std::string("timeout")
                               : std::string("recv: ") + std::strerror(errno));
    }
    response.resize(static_cast<size_t>(n));
    return true;
}

}  // namespace engine
