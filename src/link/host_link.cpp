/*
 * Runs the link in a child process reached over a Unix socket pair, so that each call can be
 * bounded by a deadline. Every public call goes through Call, which replaces a host that has died,
 * starts one when none runs, and replays the stored software id to a freshly started host before
 * the requested call. Call then hands a framed request to Exchange, which writes it and reads the
 * reply before one deadline. Any failure, or a reply carrying another id, stops the host and the
 * call returns kHostLinkNoAnswer. The typed methods unpack the results that follow the code into
 * their out parameters.
 */
#include "link/host_link.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace sorvane {

namespace {

// Decodes little-endian 16-bit units, the inverse of the server's BytesOf: the bytes 0x41 0x00
// give u'A'. A trailing odd byte is dropped, because the unit count is the byte count halved.
std::u16string WideOf(const std::string& bytes) {
    std::u16string out(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return out;
}

// A missing field, or one that is not a whole number, reads as 0, so a short reply never indexes
// out of range.
int Field(const HostFrame& reply, size_t i) {
    return i < reply.size() ? static_cast<int>(HostIntOf(reply[i])) : 0;
}

}  // namespace

// Each key is read with the field's current value as its default, and anything below 1, such as 0
// or -5, becomes 1, so no call gets a zero or negative deadline.
HostLinkTimeouts ReadHostLinkTimeouts(const SettingsFile& settings) {
    HostLinkTimeouts t;
    auto read = [&](const char* key, int& value) {
        value = std::max(1, settings.ReadInteger("LinkHost", key, value));
    };
    read("OpenSec", t.openSec);
    read("OpenPerYearSec", t.openPerYearSec);
    read("StatusSec", t.statusSec);
    read("ReadSec", t.readSec);
    read("RTOpenSec", t.rtOpenSec);
    read("CloseSec", t.closeSec);
    read("OtherSec", t.otherSec);
    return t;
}

HostLink::HostLink(std::vector<std::string> hostArgs, const Clock& clock, HostLinkTimeouts timeouts)
    : hostArgs_(std::move(hostArgs)), clock_(clock), timeouts_(timeouts) {}

HostLink::~HostLink() {
    if (pid_ == 0) return;
    // End of input lets a healthy host finish its call and exit by itself; one that does not
    // within a second is killed.
    close(fd_);
    fd_ = -1;
    // Checks 100 times at 10 ms, about one second, for the host to exit on its own; a successful
    // reap clears pid_ so that nothing is killed.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = 0;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Stop();
}

bool HostLink::Start() {
    int fds[2];
    // SOCK_CLOEXEC keeps both ends out of the exec'd program; the child's dup2 copies onto
    // descriptors 0 and 1 do not carry that flag, so only those copies survive exec.
    if (hostArgs_.empty() || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        return false;
    }
    // argv is built before fork so the child allocates nothing; its pointers refer into hostArgs_,
    // which the child uses until exec.
    std::vector<char*> argv;
    for (std::string& a : hostArgs_) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // The child: only async-signal-safe calls until exec.
        if (dup2(fds[1], 0) < 0 || dup2(fds[1], 1) < 0) _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    fd_ = fds[0];
    pid_ = pid;
    freshHost_ = true;
    return true;
}

void HostLink::Stop() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (pid_ != 0) {
        kill(pid_, SIGKILL);
        // SIGKILL cannot be caught, so the blocking wait returns once the host is gone; it is
        // retried only when a signal interrupts it.
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    pid_ = 0;
}

bool HostLink::Exchange(const std::string& op, const HostFrame& args, int timeoutSec,
                        HostFrame& reply) {
    const std::string id = HostInt(nextId_++);
    HostFrame req{id, op, HostInt(LocalMilliseconds(clock_.Now()))};
    req.insert(req.end(), args.begin(), args.end());
    const HostDeadline deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSec);
    // A reply needs at least the id and a code; a shorter reply, or one with another id, counts as
    // no answer.
    if (WriteHostFrame(fd_, req, deadline) && ReadHostFrame(fd_, reply, deadline) &&
        reply.size() >= 2 && reply[0] == id) {
        // Dropping the id leaves the code at index 0 for Call and the results from index 1 onward.
        reply.erase(reply.begin());
        return true;
    }
    // The stream may still hold a half-written or unread frame, so the host is ended and the next
    // call starts a new one.
    Stop();
    return false;
}

int HostLink::Call(const std::string& op, const HostFrame& args, int timeoutSec, HostFrame& reply) {
    reply.clear();
    // A host that has already died (killed from outside, crashed) is replaced before the call
    // rather than failing it.
    if (pid_ != 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        Stop();
    }
    if (pid_ == 0 && !Start()) return kHostLinkNoAnswer;
    // An explicit NVInit is exempt, since it carries its own id and would otherwise be sent twice.
    if (freshHost_ && haveSoftwareId_ && op != "NVInit") {
        // A fresh control is uninitialised: give it the program's id before the call.
        HostFrame initReply;
        if (!Exchange("NVInit", {softwareId_}, timeouts_.otherSec, initReply)) {
            return kHostLinkNoAnswer;
        }
        freshHost_ = false;
    }
    if (!Exchange(op, args, timeoutSec, reply)) return kHostLinkNoAnswer;
    return Field(reply, 0);
}

