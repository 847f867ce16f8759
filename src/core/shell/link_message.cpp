// Result-code tables of the NV-Link operations that the program reports to the user.
#include "shell/link_message.h"

#include <array>
#include <vector>

#include "base/sjis.h"
#include "base/text_format.h"

namespace sorvane {

namespace {

// One user text per pair of operation and code. A lookup must match both exactly.
struct Row {
    std::string_view operation;
    int code;
    std::string_view text;  // UTF-8 here, Shift-JIS once converted
};

// The texts are the control vendor's own wording, blanks and mixed character widths included;
// -9901 is ours.
constexpr Row kRows[] = {
    {"NVOpen", 0, "正常に実行されました。"},
    {"NVOpen", -1, " 取得済みデータより最新のデータがありません。"},
    {"NVOpen", -2, "セットアップダイアログでキャンセルが押されました。"},
    {"NVOpen", -111, "dataspec パラメータが不正です。"},
    {"NVOpen", -112, "fromdate パラメータが不正です。"},
    {"NVOpen", -114, "key パラメータが不正です。"},
    {"NVOpen", -115, "option パラメータが不正です。"},
    {"NVOpen", -116, "dataspec とoption の組み合わせが不正です。"},
    {"NVOpen", -201, "NVInit が行なわれていません。"},
    {"NVOpen", -202,
     "前回のNVOpen/NVRTOpen/NVMVOpen に対してNVClose が呼ばれていません。（オープン中）"},
    {"NVOpen", -211, "レジストリ内容が不正（レジストリ内容が不正に変更された）です。"},
    {"NVOpen", -301, "認証エラーが発生しました。"},
    {"NVOpen", -302, "サービスキーの有効期限切れです。"},
    {"NVOpen", -303, "サービスキーが設定されていません。（サービスキーが空値）"},
    {"NVOpen", -401, "NV-Link 内部エラーが発生しました。"},
    {"NVOpen", -411, "サーバーエラー（HTTP ステータス404 NotFount ）が発生しました。"},
    {"NVOpen", -412, "サーバーエラー（HTTP ステータス403 Forbidden ）が発生しました。"},
    {"NVOpen", -413, "サーバーエラー（HTTP ステータス200,403,404 以外）が発生しました。"},
    {"NVOpen", -421, "サーバーエラー（サーバーの応答が不正）が発生しました。"},
    {"NVOpen", -431, "サーバーエラー（サーバーアプリケーション内部エラー）が発生しました。"},
    {"NVOpen", -501, "セットアップ処理においてＣＤ －ＲＯＭ が無効です。"},
    {"NVOpen", -504, "サーバーがメンテナンス中です。"},

    {"NVStatus", 0, "正常に実行されました。"},
    {"NVStatus", -201, "NVInitが行なわれていません。"},
    {"NVStatus", -203, "NVOpenが行なわれていません。"},
    {"NVStatus", -502, "ダウンロードに失敗しました。（通信エラーやディスクエラーなど）"},

    {"NVRead", 0, "全ファイルの読み込みが終了しました。（ＥＯＦ ）"},
    {"NVRead", -1, "ファイルが切り替わりました。"},
    {"NVRead", -3, "ファイルダウンロード中"},
    {"NVRead", -201, "NVInitが行なわれていません。"},
    {"NVRead", -202,
     "前回のNVOpen/NVRTOpen/NVMVOpen に対してNVClose が呼ばれていません。（オープン中）"},
    {"NVRead", -203, "NVOpenが行なわれていません。"},
    {"NVRead", -402, "ダウンロードしたファイルサイズが異常です。"},
    {"NVRead", -403, "ダウンロードしたファイル内容が異常です。"},
    {"NVRead", -502, "ダウンロードに失敗しました。(通信エラーやディスクエラー)"},
    {"NVRead", -503, "ファイルが見つかりません。"},

    {"NVClose", 0, "正常に実行されました。"},

    {"NVSetUIProperties", 0, "正常に実行されました。"},
    {"NVSetUIProperties", -100, "パラメータが不正あるいはレジストリへの保存に失敗しました。"},
    {"NVSetUIProperties", -101, "すでにサービスキーが登録されています。"},

    // Our own code: the link host did not answer in time or died (HostLink, kHostLinkNoAnswer).
    {"NVOpen", -9901, "リンクホストが応答しません。"},
    {"NVStatus", -9901, "リンクホストが応答しません。"},
    {"NVRead", -9901, "リンクホストが応答しません。"},
    {"NVClose", -9901, "リンクホストが応答しません。"},
    {"NVSetUIProperties", -9901, "リンクホストが応答しません。"},
};

// The rows of kRows with their texts converted to Shift-JIS. The operation views still point at
// kRows' literals, which live as long as the program.
struct SjisRow {
    std::string_view operation;
    int code;
    std::string text;
};

// Built on the first call, in kRows order, so a lookup finds the first row of a pair. A static
// local is initialized only once, even when first calls come at the same time.
const std::vector<SjisRow>& Table() {
    static const std::vector<SjisRow> table = [] {
        std::vector<SjisRow> rows;
        for (const Row& r : kRows) rows.push_back({r.operation, r.code, Sj(r.text)});
        return rows;
    }();
    return table;
}

// The operation name of a message form and its heading. LinkMessagePrefix and LinkMessageOperation
// index this by casting the form, so the array order must follow the enum's values.
struct FormRow {
    std::string_view operation;
    std::string_view prefix;  // UTF-8
};

// Indexed by LinkMessageForm.
constexpr std::array<FormRow, 6> kForms{{
    {"NVOpen", "NVOpenエラー:"},
    {"NVOpen", "NVOpen正常:"},
    {"NVStatus", "NVStatusエラー:"},
    {"NVRead", "NVReadエラー:"},
    {"NVClose", "NVCloseエラー:"},
    {"NVSetUIProperties", "NVSetUIPropertiesエラー："},
}};

}  // namespace

// Gives the table text of the pair followed by the code in parentheses. A pair with no row gives
// the code alone: ("NVRead", -7) yields "(-7)".
std::string LinkMessage(std::string_view operation, int code) {
    // NVRTOpen has no rows of its own and shares the NVOpen texts.
    if (operation == "NVRTOpen") operation = "NVOpen";
    std::string out;
    for (const SjisRow& r : Table()) {
        if (r.operation == operation && r.code == code) {
            out = r.text;
            break;
        }
    }
    // The code is appended even after a found text, so ("NVClose", 0) gives its text and then
    // "(0)".
    out += Format("(%d)", code);
    return out;
}

const std::string& LinkMessagePrefix(LinkMessageForm form) {
    // Converted once on the first call. The returned reference stays valid for the rest of the
    // program.
    static const std::array<std::string, kForms.size()> prefixes = [] {
        std::array<std::string, kForms.size()> p;
        for (size_t i = 0; i < kForms.size(); ++i) p[i] = Sj(kForms[i].prefix);
        return p;
    }();
    // at() throws std::out_of_range for a form outside 0..5 instead of reading past the array.
    return prefixes.at(static_cast<size_t>(form));
}

std::string_view LinkMessageOperation(LinkMessageForm form) {
    return kForms.at(static_cast<size_t>(form)).operation;
}

// Prefix and message are both Shift-JIS. OpenError with -301 gives the NVOpen error heading, the
// authentication text and "(-301)".
std::string FormLinkMessage(LinkMessageForm form, int code) {
    return LinkMessagePrefix(form) + LinkMessage(LinkMessageOperation(form), code);
}

}  // namespace sorvane
