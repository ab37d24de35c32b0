#!/usr/bin/python3
"""A picture decoder that answers wrongly, the way $LYING_DECODER_MODE says: the application must
refuse every such answer without trusting its sizes. Speaks on descriptor 3 as the real one."""
import fcntl
import os
import signal
import socket
import struct
import time

REPLY = struct.Struct("<IIiiiIiiI")
REPLY_MAGIC = 0x51504441
ALL_SEALS = fcntl.F_SEAL_SHRINK | fcntl.F_SEAL_GROW | fcntl.F_SEAL_WRITE | fcntl.F_SEAL_SEAL


def memory(size, sealed=True):
    fd = os.memfd_create("lying", os.MFD_ALLOW_SEALING)
    os.ftruncate(fd, size)
    if sealed:
        fcntl.fcntl(fd, fcntl.F_ADD_SEALS, ALL_SEALS)
    return fd


def decoded(width, height, bytes_per_line):
    return REPLY.pack(REPLY_MAGIC, 1, width, height, bytes_per_line, 0, width, height, 0)


def main():
    mode = os.environ.get("LYING_DECODER_MODE", "")
    channel = socket.socket(fileno=3)
    socket.recv_fds(channel, 64, 1)
    if mode == "short-pixels":
        socket.send_fds(channel, [decoded(100, 100, 400)], [memory(100)])
    elif mode == "unsealed-pixels":
        socket.send_fds(channel, [decoded(100, 100, 400)], [memory(40000, sealed=False)])
    elif mode == "no-pixels":
        channel.send(decoded(100, 100, 400))
    elif mode == "huge-picture":
        socket.send_fds(channel, [decoded(20000, 20000, 80000)], [memory(4096)])
    elif mode == "narrow-rows":
        socket.send_fds(channel, [decoded(100, 100, 12)], [memory(1200)])
    elif mode == "garbage":
        channel.send(b"garbage")
    elif mode == "silent":
        time.sleep(600)
    elif mode == "crash":
        os.kill(os.getpid(), signal.SIGSEGV)


main()
