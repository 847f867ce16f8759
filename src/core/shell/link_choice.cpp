/*
 * Resolves the link kind and feed folder from the --link argument or, when that is empty, from the
 * settings [Link] section. An unknown kind gives no result. A DIR in the argument wins over the
 * FeedDir setting, whose empty default is the folder "feed" under the program root.
 */
#include "shell/link_choice.h"

namespace sorvane {

std::optional<LinkChoice> ChooseLink(const std::string& arg, const SettingsFile& settings,
                                     const ProgramFolder& folder) {
    LinkChoice c;
    std::string dir;
    if (!arg.empty()) {
        // "host:feed[:DIR]" is the feed served through the link host.
        const bool host = arg.rfind("host:feed", 0) == 0 && (arg.size() == 9 || arg[9] == ':');
        // For the host form, DIR starts after index 9. Otherwise the kind ends at the first colon,
        // so "feed:C:\x" keeps "C:\x" whole as DIR.
        size_t colon = host ? (arg.size() == 9 ? std::string::npos : 9) : arg.find(':');
        c.kind = host ? "host" : arg.substr(0, colon);
        if (!host && c.kind == "host") return std::nullopt;  // the host serves a feed only
        if (colon != std::string::npos) dir = arg.substr(colon + 1);
        if (!dir.empty()) {
            std::error_code ec;
            fs::path p = fs::absolute(fs::path(dir), ec);
            // If absolute() fails, the text is kept as typed.
            c.feedDir = ec ? fs::path(dir) : p;
        }
    } else {
        c.kind = settings.ReadString("Link", "Kind", "feed");
    }
    if (c.kind != "feed" && c.kind != "host" && c.kind != "com" && c.kind != "absent")
        return std::nullopt;
    if (c.feedDir.empty()) {
        std::string setting = settings.ReadString("Link", "FeedDir", "");
        fs::path p = setting.empty() ? fs::path("feed") : NativeName(setting);
        c.feedDir = p.is_absolute() ? p : folder.Root() / p;
    }
    return c;
}

}  // namespace sorvane
