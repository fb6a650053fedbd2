# SPDX-License-Identifier: GPL-3.0-or-later
"""Plumbing shared by the real-window checks.

Each check starts its own Xvfb (scripts/xvfb.sh: a free display, 96 DPI),
starts the real program in it with the environment a user would have, drives it from
outside with xdotool, probes screenshots taken with ImageMagick's import, and closes the
window as a window manager's close button would: bare Xvfb runs no window manager, so
the WM_DELETE_WINDOW message is sent to the window directly (python3-xlib).
"""

import contextlib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X
from Xlib import display as xdisplay
from Xlib.protocol import event as xevent

# Colours of the design, window coordinates of the 4-band start look.
BACKGROUND = (198, 197, 187)
BODY = (217, 219, 200)
LEAD = (128, 128, 128)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
OLIVE = (128, 128, 0)

CLIENT_SIZE = (334, 253)
BODY_LEFT, BODY_TOP = 92, 45
ROW_LEFT = 149
RADIO_Y = 31

DIGIT_COLOURS = [
    (0, 0, 0), (128, 0, 0), (255, 0, 0), (255, 128, 0), (255, 255, 0),
    (0, 255, 0), (0, 0, 255), (255, 128, 255), (128, 128, 128), (255, 255, 255),
]
SILVER = (192, 192, 192)
GOLD = (214, 196, 33)

# Tops of the six selection rows and of the bands (in the body) for 3, 4, 5 and 6 bands;
# None where the row is hidden.
ROW_TOPS = {
    3: [60, 80, None, 100, None, None],
    4: [60, 80, None, 100, 120, None],
    5: [60, 80, 100, 120, 140, None],
    6: [60, 80, 100, 120, 140, 160],
}
BAND_TOPS = {
    3: [15, 35, None, 55, None, None],
    4: [15, 35, None, 55, 75, None],
    5: [15, 35, 55, 75, 95, None],
    6: [15, 35, 55, 75, 95, 115],
}

LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                        "xvfb.sh")

# Generous: waits end as soon as their condition holds, and sanitizer builds are slow.
TIMEOUT = float(os.environ.get("TAVREL_E2E_TIMEOUT", "60"))


class CheckFailed(Exception):
    pass


def log(*args):
    print(*args, flush=True)


def band_point(top):
    """Centre of a band whose top (in the body) is top, in window coordinates."""
    return BODY_LEFT + 25, BODY_TOP + top + 6


def swatch_point(row_top, suffix):
    """Centre of a swatch: a digit 0-9, "silver" or "gold"."""
    if suffix == "silver":
        return ROW_LEFT + 120 + 15, row_top + 6
    if suffix == "gold":
        return ROW_LEFT + 150 + 15, row_top + 6
    return ROW_LEFT + 12 * int(suffix) + 6, row_top + 6


def radio_point(bands):
    """The radio button of a band count, on its indicator."""
    return ROW_LEFT + 8 + 42 * (bands - 3) + 6, RADIO_Y


class Image:
    def __init__(self, width, height, rgb, path=None):
        self.width, self.height, self.rgb, self.path = width, height, rgb, path

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise CheckFailed(f"probe {x},{y} outside the {self.width}x{self.height} shot")
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])


def parse_ppm(data):
    # P6 <w> <h> <max>\n<bytes>; ImageMagick writes no comments here.
    fields = []
    pos = 0
    while len(fields) < 4:
        m = re.compile(rb"\s*(\S+)").match(data, pos)
        if not m:
            raise CheckFailed("unreadable screenshot")
        fields.append(m.group(1))
        pos = m.end()
    if fields[0] != b"P6" or fields[3] != b"255":
        raise CheckFailed(f"unexpected screenshot format {fields[:4]}")
    w, h = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:pos + 1 + 3 * w * h]
    return Image(w, h, pixels)


