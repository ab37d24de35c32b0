#!/usr/bin/python3
"""The phone-side mirroring server (version 4.0) as the simulated phone runs it.

Started by the adb stand-in for a shell command that holds "app_process":
    scrcpy_server.py <serial> <state-folder> <shell command line>
It parses the server options as the real server does, connects back through the
reverse tunnel (reverses.json of the state folder) in the real order, streams an
H.264 clip made with the ffmpeg command, raw audio and device messages, and records
every control message it receives.

Per-phone settings, all optional, in <phone folder>/scrcpy.json (the phone folder is
PHONESIM_PHONE; any key can also be given as SCRCPY_SIM_<KEY> in the environment,
as JSON):
    width, height, fps, frames      the clip (default 640x360, 30 fps, 30 frames)
    loop                            send the clip again and again (default false)
    close_after_frames              close everything after the clip (default false)
    device_name                     the phone model on the first socket
    audio                           "raw" (default), "unavailable" (codec 0),
                                    "error" (codec 1) or "never" (no audio socket)
    connect                         false: never connect back (default true)
    connect_delay                   seconds to wait before connecting
    video_codec_id                  replaces the codec id on the video socket
    oversized_packet                send a header announcing 0x4000000 bytes after the config
    audio_codec_id                  send this audio codec id instead of the requested one
    audio_oversized_packet          send an audio header announcing 0x1000000 bytes after the codec
    withhold_device_name            connect but never send the device name
    device_messages                 hex strings of device messages sent after connecting
    echo_clipboard                  send a clipboard message back after each set-clipboard
    extra_connections               connections opened after the real ones
    video_send_log                  record when each video packet left (default false)

The phone's clipboard is shared by every server session, as on a real phone: a line appended to
<phone folder>/clipboard-copies.jsonl ({"text": ...}) is a copy made on the phone, and each
running session with control and clipboard_autosync reports it as a clipboard device message. A
session's set-clipboard is a copy too, which the other running sessions report.

A server started with new_display adds its virtual display to <phone folder>/displays.json
(what "dumpsys display" lists) while it runs.

Records, in <phone folder>/scrcpy/<scid>/:
    options.json      the parsed options
    control.hex       one line per control message received, hex
    control.bin       the same messages as the raw bytes received
    exit              the reason the server ended
    video-sent.txt    with video_send_log: per media packet, the monotonic clock (ns) just
                      before it is written to the socket (the line is there before the packet)
"""

import fcntl
import json
import math
import os
import re
import shlex
import signal
import socket
import struct
import subprocess
import sys
import threading
import time

VERSION = "4.0"
MAIN_CLASS = "com.genymobile.scrcpy.Server"

AUDIO_SOURCES = {"output", "mic", "playback", "mic-unprocessed", "mic-camcorder", "mic-voice-recognition",
                 "mic-voice-communication", "voice-call", "voice-call-uplink", "voice-call-downlink",
                 "voice-performance"}
VIDEO_CODECS = {"h264": 0x68323634, "h265": 0x68323635, "av1": 0x00617631}
AUDIO_CODECS = {"opus": 0x6F707573, "aac": 0x00616163, "flac": 0x666C6163, "raw": 0x00726177}
LOG_LEVELS = {"VERBOSE", "DEBUG", "INFO", "WARN", "ERROR"}
# How long, once the session ended, the control socket is still read for messages the client sent.
CONTROL_DRAIN_SECONDS = 1.0

DEFAULTS = {
    "width": 640, "height": 360, "fps": 30, "frames": 30, "loop": False, "close_after_frames": False,
    "device_name": "SM-S918N", "audio": "raw", "connect": True, "connect_delay": 0,
    "video_codec_id": None, "oversized_packet": False, "device_messages": [], "echo_clipboard": False,
    "extra_connections": 0, "video_send_log": False, "audio_codec_id": None, "audio_oversized_packet": False,
    "withhold_device_name": False,
}


class OptionError(Exception):
    pass


# Options, parsed like the server's Options class ---------------------------------