int HostLink::Call(const std::string& op, const HostFrame& args, int timeoutSec) {
    HostFrame reply;
    return Call(op, args, timeoutSec, reply);
}

bool HostLink::ControlInstalled() { return Call("ControlInstalled", {}, timeouts_.otherSec) == 1; }

int HostLink::NVInit(const std::string& softwareId) {
    // The id is stored before the call, so a host started later gets it replayed even when this
    // call fails.
    softwareId_ = softwareId;
    haveSoftwareId_ = true;
    HostFrame reply;
    int code = Call("NVInit", {softwareId}, timeouts_.otherSec, reply);
    // A non-empty reply means a host answered this NVInit, so that host needs no replay.
    if (!reply.empty()) freshHost_ = false;
    return code;
}

int HostLink::NVSetUIProperties() { return Call("NVSetUIProperties", {}, timeouts_.otherSec); }

int HostLink::NVOpen(const std::string& dataSpec, const std::string& fromTime, int option,
                     NvOpenInfo& info) {
    // The control downloads the whole range before it answers: allow for each year of it.
    const int fromYear = static_cast<int>(HostIntOf(fromTime.substr(0, 4), 0));
    const int years = std::clamp(clock_.Now().year - fromYear + 1, 1, 100);
    const int timeout = timeouts_.openSec + timeouts_.openPerYearSec * years;
    HostFrame reply;
    int code = Call("NVOpen", {dataSpec, fromTime, HostInt(option)}, timeout, reply);
    if (reply.size() >= 4) {
        info.readCount = Field(reply, 1);
        info.downloadCount = Field(reply, 2);
        info.lastFileTimestamp = reply[3];
    }
    return code;
}

int HostLink::NVStatus() { return Call("NVStatus", {}, timeouts_.statusSec); }

int HostLink::NVRTOpen(const std::string& dataSpec, const std::string& key) {
    return Call("NVRTOpen", {dataSpec, key}, timeouts_.rtOpenSec);
}

int HostLink::NVRead(std::u16string& record, int bufferSize, std::string& fileName) {
    HostFrame reply;
    int code = Call("NVRead", {HostInt(bufferSize), fileName}, timeouts_.readSec, reply);
    if (reply.size() >= 3) {
        // The record is replaced only for a positive code, while the file name is taken from any
        // full reply.
        if (code > 0) record = WideOf(reply[1]);
        fileName = reply[2];
    }
    return code;
}

int HostLink::NVGets(std::string& record, int bufferSize, std::string& fileName) {
    HostFrame reply;
    int code = Call("NVGets", {HostInt(bufferSize), fileName}, timeouts_.readSec, reply);
    if (reply.size() >= 3) {
        if (code > 0) record = reply[1];
        fileName = reply[2];
    }
    return code;
}

void HostLink::NVCancel() { Call("NVCancel", {}, timeouts_.otherSec); }

int HostLink::NVClose() { return Call("NVClose", {}, timeouts_.closeSec); }

int HostLink::RakutenLogin(const std::string& user, const std::string& password) {
    return Call("RakutenLogin", {user, password}, timeouts_.otherSec);
}

int HostLink::RakutenBet(const std::string& reserved, const std::string& voteLines, int mode,
                         RakutenBetResult& result) {
    HostFrame reply;
    int code = Call("RakutenBet", {reserved, voteLines, HostInt(mode)}, timeouts_.otherSec, reply);
    // result is filled only from a reply with all four results after the code; otherwise it keeps
    // its prior values.
    if (reply.size() >= 5) {
        result.amountBought = Field(reply, 1);
        result.votesLeft = Field(reply, 2);
        result.purchaseLimit = Field(reply, 3);
        result.text = reply[4];
    }
    return code;
}

int HostLink::RakutenZandaka(RakutenBalance& balance, const std::string& reserved) {
    HostFrame reply;
    int code = Call("RakutenZandaka", {reserved}, timeouts_.otherSec, reply);
    if (reply.size() >= 5) {
        balance.purchaseLimit = Field(reply, 1);
        balance.purchasedToday = Field(reply, 2);
        balance.paidToday = Field(reply, 3);
        balance.votesLeft = Field(reply, 4);
    }
    return code;
}

int HostLink::RakutenDeposit() { return Call("RakutenDeposit", {}, timeouts_.otherSec); }

int HostLink::RakutenLogout() { return Call("RakutenLogout", {}, timeouts_.otherSec); }

}  // namespace sorvane
