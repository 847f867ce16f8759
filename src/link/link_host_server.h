// The serving side of sorvane-linkhost: answers HostLink's framed requests (host_protocol.h)
// by calling one NvLink, one request at a time, until the stream ends. Hangs can be injected
// for tests of the caller's timeouts; a production host is started without them.
#pragma once

#include <cstdint>
#include <string>

#include "ports/clock.h"
#include "ports/nv_link.h"

namespace sorvane {

// Calls that never return, as the real control's sometimes do. Read from the environment
// variable SORVANE_LINKHOST_HANG, e.g. "NVOpen=1,NVStatus=1,NVReadAfter=500".
struct HostHangs {
    bool open = false;    // NVOpen and NVRTOpen never return
    bool status = false;  // NVStatus never returns
    int readAfter = -1;   // NVRead/NVGets stall after this many records of a request (-1: never)
};

HostHangs ParseHostHangs(const std::string& text);

// The caller's clock as each request carries it (milliseconds of LocalMilliseconds), so that a
// link served here sees the same "now" as the program (--clock included).
class HostClock : public Clock {
  public:
    LocalTime Now() const override { return LocalTimeFromMilliseconds(ms_); }
    void Set(int64_t localMs) { ms_ = localMs; }

  private:
    int64_t ms_ = 0;
};

// Serves requests from inFd on `link`, replies to outFd. Returns 0 when the stream ends, 2 on
// a malformed request (the caller then restarts the host).
int ServeLink(NvLink& link, HostClock& clock, int inFd, int outFd, const HostHangs& hangs);

}  // namespace sorvane
