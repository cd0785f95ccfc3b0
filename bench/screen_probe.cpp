// Watches the X screen for the side-by-side benchmark, through the DAMAGE extension.
//
//   orvo_screen_probe first-frame X Y TIMEOUT_MS [--expect RRGGBB] COMMAND [ARGS...]
//     Starts COMMAND (its output discarded) and prints "PID MILLISECONDS RECTANGLES": the time
//     until the screen pixel at X,Y, read back only when a damage event covers it, differs from
//     what it was before the start (with --expect: comes close to that colour, so a window that
//     shows something else first is not taken for the frame), and the damage rectangles the
//     screen took in the first two seconds after the start. The command keeps running. Exits 1
//     on time-out.
//
//   orvo_screen_probe pixel X Y
//     Prints the screen pixel at X,Y as RRGGBB.
//
//   orvo_screen_probe count-damage WINDOW SECONDS
//     Prints "FRAMES RECTANGLES MEDIAN MAX": the damage rectangles the window's
//     drawing made over SECONDS, grouped into frames (a gap of more than 3 ms of server
//     time starts a new frame), and the median and largest number per frame.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    uint8_t damageEvent = 0;

    bool open() {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c)) return false;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
        root = it.data->root;
        // A started command must not keep this connection (and its damage) alive.
        fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
        if (!ext || !ext->present) return false;
        damageEvent = ext->first_event + XCB_DAMAGE_NOTIFY;
        xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
            c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr);
        free(version);
        return true;
    }

    void watch(xcb_drawable_t drawable) {
        const xcb_damage_damage_t damage = xcb_generate_id(c);
        xcb_damage_create(c, damage, drawable, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(c);
    }

    uint32_t pixel(int x, int y) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 1, 1, ~0u), nullptr);
        uint32_t value = 0;
        if (reply && xcb_get_image_data_length(reply) >= 4)
            std::memcpy(&value, xcb_get_image_data(reply), 4);
        free(reply);
        return value & 0xffffff;
    }

    // The next damage event, or null after `timeoutMs`.
    xcb_damage_notify_event_t* nextDamage(int timeoutMs) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                if ((event->response_type & 0x7f) == damageEvent)
                    return reinterpret_cast<xcb_damage_notify_event_t*>(event);
                free(event);
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(c)) return nullptr;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }
};

bool differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        if (std::abs(d) > 24) return true;
    }
    return false;
}

int firstFrame(int x, int y, int timeoutMs, long expected, char** command) {
    Connection x11;
    if (!x11.open()) {
        std::fprintf(stderr, "no X display with the DAMAGE extension\n");
        return 2;
    }
    const uint32_t before = x11.pixel(x, y);
    x11.watch(x11.root);
    signal(SIGCHLD, SIG_IGN);  // the command outlives the probe; no zombie either way
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The command's output goes nowhere, so whoever reads ours sees the end of it.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execvp(command[0], command);
        _exit(127);
    }
    auto elapsedMs = [&] {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    };
    double firstFrameMs = -1;
    int rectangles = 0;
    constexpr int kCountingMs = 2000;
    for (;;) {
        const int until = firstFrameMs < 0 ? timeoutMs : std::max(timeoutMs, kCountingMs);
        xcb_damage_notify_event_t* event = x11.nextDamage(std::max(until - elapsedMs(), 0));
        if (!event) break;
        const xcb_rectangle_t a = event->area;
        free(event);
        if (elapsedMs() <= kCountingMs) ++rectangles;
        if (firstFrameMs >= 0) {
            if (elapsedMs() > kCountingMs) break;
            continue;
        }
        if (x < a.x || y < a.y || x >= a.x + a.width || y >= a.y + a.height) continue;
        const uint32_t now = x11.pixel(x, y);
        if (expected >= 0 ? !differs(now, static_cast<uint32_t>(expected)) : differs(now, before))
            firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    if (firstFrameMs < 0) return 1;
    std::printf("%d %.1f %d\n", static_cast<int>(child), firstFrameMs, rectangles);
    return 0;
}

int countDamage(xcb_window_t window, double seconds) {
    Connection x11;
    if (!x11.open()) return 2;
    x11.watch(window);
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<int> perFrame;
    uint32_t last = 0;
    int total = 0;
    for (;;) {
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
        if (left <= 0) break;
        xcb_damage_notify_event_t* event = x11.nextDamage(left);
        if (!event) break;
        if (perFrame.empty() || event->timestamp - last > 3) perFrame.push_back(0);
        ++perFrame.back();
        ++total;
        last = event->timestamp;
        free(event);
    }
    std::vector<int> sorted = perFrame;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%zu %d %d %d\n", perFrame.size(), total,
                sorted.empty() ? 0 : sorted[sorted.size() / 2], sorted.empty() ? 0 : sorted.back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 6 && std::strcmp(argv[1], "first-frame") == 0) {
        long expected = -1;
        char** command = argv + 5;
        if (argc >= 8 && std::strcmp(argv[5], "--expect") == 0) {
            expected = std::strtol(argv[6], nullptr, 16);
            command = argv + 7;
        }
        return firstFrame(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), expected,
                          command);
    }
    if (argc == 4 && std::strcmp(argv[1], "pixel") == 0) {
        Connection x11;
        if (!x11.open()) return 2;
        std::printf("%06x\n", x11.pixel(std::atoi(argv[2]), std::atoi(argv[3])));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "count-damage") == 0)
        return countDamage(static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)),
                           std::atof(argv[3]));
    std::fprintf(stderr,
                 "usage: %s first-frame X Y TIMEOUT_MS [--expect RRGGBB] COMMAND [ARGS...]\n"
                 "       %s pixel X Y\n"
                 "       %s count-damage WINDOW SECONDS\n",
                 argv[0], argv[0], argv[0]);
    return 2;
}
