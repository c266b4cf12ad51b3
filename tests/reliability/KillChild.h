#pragma once
// A child process killed outright at a random moment, for the kill tests of the stores: the child
// reports one int32 a step through a pipe, the parent kills it after some reports and reads what
// it reported up to the kill.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace killtest {

// Reports one int32 through the pipe; the parent reads them as they come.
inline void report(int fd, int32_t v) {
    if (write(fd, &v, sizeof v) != sizeof v) _exit(3);
}

// Kills a child `start`ed on a fresh pipe at a random moment: after `afterReports` reports
// and a few microseconds more. Returns what it reported.
inline std::vector<int32_t> killChild(const std::function<void(int fd)>& start, int afterReports, int extraMicros) {
    std::vector<int32_t> got;
    int fds[2];
    if (pipe(fds) != 0) return got;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        start(fds[1]);
        _exit(2);
    }
    close(fds[1]);
    int32_t v = 0;
    while (int(got.size()) < afterReports && read(fds[0], &v, sizeof v) == sizeof v) got.push_back(v);
    std::this_thread::sleep_for(std::chrono::microseconds(extraMicros));
    kill(pid, SIGKILL);
    while (read(fds[0], &v, sizeof v) == sizeof v) got.push_back(v);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
    return got;
}

} // namespace killtest
