// The analysis sheets of a full day (96 races of 18 runners) into a PDF: the time, the pages
// per second, and against it the first page of the preview alone, which is all the preview
// draws before it shows. `print_bench` by hand; ctest runs a small day.
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_shell.h"
#include "app/day_load.h"
#include "app/print_chain.h"
#include "base/text_format.h"
#include "day_fixture.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "page_export.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

const char* const kTracks[] = {"30", "35", "42", "43", "44", "45", "50", "54"};

double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int Run(int races, int reps) {
    testing::TempDir home;
    testing::DayWriter w(home.path(), "20240105");
    for (int n = 0; n < races; ++n)
        w.AddRace({.track = kTracks[(n / 12) % 8], .race = n % 12 + 1, .runners = 18});
    w.Write();
    testing::FakeUi ui;
    FixedClock clock(2024, 2, 1, 10, 0, 0);
    testing::FakePlatform platform;
    testing::FakeLink link;
    AppShell shell(ProgramFolder(home.path()), ShellPorts{ui, clock, platform, link});
    if (!shell.Start() || !LoadDay(shell, w.Stamp(), {.ignoreDates = false, .compareAll = false})) {
        std::fprintf(stderr, "the day did not load\n");
        return 1;
    }
    std::shared_ptr<const PageSource> sheets = DaySheets(shell);
    if (!sheets) return 1;
    const QString pdf = QString::fromStdString((home.path() / "day.pdf").string());
    double best = 1e9, firstPage = 1e9;
    for (int r = 0; r < reps; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        if (!WritePdf(*sheets, pdf)) {
            std::fprintf(stderr, "the PDF was not written\n");
            return 1;
        }
        best = std::min(best, Seconds(t0));
        // The preview's first page at 50 % on a 96 dpi screen.
        t0 = std::chrono::steady_clock::now();
        QImage first = RenderPageImage(sheets->MakePage(0), 48);
        firstPage = std::min(firstPage, Seconds(t0));
    }
    const int pages = sheets->PageCount();
    std::printf("day of %d races: PDF of %d pages in %.3f s (%.0f pages/s; target <= 3 s)\n", races,
                pages, best, pages / best);
    std::printf("preview: first page drawn in %.4f s, %.1f%% of the whole day's PDF\n", firstPage,
                100.0 * firstPage / best);
    return 0;
}

}  // namespace
}  // namespace sorvane

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int races = 96, reps = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--races") races = std::atoi(argv[i + 1]);
        if (a == "--reps") reps = std::atoi(argv[i + 1]);
    }
    if (races < 1 || races > 96 || reps < 1) {
        std::fprintf(stderr, "usage: print_bench [--races N<=96] [--reps N]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    return sorvane::Run(races, reps);
}
