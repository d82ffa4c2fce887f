/*
 * Spreads numbered jobs over forked processes, each tied to the parent by two pipes. The parent
 * writes a job number, the worker writes back one line with number, success flag and text, and the
 * poll loop in RunJobs files it by number and hands that worker the next job. A closed order pipe
 * is the signal to stop: the worker's ReadLine meets the end of the file and the process exits.
 * Each worker has at most one job under way, so a death costs one answer.
 */
#include "Workers.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace skyfangsim {
namespace {

// write may take only part of the text or be broken off by a signal, so it goes on from off until
// all is out.
bool WriteAll(int fd, const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
        ssize_t n = write(fd, s.data() + off, s.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        off += static_cast<size_t>(n);
    }
    return true;
}

// Reads one line ending in '\n' from fd into line; false at end of file.
bool ReadLine(int fd, std::string& buffer, std::string& line) {
    // buffer keeps bytes that came after the newline, so each pipe needs its own, passed again on
    // every call. An unfinished last line is dropped at end of file.
    for (;;) {
        if (auto nl = buffer.find('\n'); nl != std::string::npos) {
            line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            return true;
        }
        char chunk[4096];
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

// The worker: reads job numbers, answers "<job>\t<ok>\t<answer>" lines, until its
// order pipe closes.
[[noreturn]] void Work(int orders, int answers, const std::function<std::string(size_t)>& job) {
    // The game prints match lines on standard output in headless runs; the table is ours.
    if (int devnull = open("/dev/null", O_WRONLY); devnull >= 0) dup2(devnull, STDOUT_FILENO);
    std::string buffer, line;
    while (ReadLine(orders, buffer, line)) {
        const size_t index = std::stoul(line);
        std::string answer;
        bool ok = true;
        try {
            answer = job(index);
        } catch (const std::exception& e) {
            ok = false;
            answer = e.what();
        }
        // A newline inside the text would end the answer early. Tabs may stay, as the parent cuts
        // only at the first two.
        std::replace(answer.begin(), answer.end(), '\n', ' ');
        if (!WriteAll(answers, std::to_string(index) + "\t" + (ok ? "1" : "0") + "\t" + answer + "\n")) break;
    }
    // _exit skips the exit handlers and stream flushing that the fork copied from the parent.
    _exit(0);
}

struct Worker {
    pid_t pid = -1;
    int orders = -1;   // parent writes job numbers
    int answers = -1;  // parent reads answers
    std::string buffer;
    // The job handed out and not yet answered, -1 when idle. It tells the parent which job to mark
    // failed if the pipe closes.
    long busyWith = -1;
};

}  // namespace

std::vector<JobAnswer> RunJobs(size_t count, int workers, const std::function<std::string(size_t)>& job,
                               const std::function<void(size_t, size_t)>& progress) {
    std::vector<JobAnswer> out(count);
    if (count == 0) return out;
    // No more workers than jobs, and at least one even if the caller asks for 0.
    workers = std::max(1, std::min<int>(workers, static_cast<int>(count)));
    // Text still buffered at the fork would exist in the parent and in each child.
    std::fflush(nullptr);
    std::vector<Worker> pool;
    for (int w = 0; w < workers; ++w) {
        int down[2], up[2];
        if (pipe(down) != 0 || pipe(up) != 0) throw std::runtime_error("cannot make a pipe");
        pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start a worker");
        if (pid == 0) {
            close(down[1]);
            close(up[0]);
            // A fork also copies the parent's ends of the earlier workers' pipes. Left open here,
            // an earlier worker's order pipe would not reach end of file when the parent closes
            // it.
            for (auto& other : pool) {
                close(other.orders);
                close(other.answers);
            }
            Work(down[0], up[1], job);
        }
        // With the worker's ends closed in the parent, the answer pipe reports end of file once
        // the worker is gone.
        close(down[0]);
        close(up[1]);
        pool.push_back({pid, down[1], up[0], {}, -1});
    }
    size_t next = 0, done = 0;
    // Gives the next job, or closes the order pipe when none is left, which lets the worker
    // finish. next moves on only after a successful write.
    auto give = [&](Worker& w) {
        if (next < count && WriteAll(w.orders, std::to_string(next) + "\n")) {
            w.busyWith = static_cast<long>(next++);
        } else {
            w.busyWith = -1;
            close(w.orders);
            w.orders = -1;
        }
    };
    for (auto& w : pool) give(w);
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<Worker*> who;
        for (auto& w : pool)
            if (w.answers >= 0) {
                fds.push_back({w.answers, POLLIN, 0});
                who.push_back(&w);
            }
        // Each worker's answer pipe is closed when it is done or dead, so an empty list means
        // nothing more can arrive.
        if (fds.empty()) break;
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll failed");
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            // One line per wake-up is enough: with one job under way no second answer can sit in
            // the buffer, where poll would not see it.
            Worker& w = *who[i];
            std::string line;
            if (!ReadLine(w.answers, w.buffer, line)) {
                // The worker is gone: its job failed; the others go on.
                if (w.busyWith >= 0) {
                    out[static_cast<size_t>(w.busyWith)] = {false, "the worker died"};
                    progress(++done, count);
                }
                close(w.answers);
                w.answers = -1;
                if (w.orders >= 0) close(w.orders);
                w.orders = -1;
                continue;
            }
            const size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
            const size_t index = std::stoul(line.substr(0, t1));
            // "7\t1\ttext" gives job 7, ok, "text". Filing by number puts the answers in job order
            // whatever order they came in.
            if (index < count) out[index] = {line.substr(t1 + 1, t2 - t1 - 1) == "1", line.substr(t2 + 1)};
            progress(++done, count);
            give(w);
            if (w.orders < 0 && w.busyWith < 0) {
                close(w.answers);
                w.answers = -1;
            }
        }
    }
    // Collects the exit states so that no ended child lingers as a zombie.
    for (auto& w : pool) {
        int status = 0;
        waitpid(w.pid, &status, 0);
    }
    // Jobs never handed out (every worker died) failed too.
    for (size_t i = next; i < count; ++i) out[i] = {false, "no worker left"};
    return out;
}

}  // namespace skyfangsim