def parse_int(value):
    if not re.fullmatch(r"[+-]?\d+", value):
        raise OptionError("not an integer: " + value)
    number = int(value)
    if not -2 ** 31 <= number < 2 ** 31:
        raise OptionError("out of range: " + value)
    return number


def parse_float(value):
    try:
        return float(value)
    except ValueError:
        raise OptionError("not a number: " + value)


def parse_bool(value):
    return value.lower() == "true"


def parse_choice(choices):
    def parse(value):
        if value not in choices:
            raise OptionError("unknown value: " + value)
        return value
    return parse


def parse_scid(value):
    try:
        number = int(value, 16)
    except ValueError:
        raise OptionError("bad scid: " + value)
    if number > 0x7FFFFFFF and value != "-1":
        raise OptionError("bad scid: " + value)
    return number


def parse_new_display(value):
    if not re.fullmatch(r"(\d+x\d+)?(/\d+)?", value):
        raise OptionError("bad new_display: " + value)
    return value


def parse_size(value):
    if not re.fullmatch(r"[1-9]\d*x[1-9]\d*", value):
        raise OptionError("bad size: " + value)
    return value


def parse_aspect(value):
    if value != "sensor" and not re.fullmatch(r"[1-9]\d*:[1-9]\d*|\d+(\.\d+)?", value):
        raise OptionError("bad aspect ratio: " + value)
    return value


def parse_orientation(value):
    if not re.fullmatch(r"@?(flip)?(0|90|180|270)", value):
        raise OptionError("bad orientation: " + value)
    return value


def parse_log_level(value):
    if value.upper() not in LOG_LEVELS:
        raise OptionError("bad log level: " + value)
    return value.upper()


OPTION_PARSERS = {
    "scid": parse_scid, "log_level": parse_log_level,
    "video": parse_bool, "audio": parse_bool, "control": parse_bool,
    "video_codec": parse_choice(VIDEO_CODECS), "audio_codec": parse_choice(AUDIO_CODECS),
    "video_source": parse_choice({"display", "camera"}), "audio_source": parse_choice(AUDIO_SOURCES),
    "max_size": parse_int, "video_bit_rate": parse_int, "audio_bit_rate": parse_int, "max_fps": parse_float,
    "tunnel_forward": parse_bool, "clipboard_autosync": parse_bool, "cleanup": parse_bool,
    "power_on": parse_bool, "send_device_meta": parse_bool, "send_frame_meta": parse_bool,
    "send_stream_meta": parse_bool, "send_dummy_byte": parse_bool, "new_display": parse_new_display,
    "camera_facing": parse_choice({"", "front", "back", "external"}), "camera_size": parse_size,
    "camera_ar": parse_aspect, "camera_fps": parse_int, "capture_orientation": parse_orientation,
    "display_id": parse_int, "stay_awake": parse_bool, "show_touches": parse_bool,
}

OPTION_DEFAULTS = {
    "scid": -1, "log_level": "DEBUG", "video": True, "audio": True, "control": True, "video_codec": "h264",
    "audio_codec": "opus", "video_source": "display", "audio_source": "output", "tunnel_forward": False,
    "clipboard_autosync": True, "cleanup": True, "power_on": True, "send_device_meta": True,
    "send_frame_meta": True, "send_stream_meta": True, "send_dummy_byte": True,
}


def parse_command(command):
    """Classpath and options of "CLASSPATH=<jar> app_process / <class> <version> key=value ..."."""
    words = shlex.split(command)
    classpath = None
    while words and "=" in words[0] and not words[0].startswith("app_process"):
        key, value = words.pop(0).split("=", 1)
        if key == "CLASSPATH":
            classpath = value
    if len(words) < 4 or words[0] != "app_process" or words[2] != MAIN_CLASS:
        raise OptionError("not a server command line: " + command)
    if words[3] != VERSION:
        raise OptionError('The server version ({}) does not match the client ({})'.format(VERSION, words[3]))
    options = dict(OPTION_DEFAULTS)
    unknown = []
    for argument in words[4:]:
        if "=" not in argument:
            raise OptionError("Invalid key=value pair: \"{}\"".format(argument))
        key, value = argument.split("=", 1)
        parser = OPTION_PARSERS.get(key)
        if parser is None:
            unknown.append(key)
            continue
        options[key] = parser(value)
    return classpath, options, unknown


