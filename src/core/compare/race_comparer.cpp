#include "compare/race_comparer.h"

#include <algorithm>

#include "compare/compare_rules.h"
#include "raceday/day_context.h"
#include "raceday/race_day.h"

namespace sorvane {
namespace {

bool SamePair(const PairArgs& a, const PairArgs& b) {
    return a.nameA == b.nameA && a.nameB == b.nameB && a.idA == b.idA && a.idB == b.idB &&
           a.horseA == b.horseA && a.horseB == b.horseB && a.race == b.race && a.pair == b.pair &&
           a.weightA == b.weightA && a.weightB == b.weightB;
}

bool SamePairs(const std::vector<PairArgs>& a, const std::vector<PairArgs>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SamePair);
}

}  // namespace

RaceComparer::RaceComparer(DayContext& shell, int workers) : shell_(shell), pump_(shell.ui()) {
    const int n = std::max(1, workers);
    for (int w = 0; w < n; ++w) engines_.push_back(std::make_unique<CompareEngine>(shell_));
    if (n > 1) pool_ = std::make_unique<TaskPool>(n);
}

RaceComparer::~RaceComparer() {
    stop_.store(true);
    pool_.reset();  // joins: the workers use the jobs and engines
}

// True when the race's records in the day are those copied into the job.
bool RaceComparer::Unchanged(const RaceJob& job) const {
    const RaceDay& day = shell_.day();
    if (day.raceTable.At(job.race) != job.ra) return false;
    for (size_t i = 0; i < job.se.size(); ++i)
        if (day.runnerTable.At(job.race, static_cast<int>(i)) != job.se[i]) return false;
    return true;
}

void RaceComparer::Start(const std::vector<int>& races) {
    // Only the records are copied here; the pairs are made on the workers.
    const RaceDay& day = shell_.day();
    for (int race : races) {
        auto job = std::make_unique<RaceJob>();
        job->race = race;
        if (race >= 0 && race < kMaxRaces) {
            job->ra = std::string(day.raceTable.At(race));
            const int n = day.RegisteredRunners(race);
            for (int i = 0; i < n; ++i) job->se.emplace_back(day.runnerTable.At(race, i));
        }
        jobs_.push_back(std::move(job));
    }
    if (pool_)
        for (int w = 0; w < pool_->Workers(); ++w) pool_->Submit([this, w] { Work(w); });
}

void RaceComparer::Work(int worker) {
    CompareEngine& engine = *engines_[static_cast<size_t>(worker)];
    for (size_t i; !stop_.load() && (i = next_.fetch_add(1)) < jobs_.size();) {
        RaceJob& job = *jobs_[i];
        try {
            Compare(engine, job);
        } catch (...) {
            // Before the pairs (out of memory, say): the race writes nothing and fails.
            job.failedAt = 0;
            job.failure = std::current_exception();
        }
        bool awaited = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job.done = true;
            awaited = awaited_ == i;
        }
        // Only the race the calling thread waits for wakes it: a worker ahead of it would
        // take a processor from the other worker for nothing.
        if (awaited) doneChanged_.notify_all();
    }
}

void RaceComparer::Compare(CompareEngine& engine, RaceJob& job) {
    if (job.race >= 0 && job.race < kMaxRaces) {
        job.raceDate = RaceDateOfRecord(job.ra);
        job.pairs = PairsOfRecords(job.race, job.ra, job.se);
    }
    job.outcomes.resize(job.pairs.size());
    engine.Forget();
    for (size_t k = 0; k < job.pairs.size(); ++k) {
        job.begun.store(k + 1, std::memory_order_release);
        const PairArgs& p = job.pairs[k];
        PairOutcome& o = job.outcomes[k];
        try {
            engine.OutcomeOf(p, job.raceDate, o);
        } catch (...) {
            job.failedAt = k;
            job.failure = std::current_exception();
            break;
        }
    }
}

void RaceComparer::ShowPair(const PairArgs& p) {
    if (labelSink_) labelSink_(PairLabel(p));
}

void RaceComparer::Apply(size_t i) {
    RaceJob& job = *jobs_.at(i);
    if (pool_) {
        std::unique_lock<std::mutex> lock(mutex_);
        awaited_ = i;
        while (!job.done) {
            if (doneChanged_.wait_until(lock, pump_.Due()) == std::cv_status::timeout &&
                !job.done) {
                lock.unlock();
                const size_t begun = job.begun.load(std::memory_order_acquire);
                if (begun > 0) ShowPair(job.pairs[begun - 1]);
                pump_.Pump();
                lock.lock();
            }
        }
    } else {
        Compare(*engines_[0], job);
    }
    RaceDay& day = shell_.day();
    const bool valid = job.race >= 0 && job.race < kMaxRaces;
    if (valid && !Unchanged(job)) {
        // A record changed; the pairs may still be the same (another field of it changed).
        std::vector<PairArgs> now = PairsOfRace(day, job.race);
        if (RaceDateOf(day, job.race) != job.raceDate || !SamePairs(now, job.pairs)) {
            // Changed while the workers compared it: taken now, as one engine would.
            CompareEngine engine(shell_);
            engine.SetPairLabelSink(labelSink_);
            engine.ComparePairs(now);
            return;
        }
    }
    const size_t end = std::min(job.failedAt, job.pairs.size());
    for (size_t k = 0; k < end; ++k) {
        const PairOutcome& o = job.outcomes[k];
        if (o.counted) WritePairCounts(day, job.pairs[k], o.counts);
        if (o.direct) WritePairDirect(day, job.pairs[k], o.meetings);
    }
    if (job.failure) {
        if (job.failedAt < job.outcomes.size()) {
            // A count is only ever marked made once CountOf has returned.
            const PairOutcome& o = job.outcomes[job.failedAt];
            if (o.counted) WritePairCounts(day, job.pairs[job.failedAt], o.counts);
            ShowPair(job.pairs[job.failedAt]);
        }
        std::rethrow_exception(job.failure);
    }
    if (!job.pairs.empty()) ShowPair(job.pairs.back());
    pump_.Pump();
}

}  // namespace sorvane
