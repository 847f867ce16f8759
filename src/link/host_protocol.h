// The framed protocol between HostLink and sorvane-linkhost over one byte stream. A frame is
// a field count and that many fields, each a length and its bytes (little-endian uint32s), so
// records and names of any bytes pass unchanged. A request is [id, operation, clock, args...],
// a reply [id, code, results...]; numbers travel as decimal text.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace sorvane {

using HostFrame = std::vector<std::string>;
using HostDeadline = std::chrono::steady_clock::time_point;

// Limits a reader holds a frame to; a frame beyond them is a broken stream.
inline constexpr uint32_t kHostFrameMaxFields = 64;
inline constexpr uint32_t kHostFrameMaxFieldBytes = 16u << 20;

// The frame as bytes.
std::string EncodeHostFrame(const HostFrame& frame);

// Writes all of `frame` to fd before the deadline (HostDeadline::max(): no limit). False on
// a closed peer, an error or the deadline.
bool WriteHostFrame(int fd, const HostFrame& frame, HostDeadline deadline);

// Reads one frame before the deadline. False on end of stream, an error, a frame beyond the
// limits or the deadline (the stream is then unusable).
bool ReadHostFrame(int fd, HostFrame& frame, HostDeadline deadline);

// Decimal text of a number and back; a field that is not a whole number in range gives def.
std::string HostInt(long long value);
long long HostIntOf(const std::string& field, long long def = 0);

}  // namespace sorvane