# Phone state ---------------------------------------------------------------------

def settings(phone_folder):
    values = dict(DEFAULTS)
    try:
        with open(os.path.join(phone_folder, "scrcpy.json"), encoding="utf-8") as handle:
            values.update(json.load(handle))
    except FileNotFoundError:
        pass
    for key in DEFAULTS:
        text = os.environ.get("SCRCPY_SIM_" + key.upper())
        if text is not None:
            values[key] = json.loads(text)
    return values


def reverse_port(state_folder, serial, scid):
    name = "localabstract:scrcpy" if scid == -1 else "localabstract:scrcpy_{:08x}".format(scid)
    try:
        with open(os.path.join(state_folder, "reverses.json"), encoding="utf-8") as handle:
            rules = json.load(handle)
    except FileNotFoundError:
        rules = []
    for rule in rules:
        if rule["serial"] == serial and rule["from"] == name and rule["to"].startswith("tcp:"):
            return int(rule["to"][len("tcp:"):])
    return None


class Recorder:
    def __init__(self, phone_folder, scid):
        self.folder = os.path.join(phone_folder, "scrcpy", "{:08x}".format(scid & 0xFFFFFFFF))
        os.makedirs(self.folder, exist_ok=True)
        self.lock = threading.Lock()

    def write(self, name, text, mode="w"):
        with self.lock, open(os.path.join(self.folder, name), mode, encoding="utf-8") as handle:
            handle.write(text)

    def control_message(self, message):
        self.write("control.hex", message.hex() + "\n", "a")
        with self.lock, open(os.path.join(self.folder, "control.bin"), "ab") as handle:
            handle.write(message)


class VirtualDisplays:
    """displays.json of the phone, changed under a lock as servers come and go."""

    def __init__(self, phone_folder):
        self.path = os.path.join(phone_folder, "displays.json")
        self.lock_path = self.path + ".lock"

    def change(self, update):
        with open(self.lock_path, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            try:
                with open(self.path, encoding="utf-8") as handle:
                    displays = json.load(handle)
            except FileNotFoundError:
                displays = []
            displays, result = update(displays)
            with open(self.path, "w", encoding="utf-8") as handle:
                json.dump(displays, handle)
            return result

    def add(self, new_display):
        size = re.match(r"(?:(\d+)x(\d+))?", new_display)
        width, height = int(size.group(1) or 1080), int(size.group(2) or 2340)

        def added(displays):
            display_id = max([d["id"] for d in displays] + [1]) + 1
            entry = {"id": display_id, "name": "scrcpy", "width": width, "height": height}
            return displays + [entry], display_id
        return self.change(added)

    def remove(self, display_id):
        self.change(lambda displays: ([d for d in displays if d["id"] != display_id], None))


# The clip ------------------------------------------------------------------------

def split_nal_units(stream):
    units = []
    starts = [m.start() for m in re.finditer(b"\x00\x00\x01", stream)]
    for index, start in enumerate(starts):
        end = starts[index + 1] if index + 1 < len(starts) else len(stream)
        unit = stream[start + 3:end]
        if index + 1 < len(starts):
            unit = unit.rstrip(b"\x00")
        units.append(unit)
    return units


def make_clip(state_folder, width, height, fps, frames):
    """(config packet, [(is_key_frame, packet)]) of a baseline H.264 clip without B-frames."""
    folder = os.path.join(state_folder, "scrcpy-clips")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "{}x{}-{}-{}.h264".format(width, height, fps, frames))
    if not os.path.exists(path):
        temporary = "{}.{}.tmp".format(path, os.getpid())
        subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-f", "lavfi",
                        "-i", "testsrc=size={}x{}:rate={}".format(width, height, fps), "-frames:v", str(frames),
                        "-c:v", "libx264", "-profile:v", "baseline", "-bf", "0", "-g", str(fps),
                        "-pix_fmt", "yuv420p", "-threads", "1", "-f", "h264", temporary], check=True)
        os.replace(temporary, path)
    with open(path, "rb") as handle:
        stream = handle.read()
    config = b""
    packets = []
    pending = b""
    for unit in split_nal_units(stream):
        kind = unit[0] & 0x1F
        if kind in (7, 8):
            config += b"\x00\x00\x00\x01" + unit
        elif kind in (1, 5):
            packets.append((kind == 5, pending + b"\x00\x00\x00\x01" + unit))
            pending = b""
        else:
            pending += b"\x00\x00\x00\x01" + unit
    return config, packets


