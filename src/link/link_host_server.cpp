/*
 * Runs the host side. ServeLink reads one request at a time with no deadline, sets the shared
 * HostClock from the request's clock field, and has Server::Answer call the matching NvLink
 * method. Answer appends the code and then each result in the positions HostLink reads them from,
 * so both sides must change together. Server also counts the records served since the last open so
 * that an injected read stall can trigger, and ParseHostHangs turns a test setting into those
 * stalls.
 */
#include "link/link_host_server.h"

#include <unistd.h>

#include <cstring>
#include <string_view>

#include "link/host_protocol.h"

namespace sorvane {

namespace {

// Calling pause in a loop keeps the process alive but silent, so only the caller's deadline ends
// the request.
[[noreturn]] void HangForever() {
    for (;;) pause();
}

// Writes little-endian pairs, the inverse of HostLink's WideOf: 0x1234 becomes 0x34 then 0x12.
std::string BytesOf(const std::u16string& s) {
    std::string out(s.size() * 2, '\0');
    for (size_t i = 0; i < s.size(); ++i) {
        out[2 * i] = static_cast<char>(s[i] & 0xff);
        out[2 * i + 1] = static_cast<char>(s[i] >> 8);
    }
    return out;
}

// Missing arguments read as 0 or empty rather than failing the request.
int IntArg(const HostFrame& req, size_t i) {
    return i < req.size() ? static_cast<int>(HostIntOf(req[i])) : 0;
}

std::string StrArg(const HostFrame& req, size_t i) {
    return i < req.size() ? req[i] : std::string();
}

class Server {
  public:
    Server(NvLink& link, const HostHangs& hangs) : link_(link), hangs_(hangs) {}

    // Fills reply (already holding the id) with the code and results; args start at index 3.
    void Answer(const std::string& op, const HostFrame& req, HostFrame& reply) {
        auto code = [&](long long c) { reply.push_back(HostInt(c)); };
        if (op == "ControlInstalled") {
            code(link_.ControlInstalled() ? 1 : 0);
        } else if (op == "NVInit") {
            code(link_.NVInit(StrArg(req, 3)));
        } else if (op == "NVSetUIProperties") {
            code(link_.NVSetUIProperties());
        } else if (op == "NVOpen") {
            if (hangs_.open) HangForever();
            // Each open restarts the count that readAfter is compared with.
            recordsServed_ = 0;
            NvOpenInfo info;
            code(link_.NVOpen(StrArg(req, 3), StrArg(req, 4), IntArg(req, 5), info));
            reply.push_back(HostInt(info.readCount));
            reply.push_back(HostInt(info.downloadCount));
            reply.push_back(info.lastFileTimestamp);
        } else if (op == "NVStatus") {
            if (hangs_.status) HangForever();
            code(link_.NVStatus());
        } else if (op == "NVRTOpen") {
            if (hangs_.open) HangForever();
            recordsServed_ = 0;
            code(link_.NVRTOpen(StrArg(req, 3), StrArg(req, 4)));
        } else if (op == "NVRead" || op == "NVGets") {
            // With NVReadAfter=2, two reads that return positive codes are answered and the third
            // never returns; a value of 0 hangs the first read.
            if (hangs_.readAfter >= 0 && recordsServed_ >= hangs_.readAfter) HangForever();
            // The caller's file name goes in and comes back, changed only where the link changes
            // it.
            std::string fileName = StrArg(req, 4);
            int r = 0;
            if (op == "NVRead") {
                r = link_.NVRead(wide_, IntArg(req, 3), fileName);
                code(r);
                // The record field is sent even when empty, so the file name keeps a fixed
                // position for the caller.
                reply.push_back(r > 0 ? BytesOf(wide_) : std::string());
            } else {
                r = link_.NVGets(sjis_, IntArg(req, 3), fileName);
                code(r);
                reply.push_back(r > 0 ? sjis_ : std::string());
            }
            reply.push_back(fileName);
            if (r > 0) ++recordsServed_;
        } else if (op == "NVCancel") {
            link_.NVCancel();
            code(0);
        } else if (op == "NVClose") {
            code(link_.NVClose());
        } else if (op == "RakutenLogin") {
            code(link_.RakutenLogin(StrArg(req, 3), StrArg(req, 4)));
        } else if (op == "RakutenBet") {
            RakutenBetResult result;
            code(link_.RakutenBet(StrArg(req, 3), StrArg(req, 4), IntArg(req, 5), result));
            reply.push_back(HostInt(result.amountBought));
            reply.push_back(HostInt(result.votesLeft));
            reply.push_back(HostInt(result.purchaseLimit));
            reply.push_back(result.text);
        } else if (op == "RakutenZandaka") {
            RakutenBalance b;
            code(link_.RakutenZandaka(b, StrArg(req, 3)));
            reply.push_back(HostInt(b.purchaseLimit));
            reply.push_back(HostInt(b.purchasedToday));
            reply.push_back(HostInt(b.paidToday));
            reply.push_back(HostInt(b.votesLeft));
        } else if (op == "RakutenDeposit") {
            code(link_.RakutenDeposit());
        } else if (op == "RakutenLogout") {
            code(link_.RakutenLogout());
        } else {
            // An unknown operation gets kUnknownOperation as its code rather than ending the
            // stream.
            code(kUnknownOperation);
        }
    }

    static constexpr int kUnknownOperation = -9999;

  private:
    NvLink& link_;
    HostHangs hangs_;
    int recordsServed_ = 0;
    std::u16string wide_;
    std::string sjis_;
};

}  // namespace

HostHangs ParseHostHangs(const std::string& text) {
    HostHangs h;
    size_t start = 0;
    // The <= test lets an empty text or a trailing comma still yield one empty item, which matches
    // no key.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string item = text.substr(start, comma - start);
        size_t eq = item.find('=');
        std::string key = item.substr(0, eq);
        // A bare key means 1 and an unparsable value means 0: "NVOpen,NVReadAfter=5" sets open and
        // a readAfter of 5.
        long long value = eq == std::string::npos ? 1 : HostIntOf(item.substr(eq + 1), 0);
        if (key == "NVOpen") h.open = value != 0;
        if (key == "NVStatus") h.status = value != 0;
        if (key == "NVReadAfter") h.readAfter = static_cast<int>(value);
        start = comma + 1;
    }
    return h;
}

int ServeLink(NvLink& link, HostClock& clock, int inFd, int outFd, const HostHangs& hangs) {
    Server server(link, hangs);
    HostFrame req;
    while (ReadHostFrame(inFd, req, HostDeadline::max())) {
        // A request too short to hold an id, an operation and a clock ends serving with 2.
        if (req.size() < 3) return 2;
        // The clock is set before answering, so the link's Now matches the caller's time for this
        // request.
        clock.Set(HostIntOf(req[2]));
        HostFrame reply{req[0]};
        server.Answer(req[1], req, reply);
        // A failed write ends serving with 0, the same as end of stream.
        if (!WriteHostFrame(outFd, reply, HostDeadline::max())) return 0;
    }
    return 0;
}

}  // namespace sorvane
