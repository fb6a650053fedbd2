#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a native Wayland client, under weston's headless backend.

Weston runs with a private runtime directory and its debug protocol on; the check reads
the compositor's own scene graph (weston-debug scene-graph) to see which windows the
program has mapped, with their titles and app id exactly as set by xdg_toplevel. DISPLAY
is unset and QT_QPA_PLATFORM=wayland, so the program can neither reach an X server nor
fall back to one. The window's zoom is read from the compositor too: the opaque part of its
surface is its client area.

The headless backend has no seat: no window gets the keyboard focus and nothing can type.
A test-only Qt plugin (wayland_seat/) stands in for the seat's keyboard and for the close
button; it is loaded through QT_QPA_GENERIC_PLUGINS and driven through a FIFO. It only
acts; everything checked is read from the compositor or from the process's exit code.
"""

import os
import re
import subprocess
import sys
import time

import xsession as xs

BIN = xs.bin_dir_from_args()
SEAT_PLUGIN_DIR = sys.argv[2]
SOCKET = "tavrel-e2e"

# The desktop entry's name, by which Wayland desktops tell the program's windows.
APP_ID = "org.example.tavrel"

# View 0 (role xdg_toplevel, PID 4711, surface ID 7, top-level window 'Tavrel' of <app id>, 0x...)
TOPLEVEL = re.compile(r"role xdg_toplevel, PID (\d+), surface ID \d+, "
                      r"top-level window '(.*)' of ([^,]*), 0x")
# The window's opaque part, its client area without the decoration Qt draws around it:
# [opaque: (186, 108) -> (854, 614)]
OPAQUE = re.compile(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]")


class Weston(xs.ServerProcess):
    """A private headless weston; its clients find it through env."""

    def __init__(self, workdir):
        self.workdir = workdir
        runtime = os.path.join(workdir, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"):
            self.env.pop(name, None)
        self.log_path = os.path.join(workdir, "weston.log")
        self.proc = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--idle-time=0",
             "--no-config", "--debug", f"--log={self.log_path}"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + xs.TIMEOUT
        while not os.path.exists(os.path.join(runtime, SOCKET)):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise xs.CheckFailed("weston did not start:\n" + self.server_log())
            time.sleep(0.1)

    def scene_graph(self):
        r = subprocess.run(["weston-debug", "scene-graph"], env=self.env,
                           stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           timeout=xs.TIMEOUT)
        if r.returncode != 0:
            raise xs.CheckFailed("weston-debug failed: " + r.stderr.strip())
        return r.stdout

    def toplevels(self, pid):
        """(title, app id) of each top-level window pid has mapped, as the compositor
        holds them."""
        return sorted((title, app_id) for p, title, app_id in TOPLEVEL.findall(self.scene_graph())
                      if int(p) == pid)

    def client_size(self, pid, title):
        """The size of the opaque part of pid's top-level window titled title, or None."""
        views = self.scene_graph().split("View ")
        for view in views:
            m = TOPLEVEL.search(view)
            if m and int(m.group(1)) == pid and m.group(2) == title:
                o = OPAQUE.search(view)
                if o:
                    x1, y1, x2, y2 = map(int, o.groups())
                    return x2 - x1, y2 - y1
        return None