# Streams -------------------------------------------------------------------------

def media_header(pts, size, config=False, key_frame=False):
    flags = (1 << 62 if config else 0) | (1 << 61 if key_frame else 0)
    return struct.pack(">QI", flags | pts, size)


def session_header(width, height):
    return struct.pack(">III", 0x80000000, width, height)


class Server:
    def __init__(self, serial, state_folder, phone_folder, options, values):
        self.serial = serial
        self.clipboard = PhoneClipboard(phone_folder, options["scid"])
        self.state_folder = state_folder
        self.options = options
        self.values = values
        self.recorder = Recorder(phone_folder, options["scid"])
        self.done = threading.Event()
        self.sockets = []
        self.send_lock = threading.Lock()

    def finish(self, reason):
        if self.done.is_set():
            return
        try:
            self.recorder.write("exit", reason + "\n")
        except OSError:
            pass  # the phone's folder went with the test that made it; the server still ends
        self.done.set()

    def connect(self):
        port = reverse_port(self.state_folder, self.serial, self.options["scid"])
        if port is None:
            raise ConnectionRefusedError("no reverse tunnel")
        connection = socket.create_connection(("127.0.0.1", port))
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.sockets.append(connection)
        return connection

    def device_name_field(self):
        name = self.values["device_name"].encode("utf-8")[:63]
        while name and len(name.decode("utf-8", "ignore").encode("utf-8")) != len(name):
            name = name[:-1]
        return name.ljust(64, b"\x00")

    def run(self):
        wants_audio = self.options["audio"] and self.values["audio"] != "never"
        video = self.connect() if self.options["video"] else None
        audio = self.connect() if wants_audio else None
        control = self.connect() if self.options["control"] else None
        for _ in range(int(self.values["extra_connections"])):
            self.connect()
        first = video or audio or control
        if first is not None and self.options["send_device_meta"] and not self.values["withhold_device_name"]:
            first.sendall(self.device_name_field())
        if video is not None:
            threading.Thread(target=self.guard(self.stream_video, "video ended"), args=(video,), daemon=True).start()
        if audio is not None:
            threading.Thread(target=self.guard(self.stream_audio, "audio ended"), args=(audio,), daemon=True).start()
        control_reader = None
        if control is not None:
            control_reader = threading.Thread(target=self.guard(self.read_control, "control ended"),
                                              args=(control,), daemon=True)
            control_reader.start()
            self.send_device_messages(control)
            if self.options["clipboard_autosync"]:
                threading.Thread(target=self.guard(self.report_copies, "clipboard reports ended"),
                                 args=(control,), daemon=True).start()
        self.done.wait()
        # As the real server, read what the client wrote before it closed the control socket,
        # even when a media socket ended first.
        media = [connection for connection in self.sockets if connection is not control]
        self.close_all(media)
        if control_reader is not None:
            control_reader.join(CONTROL_DRAIN_SECONDS)
            self.close_all([control])

    @staticmethod
    def close_all(connections):
        for connection in connections:
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            connection.close()

    def guard(self, function, reason):
        def run(*args):
            try:
                function(*args)
            except OSError as error:
                self.finish("{}: {}".format(reason, error))
        return run

    def stream_video(self, connection):
        codec = self.values["video_codec_id"]
        if codec is None:
            codec = VIDEO_CODECS[self.options["video_codec"]]
        connection.sendall(struct.pack(">I", codec))
        width, height, fps = int(self.values["width"]), int(self.values["height"]), int(self.values["fps"])
        config, packets = make_clip(self.state_folder, width, height, fps, int(self.values["frames"]))
        connection.sendall(session_header(width, height))
        connection.sendall(media_header(0, len(config), config=True) + config)
        if self.values["oversized_packet"]:
            connection.sendall(media_header(0, 0x4000000) + session_header(1, 1))
        start = time.monotonic()
        sent = 0
        while not self.done.is_set():
            for key_frame, packet in packets:
                pts = sent * 1000000 // fps
                delay = start + pts / 1e6 - time.monotonic()
                if delay > 0 and self.done.wait(delay):
                    return
                sent_at = time.monotonic_ns()
                # Logged before sending: whoever has the packet can count on its line.
                if self.values["video_send_log"]:
                    self.recorder.write("video-sent.txt", "{}\n".format(sent_at), "a")
                connection.sendall(media_header(pts, len(packet), key_frame=key_frame) + packet)
                sent += 1
            if not self.values["loop"]:
                break
        if self.values["close_after_frames"]:
            self.finish("clip sent")
            return
        # Nothing more to send: wait until the client closes the socket.
        while connection.recv(4096):
            pass
        self.finish("video socket closed")

    def stream_audio(self, connection):
        mode = self.values["audio"]
        if mode in ("unavailable", "error"):
            connection.sendall(struct.pack(">I", 0 if mode == "unavailable" else 1))
            return
        codec = self.values["audio_codec_id"]
        if codec is None:
            codec = AUDIO_CODECS[self.options["audio_codec"]]
        connection.sendall(struct.pack(">I", codec))
        if self.values["audio_oversized_packet"]:
            connection.sendall(media_header(0, 0x1000000))
        frames_per_packet = 1024
        start = time.monotonic()
        index = 0
        while not self.done.is_set():
            pts = index * frames_per_packet * 1000000 // 48000
            delay = start + pts / 1e6 - time.monotonic()
            if delay > 0 and self.done.wait(delay):
                return
            samples = bytearray()
            for frame in range(frames_per_packet):
                t = (index * frames_per_packet + frame) / 48000.0
                value = int(8000 * math.sin(2 * math.pi * 440 * t))
                samples += struct.pack("<hh", value, value)
            connection.sendall(media_header(pts, len(samples)) + bytes(samples))
            index += 1

    def send_device_message(self, connection, message):
        with self.send_lock:
            connection.sendall(message)

    def send_device_messages(self, connection):
        for text in self.values["device_messages"]:
            self.send_device_message(connection, bytes.fromhex(text))

    def report_copies(self, connection):
        for text in self.clipboard.copies_made_since_start(self.done):
            self.send_device_message(connection, b"\x00" + struct.pack(">I", len(text)) + text)

    def read_control(self, connection):
        reader = connection.makefile("rb")

        def read(n):
            data = reader.read(n)
            if len(data) < n:
                raise EOFError
            return data

        try:
            while True:
                message = self.read_control_message(read)
                if message is None:
                    return
                self.recorder.control_message(message)
                self.react(connection, message)
        except EOFError:
            self.finish("control socket closed")

    def read_control_message(self, read):
        kind = read(1)
        fixed = {0: 13, 2: 31, 3: 20, 4: 1, 5: 0, 6: 0, 7: 0, 8: 1, 10: 1, 11: 0, 14: 2, 15: 0, 17: 0,
                 18: 1, 19: 0, 20: 0, 21: 4}
        code = kind[0]
        if code in fixed:
            return kind + read(fixed[code])
        if code == 1:
            head = read(4)
            return kind + head + read(struct.unpack(">I", head)[0])
        if code == 9:
            head = read(13)
            length = struct.unpack(">i", head[9:13])[0]
            if length < 0:
                self.finish("set clipboard length is negative")
                return None
            return kind + head + read(length)
        if code == 12:
            head = read(7)
            name = read(head[6])
            size = read(2)
            return kind + head + name + size + read(struct.unpack(">H", size)[0])
        if code == 13:
            head = read(4)
            return kind + head + read(struct.unpack(">H", head[2:4])[0])
        if code == 16:
            size = read(1)
            return kind + size + read(size[0])
        self.finish("unknown control message type {}".format(code))
        return None

    def react(self, connection, message):
        if message[0] != 9:
            return
        sequence = struct.unpack(">Q", message[1:9])[0]
        self.clipboard.copy(message[14:])
        if self.values["echo_clipboard"]:
            text = message[14:]
            self.send_device_message(connection, b"\x00" + struct.pack(">I", len(text)) + text)
        if sequence != 0:
            self.send_device_message(connection, b"\x01" + struct.pack(">Q", sequence))


