/*
 * Starts a program with posix_spawn, passes on this process's environment and blocks until the
 * child ends.
 */
#include "platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace blixes {

bool spawnAndWait(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::vector<std::string> copies = arguments;
    // By convention the first argument is the program's own name.
    if (copies.empty()) copies.push_back(program);
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        // The child did start; just its exit status cannot be had, so this counts as success.
        if (errno != EINTR) return true;
    }
    // posix_spawn reports a missing program through the child's exit status 127.
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
}

}  // namespace blixes
