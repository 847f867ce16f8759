// A generated season of a few days at two tracks acquired into a program folder through the
// feed link, as the acquisition window does it from a start time before the season.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/app_shell.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "feedgen.h"
#include "link/feed_link.h"
#include "store/acquisition.h"

namespace sorvane::testing {

// `days` race days from 2026-04-01 at tracks 44 and 45, 400 horses, into home.
inline void AcquireSeason(const fs::path& feedDir, const fs::path& home, int days = 30) {
    feedgen::FeedOptions o;
    std::string error;
    ASSERT_TRUE(feedgen::ParseFeedArgs(
        {"--out", feedDir.string(), "--seed", "3", "--start", "2026-04-01", "--days",
         std::to_string(days), "--tracks", "44,45", "--horses", "400"},
        o, error))
        << error;
    feedgen::GenerateFeed(o);

    fs::create_directories(home);
    FixedClock clock(2026, 6, 1, 12, 0, 0);
    FakeUi ui;
    FakePlatform platform;
    FeedLink link(feedDir, clock);
    AppShell shell(ProgramFolder(home), ShellPorts{ui, clock, platform, link});
    ASSERT_TRUE(shell.Start());
    shell.Show();
    StoreRunState run;
    Acquisition acq(shell, run);
    acq.SetOddsChecked(true);
    acq.SetPicker(LocalTime{2026, 3, 1, 0, 0, 0, 0});
    acq.Start();
    for (int turn = 0; acq.state().timerEnabled && turn < 100000; ++turn) acq.Tick();
    shell.RebuildDateList();
    ASSERT_EQ(acq.state().outcome, AcquisitionOutcome::Completed);
}

}  // namespace sorvane::testing
