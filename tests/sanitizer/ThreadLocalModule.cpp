// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library with thread-local storage of its own, for LeakCheckTest.cpp. Loaded with dlopen, its
// block is dynamic: the C library allocates it with malloc, for each thread, when the thread first
// uses it (through __tls_get_addr), as it does for Mesa's libLLVM.

#include <cstddef>

namespace {
thread_local char Block[24];
}

extern "C" char* morvex_thread_block() { return Block; }
extern "C" std::size_t morvex_thread_block_size() { return sizeof Block; }
