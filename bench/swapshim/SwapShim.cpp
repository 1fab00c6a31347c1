// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LD_PRELOAD shim: counts the buffer swaps of the process it is loaded into and keeps, in the file
// named by SWAPSHIM_OUT, the CLOCK_MONOTONIC time of the first and the latest swap and the count.
// The line is rewritten in place at every swap, so a reader always sees a whole, current record.

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long> Swaps{0};
long long FirstNs = 0;
int OutFd = -2;

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Called after the real swap returned: that is when the frame is complete.
void Record() {
    const long long now = NowNs();
    const long n = ++Swaps;
    if (n == 1) FirstNs = now;
    if (OutFd == -2) {
        const char* path = std::getenv("SWAPSHIM_OUT");
        OutFd = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }
    if (OutFd < 0) return;
    char line[64];
    const int len = std::snprintf(line, sizeof line, "%19lld %19lld %10ld\n", FirstNs, now, n);
    if (len > 0) (void)!pwrite(OutFd, line, size_t(len), 0);
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void glXSwapBuffers(void* display, unsigned long drawable) {
    using Fn = void (*)(void*, unsigned long);
    static Fn real = Next<Fn>("glXSwapBuffers");
    if (real) real(display, drawable);
    Record();
}

unsigned eglSwapBuffers(void* display, void* surface) {
    using Fn = unsigned (*)(void*, void*);
    static Fn real = Next<Fn>("eglSwapBuffers");
    const unsigned ok = real ? real(display, surface) : 0;
    Record();
    return ok;
}

}  // extern "C"
