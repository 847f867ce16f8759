/*
 * Builds the fixed-width vote lines sent to the betting service, and the names of the day's vote
 * file. A line is assembled from fields of the race key, the kind's code, three number fields and
 * the stake. The whole line is refused when any part does not fit. TohyoChunks then groups
 * finished lines for sending.
 */
#include "betting/tohyo_line.h"

#include "base/fields.h"
#include "base/text_format.h"
#include "shell/kaime_label.h"

namespace sorvane {
namespace {

// Width of each number field: one position for each number 1..24.
constexpr int kNumberField = 24;

// The number of label numbers each kind needs; a label with any other count yields no line.
int NumbersOf(BetKind kind) {
    switch (kind) {
        case BetKind::Tan:
        case BetKind::Fuku:
            return 1;
        case BetKind::Sanpuku:
        case BetKind::Santan:
            return 3;
        default:
            return 2;
    }
}

}  // namespace

char TohyoKindCode(BetKind kind) {
    switch (kind) {
        case BetKind::Tan:
            return '1';
        case BetKind::Fuku:
            return '2';
        case BetKind::Waku:
            return '3';
        case BetKind::Umaren:
            return '5';
        case BetKind::Wide:
            return '7';
        case BetKind::Umatan:
            return '6';
        case BetKind::Sanpuku:
            return '8';
        case BetKind::Santan:
            return '9';
    }
    // Reached only for a value outside the listed enumerators.
    return '0';
}

std::optional<std::string> TohyoLine(std::string_view raceKey, BetKind kind, std::string_view label,
                                     int64_t stakeYen) {
    const std::vector<int> numbers = KaimeLabelNumbers(label);
    const int count = NumbersOf(kind);
    if (static_cast<int>(numbers.size()) != count) return std::nullopt;
    // Integer division drops any yen below 100, for example 1,250 yen becomes 12 units.
    const int64_t units = stakeYen / 100;
    // A negative stake gives negative units and is refused here.
    if (units < 0 || units > kMaxStakeUnits) return std::nullopt;
    std::string line = "0";
    line += Field(raceKey, 4, 4);   // month and day
    line += Field(raceKey, 8, 2);   // track
    line += Field(raceKey, 14, 2);  // race
    line += TohyoKindCode(kind);
    line += '0';
    for (int f = 0; f < 3; ++f) {
        std::string field(kNumberField, '0');
        // Fields beyond the kind's count stay all '0'.
        if (f < count) {
            const int n = numbers[static_cast<size_t>(f)];
            if (n < 1 || n > kNumberField) return std::nullopt;
            // For 馬連 3-7, the first field gets '1' at index 2 and the second at index 6.
            field[static_cast<size_t>(n - 1)] = '1';
        }
        line += field;
    }
    // Zero-padded to five digits, for example 12 units becomes "00012".
    line += Format("%05lld", static_cast<long long>(units));
    line += "00";
    // 1+4+2+2+1+1+3×24+5+2 = 90 characters when every key field is present.
    if (line.size() != kTohyoLineLength) return std::nullopt;  // a race key cut short
    return line;
}

std::string VoteDayName(std::string_view raceKey) {
    std::string name = "kaime\\";
    // The key's bytes 2..3 are the year's last two digits, followed by the four bytes of month and
    // day.
    name += Field(raceKey, 2, 2);
    name += Field(raceKey, 4, 4);
    return name;
}

std::string TohyoFileName(std::string_view raceKey) { return VoteDayName(raceKey) + ".nbet"; }

std::vector<std::string> TohyoChunks(const std::vector<std::string>& lines) {
    std::vector<std::string> chunks;
    // For example, 250 lines give chunks of 120, 120 and 10 lines; no lines give no chunks.
    for (size_t i = 0; i < lines.size(); i += kTohyoChunkLines) {
        std::string chunk;
        for (size_t j = i; j < lines.size() && j < i + kTohyoChunkLines; ++j) chunk += lines[j];
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

}  // namespace sorvane
