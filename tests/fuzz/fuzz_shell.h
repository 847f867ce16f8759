// The one shell of a fuzz process, over the sandbox's program folder, with the fake ports of
// the core tests. The program keeps one shell and race day for its whole run too; the race
// day is large, and making it anew for every input would take most of each run's time.
#pragma once

#include "app/app_shell.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "fuzz_support.h"

namespace sorvane::fuzz {

class FuzzShell {
  public:
    // The shell after its start-up sequence over the program folder as it is now.
    static AppShell& Started() {
        static FuzzShell s;
        s.ui_.calls.clear();
        s.shell_.Start();
        return s.shell_;
    }

  private:
    FuzzShell() = default;

    testing::FakeUi ui_;
    FixedClock clock_{2024, 2, 1, 10, 0, 0};
    testing::FakePlatform platform_;
    testing::FakeLink link_;
    AppShell shell_{ProgramFolder(Sandbox::Root() / "home"),
                    ShellPorts{ui_, clock_, platform_, link_}};
};

}  // namespace sorvane::fuzz
