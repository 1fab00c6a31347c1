// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked, in the sanitizer build only, into the programs that load the OpenGL driver.
//
// The leak check runs when the process ends, after Qt and Mesa have unloaded the OpenGL driver
// with dlclose. A leak report then cannot name the library that made an allocation: its code is
// gone and the address is put down to whatever is mapped there now, so a suppression for the
// driver never matches. Defined here, in the program itself, dlclose takes precedence over the
// C library's for every library in the process, and leaves each library loaded.

extern "C" int dlclose(void*) { return 0; }