class PhoneClipboard:
    """The phone's copies, one JSON line each, shared by the server sessions of one phone."""
    POLL_SECONDS = 0.02

    def __init__(self, phone_folder, scid):
        self.path = os.path.join(phone_folder, "clipboard-copies.jsonl")
        self.scid = scid
        self.start = os.path.getsize(self.path) if os.path.exists(self.path) else 0

    def copy(self, text):
        line = json.dumps({"text": text.decode("utf-8", "replace"), "from": self.scid}) + "\n"
        with open(self.path, "a", encoding="utf-8") as handle:
            fcntl.flock(handle, fcntl.LOCK_EX)
            handle.write(line)

    def copies_made_since_start(self, done):
        """Yields, as UTF-8, each copy made after the session started but its own, until done."""
        offset = self.start
        while not done.wait(self.POLL_SECONDS):
            if not os.path.exists(self.path):
                continue
            with open(self.path, "rb") as handle:
                handle.seek(offset)
                data = handle.read()
            complete = data[:data.rfind(b"\n") + 1]
            offset += len(complete)
            for line in complete.splitlines():
                copy = json.loads(line)
                if copy.get("from") != self.scid:
                    yield copy["text"].encode("utf-8")


def wait_while_parent_lives(limit):
    """A server that never connects still ends with the "adb shell" that started it."""
    parent = os.getppid()
    deadline = time.monotonic() + limit
    while os.getppid() == parent and time.monotonic() < deadline:
        time.sleep(0.2)


