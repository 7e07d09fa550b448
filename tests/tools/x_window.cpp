// x_window.cpp: plays a player's hand on a game window of an X display (the
// tests' Xvfb, where no window manager runs): it clicks, presses keys, drops
// a file onto the window as a file manager does and closes the window the way
// a window manager asks an application to close.
//   x_window TITLE wait SECONDS | click X Y | key NAME | drop PATH | close | sleep SECONDS ...
// The commands run in order on the first window called TITLE (a TITLE ending in
// '*' takes any title that begins so); wait waits for it to appear; X and Y are
// window pixels from the top left; NAME is an X key name (Escape, m, Left);
// PATH is an absolute path. Exits 1 with a line on stderr when a command fails.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// True when `name` is `title`, or begins with it when the title ends in '*'.
bool titled(const char* name, const char* title) {
  const std::size_t length = std::strlen(title);
  if (length > 0 && title[length - 1] == '*') return std::strncmp(name, title, length - 1) == 0;
  return std::strcmp(name, title) == 0;
}

// The first window below `parent` (itself included) with that title, or 0.
Window findWindow(Display* d, Window parent, const char* title) {
  char* name = nullptr;
  if (XFetchName(d, parent, &name) && name) {
    const bool same = titled(name, title);
    XFree(name);
    if (same) return parent;
  }
  Window root, up, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) found = findWindow(d, children[i], title);
  if (children) XFree(children);
  return found;
}

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Sends one input event to the window and lets the game see it before the next.
void send(Display* d, Window w, XEvent& e, long mask) {
  XSendEvent(d, w, True, mask, &e);
  XSync(d, False);
  pause(0.05);
}

// A button press and release at a point, after moving the pointer there (the game reads its position).
void click(Display* d, Window w, int x, int y) {
  XWarpPointer(d, None, w, 0, 0, 0, 0, x, y);
  XSync(d, False);
  pause(0.05);
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent e{};
    e.xbutton = {type, 0, False, d, w, DefaultRootWindow(d), None, CurrentTime, x, y, 0, 0,
                 type == ButtonRelease ? Button1Mask : 0u, Button1, True};
    send(d, w, e, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask);
  }
}

bool key(Display* d, Window w, const char* name) {
  const KeySym sym = XStringToKeysym(name);
  if (sym == NoSymbol) return false;
  for (int type : {KeyPress, KeyRelease}) {
    XEvent e{};
    e.xkey = {type, 0, False, d, w, DefaultRootWindow(d), None, CurrentTime, 0, 0, 0, 0, 0,
              XKeysymToKeycode(d, sym), True};
    send(d, w, e, type == KeyPress ? KeyPressMask : KeyReleaseMask);
  }
  return true;
}

// What a window manager sends when the player closes the window.
void close(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
}

// A path as a file URI: every byte but the unreserved ones and '/' percent-encoded.
std::string fileUri(const std::string& path) {
  std::string uri = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri;
}

// Drops the file at `path` onto the middle of the window by the XDND protocol
// (version 5), as a file manager does: enter, position, drop, then the file's
// URI handed over as the selection, until the window says it has finished.
bool drop(Display* d, Window target, const std::string& path) {
  auto atom = [d](const char* name) { return XInternAtom(d, name, False); };
  const Atom selection = atom("XdndSelection"), uriList = atom("text/uri-list");
  const Window root = DefaultRootWindow(d);
  const Window source = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, selection, source, CurrentTime);
  auto message = [&](const char* type, long l1, long l2, long l3, long l4) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.display = d;
    e.xclient.window = target;
    e.xclient.message_type = atom(type);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(source);
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(d, target, False, NoEventMask, &e);
    XFlush(d);
  };
  XWindowAttributes a{};
  XGetWindowAttributes(d, target, &a);
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(d, target, root, a.width / 2, a.height / 2, &x, &y, &child);
  message("XdndEnter", 5L << 24, static_cast<long>(uriList), None, None);
  message("XdndPosition", 0, (static_cast<long>(x) << 16) | y, CurrentTime, static_cast<long>(atom("XdndActionCopy")));
  const std::string uri = fileUri(path) + "\r\n";
  bool dropped = false;
  for (int waited = 0; waited < 500; ++waited) {  // 5 s at most
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == ClientMessage && e.xclient.message_type == atom("XdndStatus") && !dropped) {
        if (!(e.xclient.data.l[1] & 1)) return false;  // the window does not take the file
        message("XdndDrop", 0, CurrentTime, 0, 0);
        dropped = true;
      } else if (e.type == SelectionRequest) {
        const XSelectionRequestEvent& r = e.xselectionrequest;
        XEvent reply{};
        reply.xselection = {SelectionNotify, 0, True, d, r.requestor, r.selection, r.target, None, r.time};
        if (r.target == uriList) {
          XChangeProperty(d, r.requestor, r.property, uriList, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(uri.data()), static_cast<int>(uri.size()));
          reply.xselection.property = r.property;
        }
        XSendEvent(d, r.requestor, False, NoEventMask, &reply);
        XFlush(d);
      } else if (e.type == ClientMessage && e.xclient.message_type == atom("XdndFinished")) {
        XDestroyWindow(d, source);
        return true;
      }
    }
    pause(0.01);
  }
  return false;
}

int fail(const std::string& what) {
  std::fprintf(stderr, "x_window: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return fail("usage: x_window TITLE wait SECONDS | click X Y | key NAME | drop PATH | close | sleep SECONDS ...");
  Display* d = XOpenDisplay(nullptr);
  if (!d) return fail("no X display");
  const char* title = argv[1];
  Window w = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string command = argv[i];
    auto number = [&](int at) { return at < argc ? std::atof(argv[at]) : 0.0; };
    if (command == "wait") {
      // The game names its window so once it takes input: no guess of how long it needs.
      const double seconds = number(++i);
      for (double waited = 0; !(w = findWindow(d, DefaultRootWindow(d), title)) && waited < seconds; waited += 0.02)
        pause(0.02);
      if (!w) return fail(std::string("no window called '") + title + "'");
    } else if (command == "sleep") {
      pause(number(++i));
    } else if (!w) {
      return fail("wait for the window first");
    } else if (command == "click") {
      click(d, w, static_cast<int>(number(i + 1)), static_cast<int>(number(i + 2)));
      i += 2;
    } else if (command == "key") {
      if (++i >= argc || !key(d, w, argv[i])) return fail("no key called that");
    } else if (command == "drop") {
      if (++i >= argc || !drop(d, w, argv[i])) return fail("the window took no dropped file");
    } else if (command == "close") {
      close(d, w);
    } else {
      return fail("unknown command '" + command + "'");
    }
  }
  XCloseDisplay(d);
  return 0;
}
