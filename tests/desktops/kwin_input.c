/* kwin_input FIFO LOG: a keyboard for a headless KWin, through KWin's fake input protocol,
 * kept for the whole run: a headless seat has no keyboard until a virtual one exists.
 *
 * Reads lines of actions from FIFO, and appends "done N" to LOG once the Nth line is pressed:
 *   t:TEXT      types TEXT (letters, digits, '.', ',', '-'; an underscore is a space)
 *   k:alt+c     presses the keys together, in order, and lets go in reverse
 *
 * Built where it runs (kde_session.sh), from the protocol's XML that plasma-wayland-protocols
 * installs. */
#include <ctype.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct wl_display* display;
static struct org_kde_kwin_fake_input* input;

static void announced(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
        input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface,
                                 version < 4 ? version : 4);
}

static void withdrawn(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {announced, withdrawn};

/* The key of a name for one, or -1. */
static int named_key(const char* name)
{
    const char* names[] = {"alt", "ctrl", "shift", "return", "tab", "esc", "space", "f10"};
    const int codes[] = {KEY_LEFTALT, KEY_LEFTCTRL, KEY_LEFTSHIFT, KEY_ENTER,
                         KEY_TAB,     KEY_ESC,      KEY_SPACE,     KEY_F10};
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
        if (strcasecmp(name, names[i]) == 0)
            return codes[i];
    return -1;
}

/* The key of one character of text, or of a named key; -1 for none. Shift is asked for by
 * capitals. */
static int key_of(const char* name, int* shift)
{
    static const int letters[] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                                  KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                                  KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
    *shift = 0;
    if (strlen(name) == 1) {
        char c = name[0];
        if (isupper((unsigned char)c)) {
            *shift = 1;
            c = (char)tolower((unsigned char)c);
        }
        if (c >= 'a' && c <= 'z')
            return letters[c - 'a'];
        if (c >= '1' && c <= '9')
            return KEY_1 + (c - '1');
        switch (c) {
        case '0':
            return KEY_0;
        case '.':
            return KEY_DOT;
        case ',':
            return KEY_COMMA;
        case '-':
            return KEY_MINUS;
        case '_':
            return KEY_SPACE;
        }
        return -1;
    }
    return named_key(name);
}

/* One key down or up, seen by KWin before the next: a slow machine must not merge them. */
static void key(int code, int down)
{
    org_kde_kwin_fake_input_keyboard_key(input, (uint32_t)code, (uint32_t)down);
    wl_display_roundtrip(display);
    usleep(30000);
}

/* One action; 0 when it names a key that there is not. */
static int act(char* action)
{
    int shift;
    if (strncmp(action, "t:", 2) == 0) {
        for (char* c = action + 2; *c; ++c) {
            char one[2] = {*c, 0};
            int code = key_of(one, &shift);
            if (code < 0)
                return 0;
            if (shift)
                key(KEY_LEFTSHIFT, 1);
            key(code, 1);
            key(code, 0);
            if (shift)
                key(KEY_LEFTSHIFT, 0);
        }
        return 1;
    }
    if (strncmp(action, "k:", 2) == 0) {
        int codes[8], count = 0;
        char* rest;
        for (char* name = strtok_r(action + 2, "+", &rest); name && count < 8;
             name = strtok_r(NULL, "+", &rest)) {
            codes[count] = key_of(name, &shift);
            if (codes[count++] < 0)
                return 0;
        }
        for (int i = 0; i < count; ++i)
            key(codes[i], 1);
        for (int i = count - 1; i >= 0; --i)
            key(codes[i], 0);
        return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s FIFO LOG\n", argv[0]);
        return 2;
    }
    display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &listener, NULL);
    wl_display_roundtrip(display);
    if (!input) {
        fprintf(stderr, "the compositor offers no org_kde_kwin_fake_input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(input, "orvex-tests", "driving the window in tests");
    wl_display_roundtrip(display);
    /* The keyboard exists from its first key on. */
    key(KEY_LEFTSHIFT, 1);
    key(KEY_LEFTSHIFT, 0);
    int pressed = 0;
    char line[4096];
    for (;;) {
        FILE* lines = fopen(argv[1], "r");
        if (!lines)
            return 1;
        while (fgets(line, sizeof line, lines)) {
            char* rest;
            for (char* action = strtok_r(line, " \n", &rest); action;
                 action = strtok_r(NULL, " \n", &rest)) {
                if (!act(action)) {
                    fprintf(stderr, "no such key in: %s\n", action);
                    return 1;
                }
                usleep(120000);
            }
            FILE* log = fopen(argv[2], "a");
            if (!log)
                return 1;
            fprintf(log, "done %d\n", ++pressed);
            fclose(log);
        }
        fclose(lines);
    }
}