def main():
    if len(sys.argv) != 4:
        sys.stderr.write("usage: scrcpy_server.py SERIAL STATE_FOLDER COMMAND\n")
        return 2
    serial, state_folder, command = sys.argv[1:]
    phone_folder = os.environ.get("PHONESIM_PHONE", os.path.join(state_folder, "phones", serial))
    phone_root = os.environ.get("PHONESIM_PHONE_ROOT", os.path.join(phone_folder, "root"))
    try:
        classpath, options, unknown = parse_command(command)
    except OptionError as error:
        sys.stderr.write("[server] ERROR: {}\n".format(error))
        return 1
    jar = os.path.join(phone_root, (classpath or "").lstrip("/"))
    if not classpath or not os.path.isfile(jar):
        sys.stderr.write("Error: Could not find or load main class {}\n".format(MAIN_CLASS))
        return 1
    if options["cleanup"]:
        # The real server's clean-up process deletes its own jar as soon as it starts.
        os.remove(jar)
    values = settings(phone_folder)
    server = Server(serial, state_folder, phone_folder, options, values)
    server.recorder.write("options.json", json.dumps({"options": options, "unknown": unknown}, indent=1))
    for key in unknown:
        sys.stderr.write("[server] WARN: Unknown server option: {}\n".format(key))
    if not values["connect"]:
        wait_while_parent_lives(3600)
        return 1
    # Ending through SIGTERM (the client ends "adb shell") still removes the display.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    displays = VirtualDisplays(phone_folder)
    display_id = None
    if "new_display" in options and options["video_source"] == "display":
        display_id = displays.add(options["new_display"])
    try:
        time.sleep(float(values["connect_delay"]))
        server.run()
    except OSError as error:
        sys.stderr.write("[server] ERROR: Could not connect to the client: {}\n".format(error))
        server.finish("connect failed")
        return 1
    finally:
        if display_id is not None:
            displays.remove(display_id)
    return 0


if __name__ == "__main__":
    sys.exit(main())
