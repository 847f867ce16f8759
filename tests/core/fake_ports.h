// Test doubles of the Ui, Platform and NvLink ports that record what the core asked of them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/sjis.h"
#include "ports/nv_link.h"
#include "ports/platform.h"
#include "ports/ui.h"

namespace sorvane::testing {

// Every call as one text ("beep", "inform:<utf-8 text>", "confirm:...", "error:...").
class FakeUi : public Ui {
  public:
    std::vector<std::string> calls;
    std::vector<bool> answers;  // confirmations, in order; No when exhausted

    void Beep() override { calls.push_back("beep"); }
    void WarningBeep() override { calls.push_back("warning-beep"); }
    void Inform(const std::string& t) override { calls.push_back("inform:" + Utf8FromSjis(t)); }
    void Message(const std::string& t) override { calls.push_back("message:" + Utf8FromSjis(t)); }
    bool Confirm(const std::string& t) override {
        calls.push_back("confirm:" + Utf8FromSjis(t));
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void ShowError(const std::string& t) override { calls.push_back("error:" + Utf8FromSjis(t)); }
    void SetCursor(CursorShape) override {}
    std::function<void()> onPump;  // what a user does while events are let through
    void ProcessEvents() override {
        ++pumped;
        if (onPump) onPump();
    }
    int pumped = 0;
    // The save dialog: what it proposed, and the answers in order (nothing when exhausted).
    std::vector<std::string> saveProposals;
    std::vector<std::optional<std::string>> saveAnswers;
    std::optional<std::string> ChooseSaveFile(const std::string& proposed, const std::string&,
                                              const std::string&) override {
        saveProposals.push_back(proposed);
        if (saveAnswers.empty()) return std::nullopt;
        std::optional<std::string> a = saveAnswers.front();
        saveAnswers.erase(saveAnswers.begin());
        return a;
    }
};

class FakePlatform : public Platform {
  public:
    // Registry values by "root|key|value" (keys as Shift-JIS).
    std::map<std::string, std::string> registry;
    std::vector<std::string> reads;
    std::vector<std::string> opened;
    std::vector<std::string> started;
    bool openSucceeds = true;
    std::string clipboard;

    static std::string Key(RegistryRoot root, const std::string& key, const std::string& value) {
        return std::to_string(static_cast<int>(root)) + "|" + key + "|" + value;
    }
    std::string ReadRegistry(RegistryRoot root, const std::string& key,
                             const std::string& value) override {
        reads.push_back(Key(root, key, value));
        auto it = registry.find(Key(root, key, value));
        return it == registry.end() ? std::string() : it->second;
    }
    bool OpenDocument(const std::string& target, ShowMode) override {
        opened.push_back(target);
        return openSucceeds;
    }
    bool StartCommand(const std::string& cmd, ShowMode) override {
        started.push_back(cmd);
        return true;
    }
    void SetClipboardText(const std::string& t) override { clipboard = t; }
    std::vector<std::string> printers;  // none installed unless a test says so
    std::vector<std::string> Printers() override { return printers; }
    // Pages sent to the printer, job by job.
    std::vector<std::vector<int>> printed;
    bool PrintPages(const PageSource&, const std::vector<int>& pages) override {
        printed.push_back(pages);
        return true;
    }
    // The PDF export: recorded, and done by `exportPdf` when a test gives one.
    std::vector<std::string> pdfPaths;
    std::function<bool(const PageSource&, const std::string&)> exportPdf;
    bool ExportPdf(const PageSource& doc, const std::string& path) override {
        pdfPaths.push_back(path);
        return exportPdf ? exportPdf(doc, path) : true;
    }
};

// A link whose presence and NVInit result are set by the test; everything else does nothing.
class FakeLink : public NvLink {
  public:
    bool installed = true;
    int initResult = 0;
    std::vector<std::string> initIds;

    bool ControlInstalled() override { return installed; }
    int NVInit(const std::string& id) override {
        initIds.push_back(id);
        return initResult;
    }
    int NVSetUIProperties() override { return 0; }
    int NVOpen(const std::string&, const std::string&, int, NvOpenInfo&) override { return -1; }
    int NVStatus() override { return 0; }
    int NVRTOpen(const std::string&, const std::string&) override { return -1; }
    int NVRead(std::u16string&, int, std::string&) override { return 0; }
    int NVGets(std::string&, int, std::string&) override { return 0; }
    void NVCancel() override {}
    int NVClose() override { return 0; }
    // The betting account: every call in order ("login:USER,PASSWORD", "bet:LINES",
    // "zandaka", "deposit", "logout") and the answers to give. A bet that is accepted buys
    // 100 yen a line.
    std::vector<std::string> rakutenCalls;
    int loginResult = 0;
    int logoutResult = 0;
    int zandakaResult = 0;
    int depositResult = 0;
    std::vector<int> betResults;  // by call; 0 once they run out
    RakutenBalance balance;
    int RakutenLogin(const std::string& user, const std::string& password) override {
        rakutenCalls.push_back("login:" + user + "," + password);
        return loginResult;
    }
    int RakutenBet(const std::string&, const std::string& lines, int,
                   RakutenBetResult& result) override {
        rakutenCalls.push_back("bet:" + lines);
        const size_t call = betCalls_++;
        const int code = call < betResults.size() ? betResults[call] : 0;
        if (code == 0) {
            result.amountBought = static_cast<int>(lines.size() / 90) * 100;
            result.votesLeft = 1000 - static_cast<int>(lines.size() / 90);
            result.purchaseLimit = 100000;
        }
        return code;
    }
    int RakutenZandaka(RakutenBalance& b, const std::string&) override {
        rakutenCalls.push_back("zandaka");
        if (zandakaResult == 0) b = balance;
        return zandakaResult;
    }
    int RakutenDeposit() override {
        rakutenCalls.push_back("deposit");
        return depositResult;
    }
    int RakutenLogout() override {
        rakutenCalls.push_back("logout");
        return logoutResult;
    }

  private:
    size_t betCalls_ = 0;
};

}  // namespace sorvane::testing
