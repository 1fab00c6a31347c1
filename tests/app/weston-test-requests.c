// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* A weston module for the tests: when the file close-windows appears in weston's runtime folder,
 * weston asks every window on its screen to close, as a title bar's close button would (the
 * xdg_toplevel close event), and removes the file. A headless weston has no seat, so nothing
 * else could ask. Load it with weston --modules=/path/to/close-windows.so. */

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <weston.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

struct closer {
    struct weston_compositor* compositor;
    struct wl_event_source* timer;
    char request[4096];
};

static int poll_request(void* data) {
    struct closer* closer = data;
    if (unlink(closer->request) == 0) {
        struct weston_view* view;
        wl_list_for_each(view, &closer->compositor->view_list, link) {
            struct weston_desktop_surface* surface = weston_surface_get_desktop_surface(view->surface);
            if (surface != NULL) weston_desktop_surface_close(surface);
        }
    }
    wl_event_source_timer_update(closer->timer, 50);
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (runtime == NULL) return -1;
    struct closer* closer = calloc(1, sizeof *closer);
    if (closer == NULL) return -1;
    closer->compositor = compositor;
    snprintf(closer->request, sizeof closer->request, "%s/close-windows", runtime);
    closer->timer = wl_event_loop_add_timer(wl_display_get_event_loop(compositor->wl_display), poll_request, closer);
    wl_event_source_timer_update(closer->timer, 50);
    return 0;
}
