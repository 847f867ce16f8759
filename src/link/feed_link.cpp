/*
 * Serves NV-Link calls from the files of a feed folder. NVInit marks the link ready. NVOpen or
 * NVRTOpen chooses the file list and StartRequest resets the per-request counters. NVRead and
 * NVGets then draw records through Next until NVClose or NVCancel calls EndRequest. config_ is
 * reloaded at each open and keeps that request's busy reads and status and read faults. The other
 * calls load a fresh config each time, and the betting calls check their fault before forwarding
 * to FeedRakuten.
 */
#include "link/feed_link.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "base/fields.h"
#include "base/files.h"
#include "base/sjis.h"
#include "base/text_format.h"

namespace sorvane {

namespace fs = std::filesystem;

namespace {

constexpr int kNotInitialised = -201;
constexpr int kAlreadyOpen = -202;
constexpr int kNotOpen = -203;
constexpr int kBadDataSpec = -111;
constexpr int kBadFromTime = -112;
constexpr int kBadKey = -114;
constexpr int kBadOption = -115;
constexpr int kNoData = -1;
constexpr int kCallAgain = -3;

// yyyymmdd of a real day.
bool IsFeedDay(std::string_view text) {
    return text.size() == 8 && IsFeedTime(std::string(text) + "000000");
}

// The files of a series folder announced by the clock's time: those of the key's day up to
// its time of day while the clock is on that day, all of them once the day is past, none
// before it.
std::vector<FeedFile> AnnouncedBy(std::vector<FeedFile> files, std::string_view day,
                                  const LocalTime& now) {
    // Both days are eight digits, so string order is date order. For example, with the clock at
    // 12:30:05 on the key's day, file 123005 is kept and 123006 is dropped.
    const std::string today = Format("%04d%02d%02d", now.year, now.month, now.day);
    if (today < day) return {};
    if (today == day) {
        const std::string time = Format("%02d%02d%02d", now.hour, now.minute, now.second);
        files.erase(std::remove_if(files.begin(), files.end(),
                                   [&](const FeedFile& f) { return f.timestamp > time; }),
                    files.end());
    }
    return files;
}

}  // namespace

// rakuten_ takes the member feedDir_, not the parameter that was moved from. This works only
// because feedDir_ is declared before rakuten_.
FeedLink::FeedLink(fs::path feedDir, const Clock& clock)
    : feedDir_(std::move(feedDir)), clock_(clock), rakuten_(feedDir_, clock) {}

// The software id is ignored. A fault leaves the link uninitialised, and calling NVInit again is
// accepted.
int FeedLink::NVInit(const std::string&) {
    const FeedConfig c = LoadFeedConfig(feedDir_);
    if (c.faultInit != 0) return c.faultInit;
    initialized_ = true;
    return 0;
}

int FeedLink::NVSetUIProperties() {
    if (!initialized_) return kNotInitialised;
    const FeedConfig c = LoadFeedConfig(feedDir_);
    return c.faultSetUIProperties;
}

int FeedLink::NVOpen(const std::string& dataSpec, const std::string& fromTime, int option,
                     NvOpenInfo& info) {
    if (!initialized_) return kNotInitialised;
    // The checks run in this order, so a configured fault code wins over bad arguments, and info
    // stays untouched for all of them.
    if (request_ != Request::None) return kAlreadyOpen;
    config_ = LoadFeedConfig(feedDir_);
    if (config_.faultOpen != 0) return config_.faultOpen;
    if (dataSpec != "RACEDIFN") return kBadDataSpec;
    if (!IsFeedTime(fromTime)) return kBadFromTime;
    if (option < 1 || option > 4) return kBadOption;
    std::vector<FeedFile> files = ListBulkFiles(ResolveComponent(feedDir_, "RACEDIFN"), fromTime);
    // info is cleared before the no-data return, so a caller that gets -1 sees zero counts.
    info = NvOpenInfo{};
    if (files.empty()) return kNoData;
    info.readCount = static_cast<int>(files.size());
    // For example, DownloadFiles=5 with 3 matching files reports a download count of 3.
    info.downloadCount = std::min(config_.downloadFiles, info.readCount);
    info.lastFileTimestamp = files.back().timestamp;
    StartRequest(Request::Bulk, std::move(files), info.downloadCount);
    return 0;
}

int FeedLink::NVStatus() {
    if (!initialized_) return kNotInitialised;
    if (request_ == Request::None) return kNotOpen;
    ++statusCalls_;
    // The fault fires once per request, at call number faultStatusAfter. That call is counted but
    // does not advance downloaded_.
    if (config_.faultStatus != 0 && !statusFaultDone_ && statusCalls_ == config_.faultStatusAfter) {
        statusFaultDone_ = true;
        return config_.faultStatus;
    }
    // With a download count of 0, this always returns 0.
    if (downloaded_ < downloadCount_) ++downloaded_;
    return downloaded_;
}

int FeedLink::NVRTOpen(const std::string& dataSpec, const std::string& key) {
    if (!initialized_) return kNotInitialised;
    if (request_ != Request::None) return kAlreadyOpen;
    config_ = LoadFeedConfig(feedDir_);
    if (config_.faultRTOpen != 0) return config_.faultRTOpen;
    if (dataSpec == "0B30") {
        if (key.size() != 16 || !IsAllDigits(key) || !IsFeedDay(key.substr(0, 8))) return kBadKey;
    } else if (dataSpec == "0B12" || dataSpec == "0B14") {
        if (!IsFeedDay(key)) return kBadKey;
    } else {
        return kBadDataSpec;
    }
    // The key is all digits, so the names cannot leave the folder.
    const fs::path specDir = ResolveComponent(feedDir_, dataSpec);
    const fs::path series = ResolveComponent(specDir, key);
    std::error_code ec;
    // A series folder takes precedence over a single <key>.nvd file.
    if (fs::is_directory(series, ec)) {
        std::vector<FeedFile> files =
            AnnouncedBy(ListSeriesFiles(series), std::string_view(key).substr(0, 8), clock_.Now());
        if (files.empty()) return kNoData;
        // Odds are a snapshot: only the latest counts. Results and changes add up.
        if (dataSpec == "0B30") files.erase(files.begin(), files.end() - 1);
        for (FeedFile& f : files) f.name = key + "_" + f.name;
        StartRequest(Request::RealTime, std::move(files), 0);
        return 0;
    }
    fs::path path = ResolveComponent(specDir, key + ".nvd");
    if (!fs::is_regular_file(path, ec)) return kNoData;
    // The single-file form has an empty timestamp, and the clock is never consulted for it.
    StartRequest(Request::RealTime, {FeedFile{path, key + ".nvd", ""}}, 0);
    return 0;
}

// Every per-request counter is reset here. Real-time requests pass a download count of 0, so all
// their files can be read at once.
void FeedLink::StartRequest(Request kind, std::vector<FeedFile> files, int downloadCount) {
    request_ = kind;
    files_ = std::move(files);
    fileIndex_ = 0;
    fileLoaded_ = false;
    records_.clear();
    recordIndex_ = 0;
    busyLeft_ = 0;
    downloadCount_ = downloadCount;
    downloaded_ = 0;
    statusCalls_ = 0;
    statusFaultDone_ = false;
    recordsServed_ = 0;
    readFaultDone_ = false;
}

// Counters and config_ are left as they were; the next StartRequest resets them.
void FeedLink::EndRequest() {
    request_ = Request::None;
    files_.clear();
    records_.clear();
    fileLoaded_ = false;
}

int FeedLink::Next(int bufferSize, std::string& fileName, std::string_view& sjis) {
    if (!initialized_) return kNotInitialised;
    if (request_ == Request::None) return kNotOpen;
    // Once the last file is done, every further call returns 0.
    if (fileIndex_ >= files_.size()) return 0;
    // The last downloadCount files arrive one per NVStatus call; a read that reaches one still
    // on its way waits like the service does, and time passes for it too.
    size_t available = files_.size() - static_cast<size_t>(downloadCount_ - downloaded_);
    if (fileIndex_ >= available) {
        ++downloaded_;
        return kCallAgain;
    }
    const FeedFile& file = files_[fileIndex_];
    fileName = file.name;
    if (!fileLoaded_) {
        try {
            // On failure fileLoaded_ stays false, so the next call tries to read the file again.
            if (!data_.Read(file.path)) return kFeedFileMissing;
        } catch (const FileError&) {
            return kFeedReadFailed;
        }
        FindFeedRecords(data_.view(), records_);
        recordIndex_ = 0;
        // Busy reads start again for each file and come before its first record, even when the
        // file has no records.
        busyLeft_ = config_.busyReads;
        fileLoaded_ = true;
    }
    if (busyLeft_ > 0) {
        --busyLeft_;
        return kCallAgain;
    }
    // -1 marks the end of each file, an empty one included, and the next call moves on to the
    // following file.
    if (recordIndex_ >= records_.size()) {
        ++fileIndex_;
        fileLoaded_ = false;
        records_.clear();
        return -1;
    }
    // The fault counts records over the whole request, not per file. recordIndex_ does not move,
    // so the held record comes at the next call.
    if (config_.faultRead != 0 && !readFaultDone_ && recordsServed_ == config_.faultReadAfter) {
        readFaultDone_ = true;
        return config_.faultRead;
    }
    const FeedRecordSpan& span = records_[recordIndex_];
    // When crLf is set, the two bytes after the span are the CR LF in the data, so the view covers
    // them without a copy.
    std::string_view rec = data_.view().substr(span.offset, span.length + (span.crLf ? 2 : 0));
    if (!span.crLf) {
        withLineEnd_.assign(rec);
        withLineEnd_ += "\r\n";
        rec = withLineEnd_;
    }
    // Both this error and the bad-record one leave recordIndex_ where it was. For example,
    // "AB\r\n" needs a bufferSize of at least 4.
    if (bufferSize <= 0 || rec.size() > static_cast<size_t>(bufferSize)) return kFeedRecordTooLong;
    // The conversion marks bytes that are not Shift-JIS with U+FFFD, which no Shift-JIS
    // character maps to: such a record would reach the caller garbled and shifted.
    if (!Utf16FromSjis(rec, wide_)) return kFeedBadRecord;
    // sjis points into data_ or withLineEnd_ and is valid only until the next call.
    sjis = rec;
    ++recordIndex_;
    ++recordsServed_;
    return static_cast<int>(rec.size());
}

int FeedLink::NVRead(std::u16string& record, int bufferSize, std::string& fileName) {
    std::string_view sjis;
    int r = Next(bufferSize, fileName, sjis);
    // After the swap, the caller's previous string becomes the buffer for the next conversion.
    if (r > 0) record.swap(wide_);
    return r;
}

int FeedLink::NVGets(std::string& record, int bufferSize, std::string& fileName) {
    std::string_view sjis;
    int r = Next(bufferSize, fileName, sjis);
    if (r > 0) record.assign(sjis);
    return r;
}

// It neither checks initialisation nor reports anything.
void FeedLink::NVCancel() { EndRequest(); }

int FeedLink::NVClose() {
    if (!initialized_) return kNotInitialised;
    // The request ends before the config is read, so a close that returns a fault code still
    // leaves the link closed.
    EndRequest();
    const FeedConfig c = LoadFeedConfig(feedDir_);
    return c.faultClose;
}

int FeedLink::RakutenLogin(const std::string& user, const std::string& password) {
    if (!initialized_) return kNotInitialised;
    const FeedConfig c = LoadFeedConfig(feedDir_);
    if (c.faultRakutenLogin != 0) return c.faultRakutenLogin;
    return rakuten_.Login(user, password);
}

int FeedLink::RakutenBet(const std::string&, const std::string& voteLines, int mode,
                         RakutenBetResult& result) {
    if (!initialized_) return kNotInitialised;
    const FeedConfig c = LoadFeedConfig(feedDir_);
    if (c.faultRakutenBet != 0) return c.faultRakutenBet;
    const int code = rakuten_.Bet(voteLines, mode, result);
    // The wait comes after the bet has been recorded and blocks the calling thread.
    if (c.betDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(c.betDelayMs));
    return code;
}

int FeedLink::RakutenZandaka(RakutenBalance& balance, const std::string&) {
    if (!initialized_) return kNotInitialised;
    const FeedConfig c = LoadFeedConfig(feedDir_);
    if (c.faultRakutenZandaka != 0) return c.faultRakutenZandaka;
    return rakuten_.Zandaka(balance);
}

int FeedLink::RakutenDeposit() {
    if (!initialized_) return kNotInitialised;
    const FeedConfig c = LoadFeedConfig(feedDir_);
    if (c.faultRakutenDeposit != 0) return c.faultRakutenDeposit;
    return rakuten_.Deposit();
}

int FeedLink::RakutenLogout() {
    if (!initialized_) return kNotInitialised;
    const FeedConfig c = LoadFeedConfig(feedDir_);
    if (c.faultRakutenLogout != 0) return c.faultRakutenLogout;
    return rakuten_.Logout();
}

}  // namespace sorvane
