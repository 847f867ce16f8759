/*
 * Writes and reads length-prefixed frames on a descriptor, with every blocking step bounded by one
 * deadline. Reads and writes loop over partial transfers, and each pass first polls through
 * WaitReady, which recomputes the time left. Passing the deadline, end of stream or any error
 * returns false. HostInt and HostIntOf carry numbers as decimal text inside fields.
 */
#include "link/host_protocol.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace sorvane {

namespace {

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

uint32_t GetU32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Waits until fd is ready for `events` or the deadline passes.
bool WaitReady(int fd, short events, HostDeadline deadline) {
    for (;;) {
        // -1 makes poll wait without limit when the deadline is HostDeadline::max().
        int timeoutMs = -1;
        if (deadline != HostDeadline::max()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            // The +1 rounds the truncated milliseconds up, so poll does not wake just short of the
            // deadline and spin; the cap keeps the value within int.
            timeoutMs = static_cast<int>(std::min<long long>(left.count() + 1, 1 << 30));
        }
        pollfd p{fd, events, 0};
        int r = poll(&p, 1, timeoutMs);
        if (r > 0) return true;  // readiness, hang-up or error: the read or write tells which
        if (r < 0 && errno != EINTR) return false;
    }
}

bool ReadExact(int fd, char* buf, size_t n, HostDeadline deadline) {
    while (n > 0) {
        if (!WaitReady(fd, POLLIN, deadline)) return false;
        ssize_t r = read(fd, buf, n);
        // An interrupted or not-yet-ready read is retried, while 0 bytes means the peer closed and
        // fails the read.
        if (r < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (r <= 0) return false;
        buf += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

ssize_t WriteSome(int fd, const char* buf, size_t n) {
    // A socket takes MSG_NOSIGNAL, so that a dead peer is an error and not SIGPIPE; any other
    // stream (the host's standard output redirected by hand) a plain write.
    ssize_t r = send(fd, buf, n, MSG_NOSIGNAL);
    if (r < 0 && errno == ENOTSOCK) r = write(fd, buf, n);
    return r;
}

}  // namespace

// Example: {"7", "NVStatus"} encodes as count 2, then length 1 and "7", then length 8 and the
// operation name, 21 bytes in all.
std::string EncodeHostFrame(const HostFrame& frame) {
    std::string out;
    PutU32(out, static_cast<uint32_t>(frame.size()));
    for (const std::string& f : frame) {
        PutU32(out, static_cast<uint32_t>(f.size()));
        out += f;
    }
    return out;
}

bool WriteHostFrame(int fd, const HostFrame& frame, HostDeadline deadline) {
    const std::string bytes = EncodeHostFrame(frame);
    size_t done = 0;
    while (done < bytes.size()) {
        if (!WaitReady(fd, POLLOUT, deadline)) return false;
        ssize_t r = WriteSome(fd, bytes.data() + done, bytes.size() - done);
        if (r < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (r <= 0) return false;
        done += static_cast<size_t>(r);
    }
    return true;
}

bool ReadHostFrame(int fd, HostFrame& frame, HostDeadline deadline) {
    frame.clear();
    unsigned char head[4];
    if (!ReadExact(fd, reinterpret_cast<char*>(head), 4, deadline)) return false;
    const uint32_t count = GetU32(head);
    // The limits are checked before resizing, so a corrupt header cannot force a huge allocation;
    // a count of 0 gives an empty frame.
    if (count > kHostFrameMaxFields) return false;
    frame.resize(count);
    for (std::string& f : frame) {
        if (!ReadExact(fd, reinterpret_cast<char*>(head), 4, deadline)) return false;
        const uint32_t len = GetU32(head);
        if (len > kHostFrameMaxFieldBytes) return false;
        f.resize(len);
        if (len > 0 && !ReadExact(fd, f.data(), len, deadline)) return false;
    }
    return true;
}

std::string HostInt(long long value) { return std::to_string(value); }

long long HostIntOf(const std::string& field, long long def) {
    long long v = 0;
    const char* end = field.data() + field.size();
    auto [p, ec] = std::from_chars(field.data(), end, v);
    // The whole field must parse: "12x", "" and values beyond long long all give def.
    return (ec == std::errc() && p == end && !field.empty()) ? v : def;
}

}  // namespace sorvane