class Program:
    def __init__(self, weston, exe, workdir):
        self.weston = weston
        self.fifo = os.path.join(workdir, "seat")
        os.mkfifo(self.fifo)
        env = dict(weston.env, QT_QPA_PLATFORM="wayland", LANG="en_US.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(workdir, "config"),
                   QT_PLUGIN_PATH=SEAT_PLUGIN_DIR,
                   QT_QPA_GENERIC_PLUGINS=f"tavrel-e2e-seat:{self.fifo}")
        for name in ("LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        # As under X: libxkbcommon's atom names are not NUL-terminated (xsession.Program).
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        self.stderr_path = os.path.join(workdir, "tavrel-stderr.log")
        self.errf = open(self.stderr_path, "wb")
        self.proc = subprocess.Popen([exe], env=env, cwd=workdir, stdin=subprocess.DEVNULL,
                                     stdout=self.errf, stderr=self.errf)

    def stderr(self):
        self.errf.flush()
        with open(self.stderr_path, errors="replace") as f:
            return f.read()

    def seat(self, command):
        try:
            fd = os.open(self.fifo, os.O_WRONLY | os.O_NONBLOCK)
        except OSError as e:  # ENXIO: nobody reads it
            raise xs.CheckFailed(f"the seat plugin is not listening ({e}):\n" + self.stderr())
        try:
            os.write(fd, (command + "\n").encode())
        finally:
            os.close(fd)

    def wait_toplevels(self, titles, what):
        deadline = time.monotonic() + xs.TIMEOUT
        while True:
            shown = self.weston.toplevels(self.proc.pid)
            if shown == sorted((title, APP_ID) for title in titles):
                return
            if self.proc.poll() is not None:
                raise xs.CheckFailed(f"program ended ({self.proc.returncode}):\n" + self.stderr())
            if time.monotonic() > deadline:
                raise xs.CheckFailed(f"{what}: the compositor shows {shown}, not {titles} of {APP_ID}:\n"
                                     + self.stderr())
            time.sleep(0.1)

    def wait_client_size(self, size, what):
        deadline = time.monotonic() + xs.TIMEOUT
        while True:
            shown = self.weston.client_size(self.proc.pid, "Tavrel")
            if shown == size:
                return
            if self.proc.poll() is not None:
                raise xs.CheckFailed(f"program ended ({self.proc.returncode}):\n" + self.stderr())
            if time.monotonic() > deadline:
                raise xs.CheckFailed(f"{what}: the window's client area is {shown}, not {size}")
            time.sleep(0.1)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def body(workdir, out):
    exe = xs.copy_bin(BIN, os.path.join(workdir, "bin"))
    # A zoom of 300 % kept from before: 1002 by 759 pixels, more than the 1024 by 640 output
    # has room for with the title bar, so the window starts at 200 %.
    os.makedirs(os.path.join(workdir, "config", "tavrel"))
    with open(os.path.join(workdir, "config", "tavrel", "tavrel.conf"), "w") as f:
        f.write("[Window]\nzoom=300\n")
    with Weston(workdir) as weston:
        app = Program(weston, exe, workdir)
        try:
            app.wait_toplevels(["Tavrel"], "at start")
            xs.log("the compositor shows 'Tavrel'")
            app.wait_client_size((668, 506), "kept 300 % on a 1024x640 output")
            app.seat("activate Tavrel")
            for key, size in (("Ctrl+0", (334, 253)), ("Ctrl++", (418, 316)),
                              ("Ctrl+=", (501, 380)), ("Ctrl+-", (418, 316)),
                              ("Ctrl+0", (334, 253))):
                app.seat(f"key {key}")
                app.wait_client_size(size, key)
                xs.log(f"{key}: the client area is {size[0]}x{size[1]}")
            app.seat("key F1")
            app.wait_toplevels(["Tavrel", "Tavrel Help"], "after F1")
            xs.log("F1 opened 'Tavrel Help'")
            app.seat("close Tavrel")
            try:
                rc = app.proc.wait(xs.TIMEOUT)
            except subprocess.TimeoutExpired:
                raise xs.CheckFailed("the program did not end after its window was closed:\n"
                                     + app.stderr())
            if rc != 0:
                raise xs.CheckFailed(f"exit code {rc}:\n" + app.stderr())
            if "tavrel-e2e-seat:" in app.stderr():
                raise xs.CheckFailed("a seat command failed:\n" + app.stderr())
            xs.log("closed, exit code 0")
        finally:
            app.kill()
            with open(os.path.join(out, "tavrel-stderr.log"), "w") as f:
                f.write(app.stderr())


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
