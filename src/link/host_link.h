// An NV-Link served by a separate sorvane-linkhost process, so that a control call that blocks
// for minutes or never returns cannot freeze the program. Each call waits with a timeout of
// its kind; on a timeout or a dead host the host is killed, the call fails with
// kHostLinkNoAnswer, and the next call starts a fresh host (re-running the last NVInit first).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "link/host_protocol.h"
#include "ports/clock.h"
#include "ports/nv_link.h"
#include "shell/settings_file.h"

namespace sorvane {

// The code of a call that the host did not answer in time or at all (LinkMessage shows it).
inline constexpr int kHostLinkNoAnswer = -9901;

// Seconds each call may take, settings section [LinkHost].
struct HostLinkTimeouts {
    int openSec = 60;         // OpenSec: NVOpen ...
    int openPerYearSec = 60;  // OpenPerYearSec: ... plus this per year from fromTime to now
    int statusSec = 60;       // StatusSec: NVStatus (a download without progress)
    int readSec = 100;        // ReadSec: NVRead/NVGets (a read without progress)
    int rtOpenSec = 45;       // RTOpenSec: NVRTOpen
    int closeSec = 30;        // CloseSec: NVClose
    int otherSec = 30;        // OtherSec: every other call
};

HostLinkTimeouts ReadHostLinkTimeouts(const SettingsFile& settings);

class HostLink : public NvLink {
  public:
    // hostArgs: the host program and its arguments (e.g. {path, "feed:DIR"}). The clock must
    // outlive the link; its time goes with each call.
    HostLink(std::vector<std::string> hostArgs, const Clock& clock, HostLinkTimeouts timeouts);
    ~HostLink() override;
    HostLink(const HostLink&) = delete;
    HostLink& operator=(const HostLink&) = delete;

    // The running host's process id, 0 when none runs (for tests that kill it).
    pid_t HostPid() const { return pid_; }

    bool ControlInstalled() override;
    int NVInit(const std::string& softwareId) override;
    int NVSetUIProperties() override;
    int NVOpen(const std::string& dataSpec, const std::string& fromTime, int option,
               NvOpenInfo& info) override;
    int NVStatus() override;
    int NVRTOpen(const std::string& dataSpec, const std::string& key) override;
    int NVRead(std::u16string& record, int bufferSize, std::string& fileName) override;
    int NVGets(std::string& record, int bufferSize, std::string& fileName) override;
    void NVCancel() override;
    int NVClose() override;

    int RakutenLogin(const std::string& user, const std::string& password) override;
    int RakutenBet(const std::string& reserved, const std::string& voteLines, int mode,
                   RakutenBetResult& result) override;
    int RakutenZandaka(RakutenBalance& balance, const std::string& reserved) override;
    int RakutenDeposit() override;
    int RakutenLogout() override;

  private:
    bool Start();
    // Ends the host: kills it and reaps it.
    void Stop();
    // One request; the reply's fields after the id in `reply` (code first). False when the
    // host did not answer: it has then been stopped.
    bool Exchange(const std::string& op, const HostFrame& args, int timeoutSec, HostFrame& reply);
    // A call with its code: kHostLinkNoAnswer when the host did not answer.
    int Call(const std::string& op, const HostFrame& args, int timeoutSec, HostFrame& reply);
    int Call(const std::string& op, const HostFrame& args, int timeoutSec);

    std::vector<std::string> hostArgs_;
    const Clock& clock_;
    HostLinkTimeouts timeouts_;
    pid_t pid_ = 0;
    int fd_ = -1;  // our end of the socket pair that is the host's standard input and output
    long long nextId_ = 1;
    bool haveSoftwareId_ = false;
    std::string softwareId_;  // the last NVInit's, re-run on a fresh host
    bool freshHost_ = false;  // started since the last NVInit reached a host
};

}  // namespace sorvane
