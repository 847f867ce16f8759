// A link for the live day's tests: every real-time call is recorded ("open 0B30 KEY", "close"),
// NVRTOpen answers per data kind ("0B30" ...; 0 unless told), an open request serves the records
// set for its data kind and key (through NVRead or NVGets), and a read error or a close
// failure can be planted.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "fake_ports.h"

namespace sorvane::testing {

class ScriptLink : public FakeLink {
  public:
    std::vector<std::string> calls;
    std::map<std::string, int> openResult;                    // by data spec
    std::map<std::string, std::vector<std::string>> records;  // by "SPEC KEY", Shift-JIS
    int readError = 0;       // returned in place of record readErrorAt of a request
    size_t readErrorAt = 0;  // 0-based
    int closeResult = 0;

    int NVRTOpen(const std::string& spec, const std::string& key) override {
        calls.push_back("open " + spec + " " + key);
        auto r = openResult.find(spec);
        if (r != openResult.end() && r->second != 0) return r->second;
        serving_ = records[spec + " " + key];
        index_ = reads_ = 0;
        open_ = true;
        return 0;
    }
    int NVRead(std::u16string& record, int, std::string& fileName) override {
        std::string sjis;
        int r = Next(sjis, fileName);
        if (r > 0) record = Utf16FromSjis(sjis);
        return r;
    }
    int NVGets(std::string& record, int, std::string& fileName) override {
        return Next(record, fileName);
    }
    int NVClose() override {
        calls.push_back("close");
        open_ = false;
        return closeResult;
    }

  private:
    int Next(std::string& record, std::string& fileName) {
        if (!open_) return -201;
        if (readError != 0 && reads_++ == readErrorAt) return readError;
        if (index_ >= serving_.size()) return 0;
        record = serving_[index_++];
        fileName = "rt.nvd";
        return static_cast<int>(record.size());
    }

    std::vector<std::string> serving_;
    size_t index_ = 0, reads_ = 0;
    bool open_ = false;
};

}  // namespace sorvane::testing
