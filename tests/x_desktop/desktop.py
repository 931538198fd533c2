#!/usr/bin/env python3
"""A desktop that tries to take the game away, for the classroom-mode window test.

Run on an X display of its own (xvfb-run): starts a window manager (openbox), then the game with
the arguments given, and does to the game's window what a child or another program can do on a
desktop: grab the keyboard, give the focus to another window, iconify it, then destroy it or
kill its connection. It prints one line per check, "NAME yes" or
"NAME no: why", and "exit STATUS" of the game at the end. Every wait has a deadline.

    desktop.py destroy|kill GAME_BINARY ARG...
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
Window = ctypes.c_ulong
Atom = ctypes.c_ulong
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = Window
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = Atom
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                         ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
x.XFree.argtypes = [ctypes.c_void_p]
x.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]
x.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
x.XCreateSimpleWindow.restype = Window
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x.XMapRaised.argtypes = [ctypes.c_void_p, Window]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XIconifyWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int]
x.XDestroyWindow.argtypes = [ctypes.c_void_p, Window]
x.XKillClient.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGrabKeyboard.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
x.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int,
                                 Atom, ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_void_p)]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(WindowAttributes)]
IS_VIEWABLE, REVERT_TO_PARENT, GRAB_ASYNC, ALREADY_GRABBED = 2, 2, 1, 1


def deadline(seconds, test, step=0.05):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(step)
    return None


def children(dpy, w):
    root, parent, kids, n = Window(), Window(), ctypes.POINTER(Window)(), ctypes.c_uint()
    if not x.XQueryTree(dpy, w, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(kids), ctypes.byref(n)):
        return []
    out = [kids[i] for i in range(n.value)]
    if kids:
        x.XFree(kids)
    return out


def named(dpy, w, name):
    found = ctypes.c_char_p()
    if x.XFetchName(dpy, w, ctypes.byref(found)) and found.value == name:
        return w
    for c in children(dpy, w):
        hit = named(dpy, c, name)
        if hit:
            return hit
    return None


def attributes(dpy, w):
    a = WindowAttributes()
    x.XGetWindowAttributes(dpy, w, ctypes.byref(a))
    return a


def focus(dpy):
    w, revert = Window(), ctypes.c_int()
    x.XGetInputFocus(dpy, ctypes.byref(w), ctypes.byref(revert))
    return w.value


def wm_running(dpy, root):
    atom = x.XInternAtom(dpy, b"_NET_SUPPORTING_WM_CHECK", 0)
    kind, fmt, n, left, data = Atom(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    x.XGetWindowProperty(dpy, root, atom, 0, 1, 0, 0, ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(n),
                         ctypes.byref(left), ctypes.byref(data))
    if data:
        x.XFree(data)
    return n.value > 0


def say(name, ok, why=""):
    print("%s %s" % (name, "yes" if ok else "no: " + why), flush=True)


def main():
    ending, game = sys.argv[1], sys.argv[2:]
    dpy = x.XOpenDisplay(None)
    if not dpy:
        say("display", False, "no X display")
        return 1
    root = x.XDefaultRootWindow(dpy)
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not deadline(10, lambda: wm_running(dpy, root)):
            say("window manager", False, "openbox did not start")
            return 1
        env = dict(os.environ, SDL_VIDEODRIVER="x11")
        run = subprocess.Popen(game, env=env)
        win = deadline(20, lambda: (lambda w: w if w and attributes(dpy, w).map_state == IS_VIEWABLE else None)(
            named(dpy, root, b"Squeaky")))
        if not win:
            say("game window", False, "none shown")
            run.kill()
            return 1
        screen_w = attributes(dpy, root).width
        deadline(5, lambda: attributes(dpy, win).width >= screen_w and focus(dpy) == win)
        time.sleep(1.0)  # its first frames drawn, as a child comes to a game already playing
        if ending == "destroy":
            grab = x.XGrabKeyboard(dpy, root, 0, GRAB_ASYNC, GRAB_ASYNC, 0)
            if grab != ALREADY_GRABBED:
                x.XUngrabKeyboard(dpy, 0)
            say("keyboard held by the game", grab == ALREADY_GRABBED, "grab answered %d" % grab)

            thief = x.XCreateSimpleWindow(dpy, root, 10, 10, 300, 200, 0, 0, 0xFFFFFF)
            x.XMapRaised(dpy, thief)
            x.XSync(dpy, 0)
            deadline(5, lambda: attributes(dpy, thief).map_state == IS_VIEWABLE)
            x.XSetInputFocus(dpy, thief, REVERT_TO_PARENT, 0)
            x.XSync(dpy, 0)
            back = deadline(5, lambda: focus(dpy) == win)
            say("focus taken back", back, "focus on %#x, the game is %#x" % (focus(dpy), win))

            x.XIconifyWindow(dpy, win, 0)
            x.XSync(dpy, 0)
            gone = deadline(1, lambda: attributes(dpy, win).map_state != IS_VIEWABLE, 0.01)
            shown = deadline(5, lambda: attributes(dpy, win).map_state == IS_VIEWABLE and focus(dpy) == win)
            say("iconified and shown again", shown, "iconified: %s, map state %d" % (
                bool(gone), attributes(dpy, win).map_state))

            x.XDestroyWindow(dpy, win)
        else:
            x.XKillClient(dpy, win)
        x.XSync(dpy, 0)
        try:
            status = run.wait(timeout=15)
        except subprocess.TimeoutExpired:
            run.kill()
            status = "still running"
        print("exit %s" % status, flush=True)
        return 0
    finally:
        wm.terminate()
        wm.wait(timeout=5)


if __name__ == "__main__":
    sys.exit(main())
