#pragma once

// Runs a piece of a test as an unprivileged user. Root reads every file whatever its mode, so
// a file without read permission can only be tried by someone else: the code runs in a child
// process that has given up root for "nobody" (uid and gid 65534).

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace testsupport {

inline constexpr uid_t kNobody = 65534;
// Exit statuses of the child that are not the code's own.
inline constexpr int kCouldNotDropRoot = 90;
inline constexpr int kChildCrashed = 91;

// The result of body() as the child's exit status (keep it below 90), or kCouldNotDropRoot,
// or kChildCrashed. Not root: body runs in the child as the current user. The log file the
// parent has open is shared with the child, so lines the child writes are in it afterwards.
inline int runUnprivileged(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child < 0)
        return kChildCrashed;
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(kCouldNotDropRoot);
        _exit(body()); // no destructors or exit handlers of the parent's objects run twice
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return kChildCrashed;
    return WEXITSTATUS(status);
}

// The child must be able to reach a file in the folder (a test's own folder is private).
inline void letOthersSearch(const std::filesystem::path& folder)
{
    using std::filesystem::perm_options;
    using std::filesystem::perms;
    std::filesystem::permissions(folder, perms::others_exec, perm_options::add);
}

} // namespace testsupport
