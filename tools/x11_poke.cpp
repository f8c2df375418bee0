// A small X11 helper for the desktop smoke test: finds the game's window by its
// title, asks it to close as a window manager would, or sends it a key.
//
//   x11_poke wait TITLE SECONDS   waits until a window with that title is mapped
//   x11_poke close TITLE          sends WM_DELETE_WINDOW
//   x11_poke key TITLE KEYS       presses and releases keys: F12, Alt_L+Return
//   x11_poke resize TITLE W H     resizes the window as a window manager would
//   x11_poke click TITLE BUTTON   presses and releases a mouse button (1 left, 3
//                                 right) where the pointer is
//   x11_poke size TITLE           prints the window's width and height
//   x11_poke move TITLE DX DY     moves the pointer by DX, DY as a real mouse would
//                                 (through the XTEST extension, so a program in
//                                 relative mouse mode sees the motion)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

Window findWindow(Display* x, Window root, const char* title)
{
    char* name = nullptr;
    if (XFetchName(x, root, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        XWindowAttributes attributes;
        if (match && XGetWindowAttributes(x, root, &attributes) && attributes.map_state == IsViewable)
            return root;
    }
    Window parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(x, root, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = findWindow(x, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

unsigned modifierMask(KeySym sym)
{
    switch (sym) {
    case XK_Shift_L: case XK_Shift_R: return ShiftMask;
    case XK_Control_L: case XK_Control_R: return ControlMask;
    case XK_Alt_L: case XK_Alt_R: return Mod1Mask;
    default: return 0;
    }
}

void sendKey(Display* x, Window window, KeySym sym, bool press, unsigned state)
{
    XKeyEvent event{};
    event.type = press ? KeyPress : KeyRelease;
    event.display = x;
    event.window = window;
    event.root = DefaultRootWindow(x);
    event.time = CurrentTime;
    event.same_screen = True;
    event.state = state;
    event.keycode = XKeysymToKeycode(x, sym);
    XSendEvent(x, window, True, press ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11_poke wait|close|key|click|move|resize|size TITLE [ARGUMENTS]\n");
        return 2;
    }
    Display* x = XOpenDisplay(nullptr);
    if (!x) {
        std::fprintf(stderr, "x11_poke: no X display\n");
        return 2;
    }
    // A window may vanish while the tree is walked (a program trying out its
    // display opens and closes one): that window is simply not the one sought.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const std::string command = argv[1];
    int xtest = 0;
    const char* title = argv[2];
    const double seconds = command == "wait" && argc > 3 ? std::atof(argv[3]) : 0;
    Window window = 0;
    for (double waited = 0;; waited += 0.05) {
        window = findWindow(x, DefaultRootWindow(x), title);
        if (window || waited >= seconds)
            break;
        const timespec pause{0, 50'000'000};
        nanosleep(&pause, nullptr);
    }
    if (!window) {
        std::fprintf(stderr, "x11_poke: no window titled %s\n", title);
        return 1;
    }
    if (command == "close") {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window, False, NoEventMask, &event);
    } else if (command == "key" && argc > 3) {
        std::vector<KeySym> chord;
        std::string keys = argv[3];
        for (size_t start = 0; start <= keys.size();) {
            const size_t plus = std::min(keys.find('+', start), keys.size());
            const KeySym sym = XStringToKeysym(keys.substr(start, plus - start).c_str());
            if (sym == NoSymbol) {
                std::fprintf(stderr, "x11_poke: unknown key in %s\n", argv[3]);
                return 2;
            }
            chord.push_back(sym);
            start = plus + 1;
        }
        XSetInputFocus(x, window, RevertToParent, CurrentTime);
        unsigned state = 0;
        for (KeySym sym : chord) {
            sendKey(x, window, sym, true, state);
            state |= modifierMask(sym);
        }
        for (auto it = chord.rbegin(); it != chord.rend(); ++it) {
            state &= ~modifierMask(*it);
            sendKey(x, window, *it, false, state | modifierMask(*it));
        }
    } else if ((command == "click" || command == "move") && !XTestQueryExtension(x, &xtest, &xtest, &xtest, &xtest)) {
        std::fprintf(stderr, "x11_poke: the X server has no XTEST\n");
        return 1;
    } else if (command == "click" && argc > 3) {
        // Through the pointer itself, wherever it is: a program that holds the
        // mouse (relative mode) sees only what real devices do.
        XSetInputFocus(x, window, RevertToParent, CurrentTime);
        // Held as long as a finger holds it, longer than a game's tick.
        XTestFakeButtonEvent(x, unsigned(std::atoi(argv[3])), True, CurrentTime);
        XSync(x, False);
        const timespec held{0, 150'000'000};
        nanosleep(&held, nullptr);
        XTestFakeButtonEvent(x, unsigned(std::atoi(argv[3])), False, CurrentTime);
    } else if (command == "move" && argc > 4) {
        XTestFakeRelativeMotionEvent(x, std::atoi(argv[3]), std::atoi(argv[4]), CurrentTime);
    } else if (command == "resize" && argc > 4) {
        XResizeWindow(x, window, unsigned(std::atoi(argv[3])), unsigned(std::atoi(argv[4])));
    } else if (command == "size") {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x, window, &attributes))
            return 1;
        std::printf("%d %d\n", attributes.width, attributes.height);
    } else if (command != "wait") {
        std::fprintf(stderr, "x11_poke: unknown command %s\n", command.c_str());
        return 2;
    }
    XSync(x, False);
    XCloseDisplay(x);
    return 0;
}