class ServerProcess:
    """A display server of a check's own: its log for failures, stopped when the check's
    with block ends. Subclasses start self.proc and set self.log_path."""

    def server_log(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()[-2000:]
        except OSError:
            return ""

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class XServer(ServerProcess):
    """A private Xvfb from scripts/xvfb.sh, which owns how one is started, waited for and
    stopped: the launcher prints the display once the server takes connections and stops
    the server when it is terminated itself."""

    def __init__(self, workdir, size=None):
        """size: the screen as "WIDTHxHEIGHT", or the launcher's own default."""
        self.workdir = workdir
        self.log_path = os.path.join(workdir, "xvfb.log")
        self.proc = subprocess.Popen(["bash", LAUNCHER, self.log_path] + ([size] if size else []),
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline().strip()
        self.proc.stdout.close()
        if not line:
            self.stop()
            raise CheckFailed("Xvfb did not start: " + self.server_log())
        self.display = line
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.x = xdisplay.Display(self.display)

    def stop(self):
        if getattr(self, "x", None) is not None:
            self.x.close()
            self.x = None
        super().stop()

    def tool(self, *args, check=True):
        r = subprocess.run(list(args), env=self.env, stdin=subprocess.DEVNULL,
                           capture_output=True, text=True, timeout=TIMEOUT)
        if check and r.returncode != 0:
            raise CheckFailed(f"{' '.join(args)} failed ({r.returncode}): {r.stderr.strip()}")
        return r.stdout

    def dpi(self):
        out = self.tool("xdpyinfo")
        m = re.search(r"resolution:\s+(\d+)x(\d+) dots per inch", out)
        return (int(m.group(1)), int(m.group(2))) if m else None


    def visible_windows(self, pid):
        # Without a pattern: an empty one also matches the root window.
        out = self.tool("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False)
        root = self.x.screen().root.id
        return [int(w) for w in out.split() if int(w) != root]

    def window_name(self, win):
        w = self.x.create_resource_object("window", win)
        try:
            name = w.get_full_text_property(self.x.intern_atom("_NET_WM_NAME"))
            return name or w.get_wm_name() or ""
        except Exception:  # the window went away meanwhile
            return ""

    def expect_title(self, win, title):
        """The window's title is exactly title both in _NET_WM_NAME (UTF-8), which window
        managers show, and in the older WM_NAME."""
        w = self.x.create_resource_object("window", win)
        net = w.get_full_text_property(self.x.intern_atom("_NET_WM_NAME"),
                                       self.x.intern_atom("UTF8_STRING"))
        plain = w.get_wm_name()
        if (net, plain) != (title, title):
            raise CheckFailed(f"window titled _NET_WM_NAME {net!r}, WM_NAME {plain!r}, "
                              f"not {title!r}")

    def window_size(self, win):
        out = self.tool("xwininfo", "-id", str(win))
        w = int(re.search(r"Width:\s+(\d+)", out).group(1))
        h = int(re.search(r"Height:\s+(\d+)", out).group(1))
        return w, h

    def find_by_name(self, pattern, timeout=TIMEOUT):
        """The first visible window whose name matches (xdotool search --name)."""
        deadline = time.monotonic() + timeout
        while True:
            out = self.tool("xdotool", "search", "--onlyvisible", "--name", pattern, check=False)
            ids = [int(w) for w in out.split()]
            if ids:
                return ids[0]
            if time.monotonic() > deadline:
                raise CheckFailed(f"no window named {pattern!r} appeared")
            time.sleep(0.1)

    def gone_by_name(self, pattern):
        out = self.tool("xdotool", "search", "--onlyvisible", "--name", pattern, check=False)
        return not out.split()

    def wait_gone_by_name(self, pattern, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while not self.gone_by_name(pattern):
            if time.monotonic() > deadline:
                raise CheckFailed(f"window {pattern!r} did not go away")
            time.sleep(0.1)


    def click(self, win, x, y):
        self.tool("xdotool", "mousemove", "--sync", "--window", str(win), str(x), str(y),
                  "click", "1")

    def focus(self, win):
        # No window manager to activate windows: give the focus directly.
        self.tool("xdotool", "windowfocus", "--sync", str(win))

    def key(self, win, key):
        self.focus(win)
        self.tool("xdotool", "key", key)

    def keys(self, *names, delay=40):
        """Keys pressed one after another into whichever window has the focus."""
        self.tool("xdotool", "key", "--delay", str(delay), *names)

    def typed(self, text, delay=30):
        self.tool("xdotool", "type", "--delay", str(delay), text)

    def clipboard(self, timeout=TIMEOUT):
        """The CLIPBOARD selection as UTF-8 text, asked for as any X client asks its owner."""
        x = self.x
        clipboard, utf8 = x.intern_atom("CLIPBOARD"), x.intern_atom("UTF8_STRING")
        prop = x.intern_atom("TAVREL_E2E_CLIPBOARD")
        w = x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        try:
            w.convert_selection(clipboard, utf8, prop, X.CurrentTime)
            x.flush()
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline:
                while x.pending_events():
                    ev = x.next_event()
                    if ev.type == X.SelectionNotify and ev.requestor.id == w.id:
                        if ev.property == X.NONE:
                            return ""
                        data = w.get_full_property(prop, X.AnyPropertyType, sizehint=1 << 20)
                        value = data.value if data else b""
                        return value.decode() if isinstance(value, bytes) else value
                time.sleep(0.05)
            raise CheckFailed("the clipboard's owner did not answer")
        finally:
            w.destroy()
            x.flush()

    def close_window(self, win):
        """What a window manager does for the close button: WM_DELETE_WINDOW."""
        w = self.x.create_resource_object("window", win)
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        ev = xevent.ClientMessage(window=w, client_type=protocols,
                                  data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        w.send_event(ev, event_mask=0)
        self.x.flush()


    def copied(self, win, expected, what, save_as=None, timeout=TIMEOUT):
        """Presses Ctrl+C in the window until the clipboard holds expected, which the window
        may show a moment after the key that changed it; returns the clipboard's text."""
        deadline = time.monotonic() + timeout
        while True:
            self.key(win, "ctrl+c")
            text = self.clipboard()
            if expected in text:
                log(f"{what}: the clipboard names {expected!r}")
                return text
            if time.monotonic() > deadline:
                self.screenshot(win, save_as)
                raise CheckFailed(f"{what}: {expected!r} not in {text!r}")
            time.sleep(0.2)

    def screenshot(self, win, save_as=None):
        r = subprocess.run(["import", "-window", str(win), "-depth", "8", "ppm:-"], env=self.env,
                           stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT)
        if r.returncode != 0:
            raise CheckFailed("import failed: " + r.stderr.decode(errors="replace"))
        img = parse_ppm(r.stdout)
        if save_as:
            subprocess.run(["convert", "ppm:-", save_as], input=r.stdout, check=False,
                           timeout=TIMEOUT)
            img.path = save_as
        return img

    def expect_pixels(self, win, probes, what, save_as=None, timeout=TIMEOUT):
        """Waits until every probe {(x, y): rgb} holds in a screenshot of the window."""
        deadline = time.monotonic() + timeout
        while True:
            img = self.screenshot(win)
            wrong = {p: img.pixel(*p) for p, rgb in probes.items() if img.pixel(*p) != tuple(rgb)}
            if not wrong:
                if save_as:
                    self.screenshot(win, save_as)
                return img
            if time.monotonic() > deadline:
                shot = save_as or os.path.join(os.getcwd(), "failed.png")
                self.screenshot(win, shot)
                detail = ", ".join(f"{p}: {wrong[p]} not {tuple(probes[p])}" for p in wrong)
                raise CheckFailed(f"{what}: {detail} (screenshot {shot})")
            time.sleep(0.05)


class Program:
    """The real program, started as a user would start it."""

    def __init__(self, xs, exe, env=None, cwd=None, preexec=None):
        self.xs = xs
        self.exe = exe
        self.stderr_path = os.path.join(xs.workdir, "tavrel-stderr.log")
        full_env = dict(xs.env)
        # A user's session has a runtime directory; without one Qt only warns.
        if "XDG_RUNTIME_DIR" not in full_env:
            rt = os.path.join(xs.workdir, "runtime")
            os.makedirs(rt, mode=0o700, exist_ok=True)
            full_env["XDG_RUNTIME_DIR"] = rt
        # A configuration directory of the check's own: no zoom the user keeps reaches it.
        full_env["XDG_CONFIG_HOME"] = os.path.join(xs.workdir, "config")
        # libxkbcommon-x11 strndup()s atom names straight out of X replies, which are not
        # NUL-terminated: valid C, but AddressSanitizer's strict string checks take it for
        # an overflow at the first connection to a real X server. Only that check is off.
        if "ASAN_OPTIONS" in full_env:
            full_env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        full_env.update(env or {})
        for k in [k for k, v in full_env.items() if v is None]:
            del full_env[k]
        self.env = full_env
        self.errf = open(self.stderr_path, "wb")
        # TAVREL_E2E_WRAPPER runs the program under a tool, e.g. valgrind.
        wrapper = shlex.split(os.environ.get("TAVREL_E2E_WRAPPER", ""))
        self.proc = subprocess.Popen(wrapper + [exe], env=full_env, cwd=cwd or xs.workdir,
                                     stdin=subprocess.DEVNULL, stdout=self.errf,
                                     stderr=self.errf, preexec_fn=preexec)
        self.main = None
        self.closed = False

    def __enter__(self):
        return self

    def __exit__(self, exc_type, exc, tb):
        """The end of every check: a program whose check went through is still running and
        ends with exit code 0 when its window is closed (unless the check closed it already);
        whatever happened, it is gone afterwards."""
        try:
            if exc_type is None and not self.closed:
                self.alive()
                self.close_and_wait()
        finally:
            self.kill()
        return False

    def stderr(self):
        self.errf.flush()
        with open(self.stderr_path, errors="replace") as f:
            return f.read()

    def wait_main_window(self):
        deadline = time.monotonic() + TIMEOUT
        while True:
            for w in self.xs.visible_windows(self.proc.pid):
                if self.xs.window_name(w) == "Tavrel":
                    self.main = w
                    return w
            if self.proc.poll() is not None:
                raise CheckFailed(f"program ended at start ({self.proc.returncode}):\n"
                                  + self.stderr())
            if time.monotonic() > deadline:
                raise CheckFailed("the main window did not appear:\n" + self.stderr())
            time.sleep(0.1)

    def other_windows(self):
        """Visible top-level windows of the program other than the main window."""
        return [w for w in self.xs.visible_windows(self.proc.pid) if w != self.main]

    def wait_other_window(self, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            others = self.other_windows()
            if others:
                return others[0]
            if self.proc.poll() is not None:
                raise CheckFailed(f"program ended ({self.proc.returncode}):\n" + self.stderr())
            if time.monotonic() > deadline:
                raise CheckFailed("no second window appeared")
            time.sleep(0.1)

    def wait_others_gone(self, what, timeout=TIMEOUT):
        """Waits until the main window is the program's only one again."""
        deadline = time.monotonic() + timeout
        while self.other_windows():
            if time.monotonic() > deadline:
                raise CheckFailed(f"{what}: a popup stayed open")
            time.sleep(0.1)

    def wait_popups_gone_unchanged(self, before, what, save_as):
        """Waits until the main window is the program's only one again and, repainted where
        a popup lay, looks exactly as in the shot before."""
        for _ in range(100):
            if not self.other_windows() and self.xs.screenshot(self.main).rgb == before.rgb:
                return
            time.sleep(0.1)
        self.xs.screenshot(self.main, save_as)
        raise CheckFailed(f"{what}: a popup stayed open or the window changed")

    def alive(self):
        if self.proc.poll() is not None:
            raise CheckFailed(f"program ended ({self.proc.returncode}):\n" + self.stderr())

    def close_and_wait(self, timeout=TIMEOUT):
        """Closes the main window; the process must end by itself with exit code 0."""
        self.xs.close_window(self.main)
        try:
            rc = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise CheckFailed("the program did not end after its window was closed:\n"
                              + self.stderr())
        self.closed = True
        if rc != 0:
            raise CheckFailed(f"exit code {rc}:\n" + self.stderr())
        return rc

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def user_env(locale):
    """A user whose language is the locale's: nothing of the test's own overrides LANG."""
    return {"LANG": locale, "LC_ALL": None, "LANGUAGE": None}


@contextlib.contextmanager
def started(workdir, bin_dir, locale="en_US.UTF-8"):
    """What most checks begin with: their own X server, the program started in the user's
    locale, and its main window with the focus. Gives (x, app, win)."""
    with XServer(workdir) as x:
        with Program(x, os.path.join(bin_dir, "tavrel"), env=user_env(locale)) as app:
            win = app.wait_main_window()
            x.focus(win)
            yield x, app, win


def bin_dir_from_args():
    if len(sys.argv) < 2 or not os.path.isfile(os.path.join(sys.argv[1], "tavrel")):
        sys.exit(f"usage: {sys.argv[0]} <build>/bin [case]")
    return os.path.abspath(sys.argv[1])


def copy_bin(bin_dir, dest, keep=lambda name: True):
    """A copy of the program's directory, as an installed program would sit, with only
    the files keep() accepts."""
    os.makedirs(dest, exist_ok=True)
    for name in os.listdir(bin_dir):
        src = os.path.join(bin_dir, name)
        if os.path.isfile(src) and keep(name):
            shutil.copy2(src, os.path.join(dest, name))
    return os.path.join(dest, "tavrel")


def run_check(body):
    """Runs body(workdir) and turns the outcome into an exit code for CTest."""
    out = os.environ.get("TAVREL_E2E_OUT") or os.getcwd()
    os.makedirs(out, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="tavrel-e2e-")
    try:
        body(workdir, out)
    except CheckFailed as e:
        log("FAIL:", e)
        return 1
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    log("PASS")
    return 0
