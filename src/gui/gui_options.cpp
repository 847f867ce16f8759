// Parsing of the GUI's command line.
#include "gui_options.h"

GuiOptions ParseGuiArgs(const QStringList& args) {
    GuiOptions o;
    // The separate form consumes the next argument by advancing i. When name is the last argument,
    // out keeps its value but the argument still counts as taken.
    auto take = [&](qsizetype& i, const QString& name, std::string& out) {
        const QString& a = args[i];
        if (a == name) {
            if (i + 1 < args.size()) out = args[++i].toStdString();
            return true;
        }
        if (a.startsWith(name + QLatin1Char('='))) {
            out = a.mid(name.size() + 1).toStdString();
            return true;
        }
        return false;
    };
    // Index 0 is the program name. A repeated option keeps its last value.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (take(i, QStringLiteral("--home"), o.home)) continue;
        if (take(i, QStringLiteral("--clock"), o.clock)) continue;
        take(i, QStringLiteral("--link"), o.link);
    }
    return o;
}
