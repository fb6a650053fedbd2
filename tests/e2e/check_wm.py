#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program under a real window manager: openbox, started by this check on a 1920x1080
Xvfb screen, as a desktop session has it.

Openbox offers full screen to every normal window through _NET_WM_STATE, whatever its size
hints say (maximise it refuses a fixed-size window by itself; other window managers may
not). Asked as a pager asks, the main window returns at once to its normal state, size and
place, again and again; it still minimises and comes back. Help opens beside the main
window, not over it, and carries the program's icon.
"""

import os
import subprocess
import sys
import time

from Xlib import X
from Xlib.protocol import event as xevent

import xsession as xs

BIN = xs.bin_dir_from_args()
SCREEN = (1920, 1080)
NET_WM_STATE_ADD, NET_WM_STATE_TOGGLE = 1, 2
SOURCE_PAGER = 2
ICONIC_STATE, NORMAL_STATE = 3, 1
LARGER = {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
          "_NET_WM_STATE_MAXIMIZED_HORZ"}
# Settled: nothing changed for this long after the window manager answered.
QUIET = 0.5

# name: (action, states asked for, whether openbox must be seen to go along first)
REQUESTS = [
    ("full screen", NET_WM_STATE_ADD, ["_NET_WM_STATE_FULLSCREEN"], True),
    ("maximised", NET_WM_STATE_ADD,
     ["_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"], False),
    ("full screen by toggle", NET_WM_STATE_TOGGLE, ["_NET_WM_STATE_FULLSCREEN"], True),
    ("full screen again", NET_WM_STATE_ADD, ["_NET_WM_STATE_FULLSCREEN"], True),
]


class Openbox(xs.ServerProcess):
    """Openbox on the check's display with its stock configuration, none of the user's;
    ready once it has announced itself on the root window (_NET_SUPPORTING_WM_CHECK)."""

    def __init__(self, x):
        self.x = x
        self.log_path = os.path.join(x.workdir, "openbox.log")
        config = os.path.join(x.workdir, "config")
        os.makedirs(config, exist_ok=True)
        with open(self.log_path, "wb") as log:
            self.proc = subprocess.Popen(["openbox", "--sm-disable"],
                                         env=dict(x.env, XDG_CONFIG_HOME=config),
                                         stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        deadline = time.monotonic() + xs.TIMEOUT
        while not self.running():
            if self.proc.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise xs.CheckFailed("openbox did not start: " + self.server_log())
            time.sleep(0.1)

    def running(self):
        root = self.x.x.screen().root
        check = root.get_full_property(self.x.x.intern_atom("_NET_SUPPORTING_WM_CHECK"),
                                       X.AnyPropertyType)
        if not check:
            return False
        name = self.x.window_name(check.value[0])
        return name == "Openbox"


class Session:
    """The main window as a pager and a taskbar see it."""

    def __init__(self, x, win):
        self.x, self.d = x, x.x
        self.root = self.d.screen().root
        self.win = self.d.create_resource_object("window", win)
        self.atom = self.d.intern_atom
        self.win.change_attributes(event_mask=X.PropertyChangeMask | X.StructureNotifyMask)
        self.d.sync()

    def net_state(self):
        prop = self.win.get_full_property(self.atom("_NET_WM_STATE"), X.AnyPropertyType)
        return {self.d.get_atom_name(a) for a in (prop.value if prop else [])}

    def wm_state(self):
        prop = self.win.get_full_property(self.atom("WM_STATE"), X.AnyPropertyType)
        return prop.value[0] if prop else None

    def frame(self, win=None):
        """The window with its decoration, from _NET_FRAME_EXTENTS: (left, top, width,
        height) on the screen."""
        win = win or self.win
        geo = win.get_geometry()
        at = self.root.translate_coords(win, 0, 0)
        prop = win.get_full_property(self.atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
        left, right, top, bottom = prop.value if prop else (0, 0, 0, 0)
        return (at.x - left, at.y - top, geo.width + left + right, geo.height + top + bottom)

    def decorated(self, win=None):
        return (win or self.win).get_full_property(self.atom("_NET_FRAME_EXTENTS"),
                                                   X.AnyPropertyType) is not None

    def client(self):
        geo = self.win.get_geometry()
        at = self.root.translate_coords(self.win, 0, 0)
        return (at.x, at.y, geo.width, geo.height)

    def to_root(self, client_type, data):
        """A request about this window to the window manager, as pagers send them."""
        ev = xevent.ClientMessage(window=self.win, client_type=self.atom(client_type),
                                  data=(32, data))
        self.root.send_event(ev, event_mask=X.SubstructureRedirectMask
                             | X.SubstructureNotifyMask)
        self.d.flush()

    def watch(self, until, what):
        """Reads this window's events until the window manager has answered (a change of
        _NET_WM_STATE or WM_STATE), nothing has changed for QUIET seconds and until()
        holds. Returns the places (x, y, width, height) the window manager gave the
        window on the way."""
        places, answered = [], False
        last = time.monotonic()
        deadline = last + xs.TIMEOUT
        states = {self.atom("_NET_WM_STATE"), self.atom("WM_STATE")}
        while True:
            while self.d.pending_events():
                ev = self.d.next_event()
                # The window manager tells where it put the window on the screen in
                # a synthetic event; real ones only say where it lies in the frame.
                if (ev.type == X.ConfigureNotify and ev.window.id == self.win.id
                        and ev.send_event):
                    places.append((ev.x, ev.y, ev.width, ev.height))
                    last = time.monotonic()
                elif ev.type == X.PropertyNotify and ev.atom in states:
                    answered = True
                    last = time.monotonic()
            now = time.monotonic()
            if answered and now - last >= QUIET and until():
                return places
            if now > deadline:
                raise xs.CheckFailed(f"{what}: did not settle (state {sorted(self.net_state())},"
                                     f" WM_STATE {self.wm_state()}, client {self.client()},"
                                     f" places on the way {places})")
            time.sleep(0.05)


def poll(condition, what):
    deadline = time.monotonic() + xs.TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            raise xs.CheckFailed(what + ": not in time")
        time.sleep(0.1)


def normal_again(s, start):
    return (not (s.net_state() & LARGER) and s.wm_state() == NORMAL_STATE
            and s.client() == start)


def decline(s, start, name, action, states, must_see):
    atoms = [s.atom(a) for a in states] + [0]
    s.to_root("_NET_WM_STATE", [action, atoms[0], atoms[1], SOURCE_PAGER, 0])
    places = s.watch(lambda: normal_again(s, start), name)
    # Openbox keeps a fixed-size window's size even in full screen: it moves it to the
    # screen's corner on a black frame.
    went = any(place != start for place in places)
    if must_see and not went:
        raise xs.CheckFailed(f"{name}: openbox never moved the window ({places}); the check "
                             "shows nothing")
    xs.log(f"{name}: openbox {'went along' if went else 'did not go along'} "
           f"(places {places}); back to {s.client()}, state {sorted(s.net_state())}")


def minimise_and_restore(s, start):
    s.to_root("WM_CHANGE_STATE", [ICONIC_STATE, 0, 0, 0, 0])
    s.watch(lambda: s.wm_state() == ICONIC_STATE, "minimised")
    time.sleep(QUIET)  # and it stays so: nothing of the program undoes it
    if s.wm_state() != ICONIC_STATE or "_NET_WM_STATE_HIDDEN" not in s.net_state():
        raise xs.CheckFailed(f"minimise undone: WM_STATE {s.wm_state()}, "
                             f"{sorted(s.net_state())}")
    # A taskbar brings it back by activating it.
    s.to_root("_NET_ACTIVE_WINDOW", [SOURCE_PAGER, X.CurrentTime, 0, 0, 0])
    s.watch(lambda: normal_again(s, start), "restored")
    xs.log(f"minimised and restored to {s.client()}")


def icon(s, win):
    prop = win.get_full_property(s.atom("_NET_WM_ICON"), X.AnyPropertyType)
    return list(prop.value) if prop else []


def overlap(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3]
            and b[1] < a[1] + a[3])


def help_beside(x, s, app, out):
    main = s.frame()
    x.key(s.win.id, "F1")
    help_win = s.d.create_resource_object("window", app.wait_other_window())
    # Mapped, decorated and placed: its frame stays put.
    last, deadline = None, time.monotonic() + xs.TIMEOUT
    while True:
        now = s.frame(help_win) if s.decorated(help_win) else None
        if now and now == last:
            break
        if time.monotonic() > deadline:
            raise xs.CheckFailed(f"the help window did not settle ({now})")
        last = now
        time.sleep(QUIET)
    shot = os.path.join(out, "help-beside.png")
    x.tool("import", "-window", "root", shot)
    where = f"help {last}, main window {main} (screen {shot})"
    xs.log(where)
    if overlap(last, main):
        raise xs.CheckFailed("the help window lies over the main window: " + where)
    if not (0 <= last[0] and 0 <= last[1] and last[0] + last[2] <= SCREEN[0]
            and last[1] + last[3] <= SCREEN[1]):
        raise xs.CheckFailed("the help window leaves the screen: " + where)
    # The screen has room on the right: there, lined up with the main window's top.
    if last[0] < main[0] + main[2] or last[1] != main[1]:
        raise xs.CheckFailed("the help window is not to the right of the main window: " + where)
    main_icon, help_icon = icon(s, s.win), icon(s, help_win)
    if not help_icon or help_icon != main_icon:
        raise xs.CheckFailed(f"the help window's _NET_WM_ICON ({len(help_icon)} values) is "
                             f"not the main window's ({len(main_icon)} values)")
    xs.log(f"help icon: {help_icon[0]}x{help_icon[1]} and more, the main window's")


def body(workdir, out):
    with xs.XServer(workdir, "x".join(map(str, SCREEN))) as x, Openbox(x):
        with xs.Program(x, os.path.join(BIN, "tavrel"), env=xs.user_env("en_US.UTF-8")) as app:
            s = Session(x, app.wait_main_window())
            poll(lambda: s.wm_state() == NORMAL_STATE and s.decorated(), "main window managed")
            start = s.client()
            if start[2:] != xs.CLIENT_SIZE:
                raise xs.CheckFailed(f"window is {start[2:]}, not {xs.CLIENT_SIZE}")
            xs.log(f"main window at {start}, frame {s.frame()}")
            for name, action, states, must_see in REQUESTS:
                decline(s, start, name, action, states, must_see)
            minimise_and_restore(s, start)
            help_beside(x, s, app, out)


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
