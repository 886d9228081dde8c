#!/usr/bin/python3
"""What the scenarios send to the X server themselves, through python-xlib.

Usage:
  xscreen.py close WINDOW
      Sends the window manager's close request (WM_DELETE_WINDOW) and returns
      once the X server has taken it; prints that moment (seconds since the
      epoch).
"""
import sys
import time


def close(window):
    from Xlib import X, display, protocol
    d = display.Display()
    w = d.create_resource_object('window', window)
    proto, delete = d.intern_atom('WM_PROTOCOLS'), d.intern_atom('WM_DELETE_WINDOW')
    ev = protocol.event.ClientMessage(window=w, client_type=proto, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    w.send_event(ev, event_mask=X.NoEventMask)
    # A round trip, not just a flush: a client that hangs up right after
    # writing can have its request dropped unread, when the server next sees
    # the data and the hang-up together. Once sync returns, the server has
    # read the request and sent the message on.
    d.sync()
    taken = time.time()
    d.close()
    return taken


def main(argv):
    command, args = argv[1], argv[2:]
    if command == 'close':
        print('%.3f' % close(int(args[0])))
    else:
        sys.exit('unknown command: ' + command)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
