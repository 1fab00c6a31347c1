// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* A weston module for the tests, which does for them what a seat would: a headless weston has none,
 * so nothing else could. A test asks by writing a file into weston's runtime folder, which the
 * module removes once it has acted:
 *   close-windows     every window on the screen is asked to close, as a title bar's close button
 *                     would (the xdg_toplevel close event);
 *   activate-window   the topmost window whose title the file holds becomes the active one and
 *                     every other window inactive (the xdg_toplevel activated state, from which Qt
 *                     takes the active window when there is no keyboard); an empty file leaves
 *                     none active, as when the player turns to another program. A request
 *                     for a window not yet on the screen waits for it.
 * Load it with weston --modules=/path/to/test-requests.so. It builds against libweston 10 and 14. */

#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif
#include <libweston/libweston.h>

#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* weston's entry point for a module (weston 14 installs no header that declares it). */
WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]);

struct requests {
    struct weston_compositor* compositor;
    struct wl_event_source* timer;
    char close[4096];
    char activate[4096];
};

/* The request's contents (a title, at most a line), or false when there is no request. */
static bool read_request(const char* path, char* contents, size_t size) {
    FILE* file = fopen(path, "r");
    if (file == NULL) return false;
    size_t n = fread(contents, 1, size - 1, file);
    contents[n] = '\0';
    fclose(file);
    contents[strcspn(contents, "\n")] = '\0';
    return true;
}

/* Calls act on every window and popup on the screen, top to bottom, through the layers, which
 * hold a window from its first picture on (the compositor's own list of views waits for the next
 * repaint). */
static void for_each_window(struct weston_compositor* compositor,
                            void (*act)(struct weston_desktop_surface*, void*), void* data) {
    struct weston_layer* layer;
    struct weston_view* view;
    wl_list_for_each(layer, &compositor->layer_list, link) {
        wl_list_for_each(view, &layer->view_list.link, layer_link.link) {
            struct weston_desktop_surface* surface = weston_surface_get_desktop_surface(view->surface);
            if (surface != NULL) act(surface, data);
        }
    }
}

static void close_window(struct weston_desktop_surface* surface, void* data) {
    (void)data;
    weston_desktop_surface_close(surface);
}

struct activation {
    const char* title;
    bool found;
};

/* The first window with the title becomes active, every other one inactive; a popup has no title
 * and no activated state. */
static void activate_window(struct weston_desktop_surface* surface, void* data) {
    struct activation* activation = data;
    const char* title = weston_desktop_surface_get_title(surface);
    if (title == NULL) return;
    const bool active = !activation->found && activation->title[0] != '\0' && strcmp(title, activation->title) == 0;
    activation->found = activation->found || active;
    weston_desktop_surface_set_activated(surface, active);
}

static int poll_requests(void* data) {
    struct requests* requests = data;
    char title[1024];
    if (unlink(requests->close) == 0) for_each_window(requests->compositor, close_window, NULL);
    if (read_request(requests->activate, title, sizeof title)) {
        struct activation activation = {title, false};
        for_each_window(requests->compositor, activate_window, &activation);
        /* A window shown a moment ago may not be on the screen yet: it is looked for again. */
        if (title[0] == '\0' || activation.found) unlink(requests->activate);
    }
    wl_event_source_timer_update(requests->timer, 20);
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (runtime == NULL) return -1;
    struct requests* requests = calloc(1, sizeof *requests);
    if (requests == NULL) return -1;
    requests->compositor = compositor;
    snprintf(requests->close, sizeof requests->close, "%s/close-windows", runtime);
    snprintf(requests->activate, sizeof requests->activate, "%s/activate-window", runtime);
    requests->timer = wl_event_loop_add_timer(wl_display_get_event_loop(compositor->wl_display), poll_requests, requests);
    wl_event_source_timer_update(requests->timer, 20);
    return 0;
}
