// SPDX-License-Identifier: GPL-3.0-or-later
// Times one program from exec to its first painted frame, as seen from outside on the
// X server: the program's top-level window is mapped and shows the expected colours.
//
//   first_frame [--colour RRGGBB[@X,Y]]... [--timeout MS] [--settle MS] -- command args...
//
// A colour with a point must appear at that point of the window; one without must
// appear anywhere in it. The window is polled with XGetImage every half millisecond,
// which costs the server next to nothing for single pixels. After the frame the
// program is left alone for the settle time, then its peak RSS is read and it is
// stopped. Prints one line of key=value pairs; exit status 1 when no frame came.
//
// Meant for a private server with no window manager, so a mapped top-level window is
// a direct child of the root and belongs to the program started here.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Probe
{
    unsigned long rgb;
    std::optional<std::pair<int, int>> at;
};

struct Options
{
    std::vector<Probe> probes;
    int timeoutMs = 10000;
    int settleMs = 300;
    std::vector<char *> command;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: first_frame [--colour RRGGBB[@X,Y]]... [--timeout MS] [--settle MS] "
                 "-- command args...\n");
    std::exit(2);
}

Options parse(int argc, char **argv)
{
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            usage();
        const std::string v = argv[++i];
        if (a == "--colour") {
            Probe p { std::strtoul(v.substr(0, 6).c_str(), nullptr, 16), std::nullopt };
            if (const auto at = v.find('@'); at != std::string::npos) {
                int x = 0, y = 0;
                if (std::sscanf(v.c_str() + at + 1, "%d,%d", &x, &y) != 2)
                    usage();
                p.at = std::make_pair(x, y);
            }
            o.probes.push_back(p);
        } else if (a == "--timeout") {
            o.timeoutMs = std::atoi(v.c_str());
        } else if (a == "--settle") {
            o.settleMs = std::atoi(v.c_str());
        } else {
            usage();
        }
    }
    for (; i < argc; ++i)
        o.command.push_back(argv[i]);
    if (o.command.empty() || o.probes.empty())
        usage();
    o.command.push_back(nullptr);
    return o;
}

// The window may vanish or not be viewable yet while it is polled; such errors are expected.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

unsigned long rgbOf(XImage *image, int x, int y)
{
    const unsigned long p = XGetPixel(image, x, y);
    // TrueColor 24/32 bit: the masks say where each channel sits.
    auto channel = [p](unsigned long mask) {
        if (!mask)
            return 0ul;
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        return (p & mask) >> shift;
    };
    return (channel(image->red_mask) << 16) | (channel(image->green_mask) << 8) |
        channel(image->blue_mask);
}

bool probeMatches(Display *dpy, Window w, const Probe &probe)
{
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(dpy, w, &attrs) || attrs.map_state != IsViewable)
        return false;
    int x = 0, y = 0;
    unsigned width = unsigned(attrs.width), height = unsigned(attrs.height);
    if (probe.at) {
        std::tie(x, y) = *probe.at;
        if (x >= attrs.width || y >= attrs.height)
            return false;
        width = height = 1;
    }
    XImage *image = XGetImage(dpy, w, x, y, width, height, ~0ul, ZPixmap);
    if (!image)
        return false;
    bool found = false;
    for (int iy = 0; iy < int(height) && !found; ++iy) {
        for (int ix = 0; ix < int(width) && !found; ++ix)
            found = rgbOf(image, ix, iy) == probe.rgb;
    }
    XDestroyImage(image);
    return found;
}

struct Memory
{
    long hwm = -1; // peak resident set
    long rss = -1; // resident set now
    long anon = -1; // of it, the process's own anonymous memory
    long pss = -1; // resident set with shared pages divided among their users
};

// A number after a "Key:" line start in a /proc file, in kB.
long procValue(const std::string &path, const char *key)
{
    std::ifstream in(path);
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0)
            return std::atol(line.c_str() + prefix.size());
    }
    return -1;
}

Memory memoryOf(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    return { procValue(proc + "/status", "VmHWM"), procValue(proc + "/status", "VmRSS"),
             procValue(proc + "/status", "RssAnon"), procValue(proc + "/smaps_rollup", "Pss") };
}

// Whether the process has mapped a file whose path contains needle.
bool maps(pid_t pid, const char *needle)
{
    std::ifstream m("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(m, line);) {
        if (line.find(needle) != std::string::npos)
            return true;
    }
    return false;
}

double msSince(Clock::time_point t0, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

} // namespace

int main(int argc, char **argv)
{
    const Options o = parse(argc, argv);
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "first_frame: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = XDefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        execvp(o.command[0], o.command.data());
        std::_Exit(127);
    }

    Window window = 0;
    std::optional<Clock::time_point> mapped, painted;
    const Clock::time_point deadline = t0 + std::chrono::milliseconds(o.timeoutMs);
    while (!painted && Clock::now() < deadline) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == MapNotify && !window && !e.xmap.override_redirect &&
                e.xmap.event == root) {
                window = e.xmap.window;
                mapped = Clock::now();
            }
        }
        if (window) {
            bool all = true;
            for (const Probe &p : o.probes)
                all = all && probeMatches(dpy, window, p);
            if (all)
                painted = Clock::now();
        }
        if (!painted)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "first_frame: %s ended before its first frame\n", o.command[0]);
            return 1;
        }
    }

    if (painted)
        std::this_thread::sleep_for(std::chrono::milliseconds(o.settleMs));
    const Memory memory = memoryOf(pid);
    const bool helpModule = maps(pid, "tavrel-helpviewer") || maps(pid, "libmspack");
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(dpy);

    std::printf("frame_ms=%.2f map_ms=%.2f hwm_kb=%ld rss_kb=%ld anon_kb=%ld pss_kb=%ld "
                "help_module=%d\n",
                painted ? msSince(t0, *painted) : -1.0, mapped ? msSince(t0, *mapped) : -1.0,
                memory.hwm, memory.rss, memory.anon, memory.pss, helpModule ? 1 : 0);
    return painted ? 0 : 1;
}
