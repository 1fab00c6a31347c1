// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked, in the sanitizer build only, into the programs that start Qt's GUI.
//
// LeakSanitizer's check at exit stops every other thread of the process and scans its stack and
// thread-local storage. Qt's D-Bus thread (QDBusConnection, started for the accessibility bridge)
// is told to stop by a static destructor at exit, and QThread::wait returns once the thread has
// said it is finished, while it is still ending: Qt's threads are detached, nobody joins them.
// The check asks this hook first: it waits here, a few seconds at most, until this is the
// process's only thread, so that it never scans a thread halfway through freeing its
// thread-local storage. (The tracer's crashes at the check were once put down to such a thread;
// those examined came from a misread thread-local block, with no other thread left:
// tests/sanitizer/LeakCheckTest.cpp.)

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The process's threads other than the calling one; when names is given, their names.
int OtherThreads(std::FILE* names = nullptr) {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return 0;
    int others = 0;
    const long self = gettid();
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.' || std::atol(task->d_name) == self) continue;
        ++others;
        if (names == nullptr) continue;
        char path[320], name[32] = "?";
        std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", task->d_name);
        if (std::FILE* comm = std::fopen(path, "r")) {
            if (std::fgets(name, sizeof name, comm)) name[std::strcspn(name, "\n")] = 0;
            std::fclose(comm);
        }
        std::fprintf(names, " %s (%s)", name, task->d_name);
    }
    closedir(tasks);
    return others;
}

}  // namespace

extern "C" int __lsan_is_turned_off() {
    for (int i = 0; i < 500 && OtherThreads() > 0; ++i) usleep(10000);
    if (OtherThreads() > 0) {
        std::fprintf(stderr, "Threads still alive at the leak check:");
        OtherThreads(stderr);
        std::fprintf(stderr, "\n");
    }
    return 0;
}
