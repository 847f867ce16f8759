// The pairs of many races compared at the same time, a whole race on one worker, and written
// into the day on the calling thread in the order of the races, as one engine comparing race
// after race would write them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/task_pool.h"
#include "compare/compare_engine.h"

namespace sorvane {

class DayContext;

// Each worker compares a race whole with an engine of its own that reads only that race's
// files and names only their horses, forgetting them when it takes the next race: the race's
// data stays in the worker's caches, and no thread waits for another's names. The counts never
// depend on the names' ids, so they are those of one engine taking every race in turn.
class RaceComparer {
  public:
    RaceComparer(DayContext& shell, int workers);
    RaceComparer(const RaceComparer&) = delete;
    RaceComparer& operator=(const RaceComparer&) = delete;
    // Stops the workers after the race each is on; races not applied are dropped.
    ~RaceComparer();

    // Starts comparing every pair of each race slot of the list, in its order, on the workers.
    void Start(const std::vector<int>& races);
    // Waits for entry i of the list (showing its latest pair begun and letting window
    // messages run every 50 ms), then writes its pairs into the day in their order, as
    // CompareEngine::ComparePairs on the race's pairs would. Where a file could not be read
    // it throws at that pair, after writing the pairs before it. A race whose pairs changed
    // since Start (a runner or weight changed meanwhile) is compared afresh here.
    void Apply(size_t i);

    // Receives A's key + "vs" + B's key of the pair shown (the progress window's LabelUma).
    void SetPairLabelSink(std::function<void(const std::string&)> sink) {
        labelSink_ = std::move(sink);
    }

  private:
    struct RaceJob {
        int race = -1;
        // The race's records as they were at the start: its RA record and the SE records of
        // its runner slots. The worker makes the date and pairs from them, so that it never
        // reads the day, which the calling thread may change meanwhile.
        std::string ra;
        std::vector<std::string> se;
        int raceDate = 0;
        std::vector<PairArgs> pairs;
        std::vector<PairOutcome> outcomes;
        // Pairs begun, for the label; stored (release) only once pairs are made.
        std::atomic<size_t> begun{0};
        bool done = false;  // under mutex_
        // The pair whose file could not be read (its count stands when it was made before).
        size_t failedAt = SIZE_MAX;
        std::exception_ptr failure;
    };
    void Compare(CompareEngine& engine, RaceJob& job);
    bool Unchanged(const RaceJob& job) const;
    void Work(int worker);
    void ShowPair(const PairArgs& p);

    DayContext& shell_;
    std::function<void(const std::string&)> labelSink_;
    PacedPump pump_;
    std::vector<std::unique_ptr<CompareEngine>> engines_;  // one per worker
    std::vector<std::unique_ptr<RaceJob>> jobs_;
    std::atomic<size_t> next_{0};  // the next job a worker takes
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable doneChanged_;
    size_t awaited_ = SIZE_MAX;       // under mutex_: the job Apply waits for
    std::unique_ptr<TaskPool> pool_;  // last: its threads end before the rest goes
};

}  // namespace sorvane
