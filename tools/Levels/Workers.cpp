/*
 * Plays the tasks in forked worker processes and gathers the outcomes in the calling process. Each
 * worker takes every jobs-th task, plays it with each of its seeds and writes one text line per
 * play into its own pipe. The parent polls the pipes, puts the lines together from whatever pieces
 * arrive and files each outcome under its task. When every pipe has closed it reaps the workers,
 * fills in the plays that nobody reported and restores the order of the seeds.
 */
#include "tools/Levels/Workers.h"

#include "engine/Util/Strings.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <ostream>

namespace Vektal {

namespace {

/// A worker's report of one play: task, seed, end, shots and the fault, on one line.
std::string Encode(std::size_t task, std::uint64_t seed, const PlayResult& result) {
    std::string fault = result.fault;
    // A line break ends a report, so one inside the fault would cut the report in two.
    std::ranges::replace(fault, '\n', ' ');
    return fmt::format("{} {} {} {} {}\n", task, seed, static_cast<int>(result.end), result.shots, fault);
}

/// The number of a map level and of its variants ("level_35_b"); 0 for the gym's and the playlists' levels.
int MapLevelOf(const std::string& name) {
    constexpr std::string_view Prefix = "level_";
    int level = 0;
    if (name.starts_with(Prefix)) {
        // Reading stops at the first character that is no digit, so "level_35_b" gives 35; without
        // digits the level stays 0.
        std::from_chars(name.data() + Prefix.size(), name.data() + name.size(), level);
    }
    return level;
}

void Work(const std::vector<PlayTask>& tasks, int job, int jobs, int output) {
    auto player = std::make_unique<LevelPlayer>();
    // With 3 jobs and 8 tasks, job 1 plays tasks 1, 4 and 7, so no two workers share a task.
    for (std::size_t task = static_cast<std::size_t>(job); task < tasks.size();
         task += static_cast<std::size_t>(jobs)) {
        for (const std::uint64_t seed : tasks[task].seeds) {
            PlayResult result;
            try {
                if (tasks[task].fresh && task != static_cast<std::size_t>(job)) {
                    // The old player is gone before the new one is made; assigning alone would
                    // have both alive for a moment.
                    player.reset();
                    player = std::make_unique<LevelPlayer>();
                }
                player->SetPlayerLevel(MapLevelOf(tasks[task].name));
                result = player->Play(tasks[task].text, seed, tasks[task].shots);
            } catch (const std::exception& error) {
                // A play that throws becomes a report with its fault, and the worker goes on with
                // the next seed.
                result.fault = error.what();
            }
            const std::string line = Encode(task, seed, result);
            // A pipe may take only part of the line at once, so the rest is offered again.
            for (std::size_t written = 0; written < line.size();) {
                const auto count = write(output, line.data() + written, line.size() - written);
                if (count <= 0) {
                    return;
                }
                written += static_cast<std::size_t>(count);
            }
        }
    }
}

} // namespace

std::vector<std::vector<PlayOutcome>> PlayAll(const std::vector<PlayTask>& tasks, int jobs, std::ostream* progress,
                                              std::string_view what) {
    // 8 jobs for 3 tasks become 3; without tasks a single worker starts and finds nothing to do.
    jobs = std::clamp(jobs, 1, std::max(static_cast<int>(tasks.size()), 1));
    std::vector<std::vector<PlayOutcome>> outcomes(tasks.size());
    std::size_t expected = 0;
    for (const PlayTask& task : tasks) {
        expected += task.seeds.size();
    }
    std::vector<pollfd> pipes;
    std::vector<pid_t> children;
    std::vector<std::string> pending(static_cast<std::size_t>(jobs));
    for (int job = 0; job < jobs; ++job) {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("cannot start a worker");
        }
        if (child == 0) {
            close(ends[0]);
            Work(tasks, job, jobs, ends[1]);
            close(ends[1]);
            // Leaves without running the exit handlers or flushing the stream buffers copied from
            // the parent.
            _exit(0);
        }
        // The read below meets the end of the pipe only when no process holds its write end.
        // Closing it before the next fork also keeps later workers from inheriting it.
        close(ends[1]);
        pipes.push_back({ends[0], POLLIN, 0});
        children.push_back(child);
    }
    std::size_t done = 0;
    int open = jobs;
    while (open > 0) {
        // A signal can interrupt the wait; it is simply begun again.
        if (poll(pipes.data(), pipes.size(), -1) < 0) {
            continue;
        }
        for (std::size_t job = 0; job < pipes.size(); ++job) {
            if (pipes[job].fd < 0 || (pipes[job].revents & (POLLIN | POLLHUP)) == 0) {
                continue;
            }
            char buffer[4096];
            const auto count = read(pipes[job].fd, buffer, sizeof buffer);
            if (count <= 0) {
                close(pipes[job].fd);
                // poll passes over negative descriptors, so the entry can stay and the indices
                // still match those of `pending`.
                pipes[job].fd = -1;
                --open;
                continue;
            }
            pending[job].append(buffer, static_cast<std::size_t>(count));
            // One read may bring several reports or end in the middle of one; an unfinished line
            // waits in `pending` for the next read.
            for (auto end = pending[job].find('\n'); end != std::string::npos; end = pending[job].find('\n')) {
                const std::string line = pending[job].substr(0, end);
                pending[job].erase(0, end + 1);
                const std::vector<std::string> words = Strings::Split(line, ' ');
                PlayOutcome outcome;
                const auto task = static_cast<std::size_t>(Strings::ParseInt(words.at(0)).value_or(0));
                outcome.seed = std::stoull(words.at(1));
                outcome.result.end = static_cast<PlayResult::End>(Strings::ParseInt(words.at(2)).value_or(3));
                outcome.result.shots = Strings::ParseInt(words.at(3)).value_or(0);
                // The fault may hold spaces itself, so it is cut from the line rather than taken
                // from the words. In "3 17 1 25 no room" the four words and their four spaces take
                // 1 + 2 + 1 + 2 + 4 = 10 characters, and the fault starts at 10.
                outcome.result.fault = line.substr(
                    std::min(line.size(), words[0].size() + words[1].size() + words[2].size() + words[3].size() + 4));
                outcomes.at(task).push_back(std::move(outcome));
                ++done;
            }
            if (progress != nullptr) {
                *progress << fmt::format("\r{} {}/{} plays", what, done, expected) << std::flush;
            }
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    if (progress != nullptr) {
        *progress << '\n';
    }
    // A worker that died leaves its plays unreported: they count as failures.
    for (std::size_t task = 0; task < tasks.size(); ++task) {
        for (const std::uint64_t seed : tasks[task].seeds) {
            if (std::ranges::none_of(outcomes[task],
                                     [&](const PlayOutcome& outcome) { return outcome.seed == seed; })) {
                outcomes[task].push_back({seed, {PlayResult::End::Failed, 0, "the worker stopped"}});
            }
        }
        // Sorts by the seed's place in the task, not by its value: seeds 9 and 4 stay in that
        // order.
        std::ranges::sort(outcomes[task], {}, [&](const PlayOutcome& outcome) {
            return std::ranges::find(tasks[task].seeds, outcome.seed) - tasks[task].seeds.begin();
        });
    }
    return outcomes;
}

} // namespace Vektal
