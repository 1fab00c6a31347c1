#pragma once

// Asks an X window to close, as its title bar's close button does (WM_DELETE_WINDOW). Kept apart
// because Xlib's macros clash with other headers. False when no display can be opened.
bool SendCloseRequest(unsigned long window);
