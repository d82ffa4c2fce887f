#pragma once
// Runs jobs 0..count-1 on up to `workers` worker processes and returns their answers in
// job order. A worker is a fork of this program that runs one job at a time and holds
// one engine per job: the game keeps a few per-process singletons (the save store's
// cache, the audio mixer, the font library), so engines side by side in one process
// are fine, on parallel threads they are not. Which worker runs a job never changes
// its answer, so the results are the same for any number of workers.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace skyfangsim {

struct JobAnswer {
    bool ok = false;       // false: the worker died or the job threw (text says why)
    std::string text;      // the job's one-line answer
};

// progress(done, count) after every answer.
std::vector<JobAnswer> RunJobs(size_t count, int workers, const std::function<std::string(size_t)>& job,
                               const std::function<void(size_t, size_t)>& progress);

}  // namespace skyfangsim
