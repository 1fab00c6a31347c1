// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built in the sanitizer tree only, and run with make test's sanitizer settings. The program loads
// a library with thread-local storage, has the C library place the library's block for this thread
// 16 bytes into a page, just after the allocator's header of the chunk that starts the page, and
// leaks a block of its own. Its leak check must report that leak, and nothing else may go wrong.
//
// GCC 12's LeakSanitizer watches __tls_get_addr to learn each dynamic block's range. For a block
// 16 bytes into a page it takes the 16 bytes before it for the header that glibc 2.19 put there,
// and reads a start and a size from what is AddressSanitizer's chunk header: the start is the
// allocation's thread and stack numbers, the size many gigabytes. The leak check then
// scans that range, and its tracer dies on the first word ("Tracer caught signal 11: addr=0x18").
// intercept_tls_get_addr=0 (make test's LSAN_OPTIONS) has it take no range from __tls_get_addr.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The only pointer to it is dropped: the leak the check must report, found by its size.
__attribute__((noinline)) void LeakOnPurpose() {
    void* volatile lost = std::malloc(4093);
    lost = nullptr;
    (void)lost;
}

}  // namespace

int main() {
    void* module = dlopen(MORVEX_THREAD_LOCAL_MODULE, RTLD_NOW);
    if (module == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto block = reinterpret_cast<char* (*)()>(dlsym(module, "morvex_thread_block"));
    auto blockSize = reinterpret_cast<std::size_t (*)()>(dlsym(module, "morvex_thread_block_size"));

    // Chunks of one size come one after the other, a fixed step apart: allocate them until the
    // next would start a page, and let the C library's malloc for the block take that one.
    constexpr int most = 100000;
    static void* taken[most];
    int count = 0;
    std::uintptr_t previous = 0;
    std::intptr_t step = 0;
    while (count < most) {
        void* chunk = std::malloc(blockSize());
        taken[count++] = chunk;
        const auto address = reinterpret_cast<std::uintptr_t>(chunk);
        const auto next = static_cast<std::intptr_t>(address - previous);
        if (next == step && (address + step) % 4096 == 16) break;
        previous = address;
        step = next;
    }
    const auto placed = reinterpret_cast<std::uintptr_t>(block());
    for (int i = 0; i < count; ++i) std::free(taken[i]);
    if (placed % 4096 != 16) {
        std::fprintf(stderr, "the thread-local block at %#lx is not 16 bytes into a page\n",
                     static_cast<unsigned long>(placed));
        return 1;
    }
    LeakOnPurpose();
    return 0;
}
