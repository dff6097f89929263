#pragma once

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs a check the way an ordinary user would meet the file system, and answers 1 when it held, 0
// when it did not, -1 when it could not be run. Root reads and writes through any permission bits,
// and the tests run as root on the build machines; there the check runs in a child process inside
// a new user namespace, where root's files are no longer its own and their permission bits hold.
inline int withoutRootPowers(const std::function<bool()>& check) {
  if (geteuid() != 0) return check() ? 1 : 0;
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // _exit: the child leaves the parent's buffers, handlers and leak checks alone.
    if (unshare(CLONE_NEWUSER) != 0) _exit(3);
    _exit(check() ? 1 : 0);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 3 ? -1 : WEXITSTATUS(status);
}
