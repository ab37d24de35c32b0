#!/usr/bin/python3
"""A stand-in for the companion Android app's bridge server on one simulated phone.

Usage: companion.py STATE_DIR PHONE

Serves the WebSocket at /bridge?token=<code> on a free loopback port, answers requests from
the JSON phone state in phones/<PHONE>/companion/state.json, and takes one-line JSON orders
on a second (control) port: push an event, close the socket, send odd frames. Both ports go to
phones/<PHONE>/companion/ports.json; the simulated `adb forward tcp:0 tcp:38099` answers with
the bridge port. See README.md."""

import asyncio
import http
import json
import os
import re
import sys
import time
import urllib.parse

import websockets

PACKAGE = "dev.bremmarod.quorvanta"
PREFERENCES = "data/data/{0}/shared_prefs/quorvanta.xml".format(PACKAGE)


class Phone:
    def __init__(self, state_dir, phone):
        self.folder = os.path.join(state_dir, "phones", phone)
        self.own = os.path.join(self.folder, "companion")
        os.makedirs(self.own, exist_ok=True)
        self.sockets = set()
        self.outbox = asyncio.Queue()

    def state(self):
        try:
            with open(os.path.join(self.own, "state.json"), encoding="utf-8") as handle:
                return json.load(handle)
        except FileNotFoundError:
            return {}

    def save_state(self, state):
        temporary = os.path.join(self.own, "state.json.tmp")
        with open(temporary, "w", encoding="utf-8") as handle:
            json.dump(state, handle)
        os.replace(temporary, os.path.join(self.own, "state.json"))

    def code(self):
        """The code the app shows: the pairing_token entry of its preferences file."""
        try:
            with open(os.path.join(self.folder, "root", PREFERENCES), encoding="utf-8") as handle:
                found = re.search(r'name="pairing_token">(.*?)</string>', handle.read(), re.S)
        except FileNotFoundError:
            return None
        if not found:
            return None
        return "".join(c for c in found.group(1).strip().upper() if c.isalnum())

    def log(self, name, entry):
        entry["time"] = time.time()
        try:
            with open(os.path.join(self.own, name), "a", encoding="utf-8") as handle:
                handle.write(json.dumps(entry, ensure_ascii=False) + "\n")
        except OSError:
            pass  # the test already removed the phone


def ok(value=True):
    return {"ok": value}


def record_sent(phone, state, payload):
    """A sent SMS shows in the thread of its address, as the phone's own outgoing copy."""
    addresses = payload.get("addresses") or [payload.get("address")]
    threads = {t.get("address"): str(t.get("threadId")) for t in state.get("threads", [])}
    messages = state.setdefault("messages", {})
    for address in addresses:
        thread = threads.get(address)
        if thread is None:
            continue
        entries = messages.setdefault(thread, [])
        entries.append({"id": "sent-{}".format(len(entries) + 1), "body": payload.get("body", ""),
                        "date": time.time() * 1000, "outgoing": True})
    phone.save_state(state)


def answer(phone, kind, payload):
    """The reply payload for one request, from the phone state; None for no reply."""
    state = phone.state()
    scripted = state.get("replies", {})
    if kind in scripted:
        return scripted[kind]
    if kind == "ping":
        return {"pong": True}
    if kind == "permissions.status":
        granted = state.get("permissions", {})
        names = ("sms", "contacts", "callLog", "phone", "notifications", "dndAccess", "defaultSms")
        return {name: granted.get(name, True) for name in names}
    if kind == "notif.list":
        return {"notifications": state.get("notifications", [])}
    if kind in ("notif.reply", "notif.dismiss"):
        if kind == "notif.dismiss":
            state["notifications"] = [n for n in state.get("notifications", []) if n.get("key") != payload.get("key")]
            phone.save_state(state)
        return ok()
    if kind == "notif.dismissAll":
        state["notifications"] = []
        phone.save_state(state)
        return ok()
    if kind == "notif.dnd.get":
        return state.get("dnd", {"access": True, "filter": "all"})
    if kind == "notif.dnd.set":
        dnd = dict(state.get("dnd", {"access": True}), filter=payload.get("filter", "all"))
        state["dnd"] = dnd
        phone.save_state(state)
        return dnd
    if kind == "sms.conversations":
        return {"conversations": state.get("threads", [])}
    if kind == "sms.messages":
        return {"messages": state.get("messages", {}).get(str(payload.get("threadId")), [])}
    if kind in ("sms.send", "sms.sendGroup"):
        sent = state.get("sms_send_ok", True)
        if sent:
            record_sent(phone, state, payload)
        return ok(sent)
    if kind == "mms.send":
        if state.get("default_sms", True):
            return ok()
        return {"ok": False, "reason": "role"}
    if kind == "mms.part":
        return {"image": state.get("parts", {}).get(str(payload.get("partId")), "")}
    if kind == "call.recent":
        return {"calls": state.get("calls", [])}
    if kind in ("call.dial", "call.dtmf", "call.audioRoute", "call.mute", "call.answer", "call.reject",
                "call.hangup", "device.ring", "device.ring.stop", "media.command", "clipboard.set"):
        return ok()
    if kind == "device.status":
        status = {}
        for key in ("battery", "charging"):
            if key in state:
                status[key] = state[key]
        return status
    if kind == "device.hotspot":
        return ok(state.get("hotspot_ok", True))
    if kind == "media.status":
        return state.get("media", {"hasSession": False})
    if kind == "contacts.search":
        query = str(payload.get("query", "")).lower()
        found = [c for c in state.get("contacts", [])
                 if query in str(c.get("name", "")).lower() or query in str(c.get("number", ""))]
        return {"contacts": [{"name": c.get("name", ""), "number": c.get("number", "")} for c in found]}
    if kind == "contacts.all":
        return {"contacts": state.get("contacts", [])}
    if kind == "contacts.detail":
        for contact in state.get("contacts", []):
            if contact.get("id") == payload.get("id"):
                return dict({"phones": [], "emails": [], "org": "", "note": ""}, **contact)
        return {}
    if kind in ("contacts.add", "contacts.update", "contacts.delete"):
        contacts = [c for c in state.get("contacts", []) if c.get("id") != payload.get("id")]
        if kind != "contacts.delete":
            contact = dict(payload)
            contact.setdefault("id", "c{}".format(len(contacts) + 1))
            contacts.append(contact)
        state["contacts"] = contacts
        phone.save_state(state)
        return ok()
    if kind == "apps.list":
        return {"apps": state.get("apps", [])}
    return {"ok": False, "reason": "unknown"}


async def reply(phone, websocket, frame):
    kind = frame.get("type")
    faults = phone.state().get("faults", {})
    if kind in faults.get("silent", []):
        return
    payload = frame.get("payload") if isinstance(frame.get("payload"), dict) else {}
    delay = faults.get("slow", {}).get(kind)
    for rule in faults.get("slow_when", []):
        if rule.get("type") == kind and all(payload.get(k) == v for k, v in rule.get("payload", {}).items()):
            delay = rule.get("seconds", 0)
    if delay:
        await asyncio.sleep(delay)
    if kind in faults.get("badjson", []):
        await websocket.send('{"type": "' + kind + '", "id": "' + str(frame.get("id")) + '", ')
        return
    body = answer(phone, kind, payload)
    try:
        await websocket.send(json.dumps({"type": kind, "id": frame.get("id"), "payload": body}, ensure_ascii=False))
    except websockets.ConnectionClosed:
        pass


async def serve_socket(phone, websocket, path=None):
    phone.sockets.add(websocket)
    phone.log("connections.jsonl", {"event": "open"})
    close_code = phone.state().get("faults", {}).get("close_on_open")
    if close_code:
        await websocket.close(close_code)
    try:
        async for message in websocket:
            if not isinstance(message, str):
                continue
            try:
                frame = json.loads(message)
            except ValueError:
                continue
            phone.log("frames.jsonl", {"frame": frame})
            if isinstance(frame, dict):
                asyncio.ensure_future(reply(phone, websocket, frame))
    except websockets.ConnectionClosed:
        pass
    finally:
        phone.sockets.discard(websocket)
        phone.log("connections.jsonl", {"event": "closed", "code": websocket.close_code})


def token_check(phone):
    def check(path, headers):
        parts = urllib.parse.urlsplit(path)
        given = urllib.parse.parse_qs(parts.query).get("token", [""])[0]
        expected = phone.code()
        if parts.path != "/bridge" or expected is None or given != expected:
            phone.log("connections.jsonl", {"event": "rejected", "path": parts.path})
            return http.HTTPStatus.FORBIDDEN, [], b"wrong code\n"
        return None
    return check


async def obey(phone, order):
    """One order of the control port, run after the orders before it. The test gets its answer
    at once: it may be blocked in the same thread as the client it is testing."""
    if order.get("do") == "connections":
        return len(phone.sockets)
    phone.outbox.put_nowait(order)
    return "ok"


async def deliver(phone):
    while True:
        order = await phone.outbox.get()
        try:
            await carry_out(phone, order)
        except websockets.ConnectionClosed:
            pass


async def carry_out(phone, order):
    action = order.get("do")
    targets = list(phone.sockets)
    if action == "push":
        text = json.dumps({"type": order["type"], "payload": order.get("payload", {})}, ensure_ascii=False)
        for websocket in targets:
            await websocket.send(text)
    elif action == "raw":
        for websocket in targets:
            await websocket.send(order["text"])
    elif action == "binary":
        for websocket in targets:
            await websocket.send(bytes(order.get("size", 16)))
    elif action == "oversize":
        text = '{"type":"big","payload":{"blob":"' + "x" * order["size"] + '"}}'
        for websocket in targets:
            await websocket.send(text)
    elif action == "close":
        for websocket in targets:
            asyncio.ensure_future(websocket.close(code=order.get("code", 1000), reason=order.get("reason", "")))
    elif action == "drop":
        for websocket in targets:
            websocket.transport.abort()


async def control(phone, reader, writer):
    while True:
        line = await reader.readline()
        if not line:
            break
        try:
            result = await obey(phone, json.loads(line))
        except Exception as failure:  # the test sees what went wrong
            result = "error: {}".format(failure)
        writer.write((json.dumps(result) + "\n").encode())
        await writer.drain()
    writer.close()


async def main(state_dir, phone_name):
    phone = Phone(state_dir, phone_name)
    server = await websockets.serve(lambda ws, path=None: serve_socket(phone, ws, path), "127.0.0.1", 0,
                                    process_request=token_check(phone), max_size=None, compression=None)
    controller = await asyncio.start_server(lambda r, w: control(phone, r, w), "127.0.0.1", 0, limit=64 << 20)
    ports = {"bridge": server.sockets[0].getsockname()[1], "control": controller.sockets[0].getsockname()[1]}
    temporary = os.path.join(phone.own, "ports.json.tmp")
    with open(temporary, "w", encoding="utf-8") as handle:
        json.dump(ports, handle)
    os.replace(temporary, os.path.join(phone.own, "ports.json"))
    asyncio.ensure_future(deliver(phone))
    await parent_gone()


async def parent_gone():
    """Ends with the test that started it: its stdin closes when that process goes."""
    loop = asyncio.get_running_loop()
    reader = asyncio.StreamReader()
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
    while await reader.read(4096):
        pass


if __name__ == "__main__":
    try:
        asyncio.run(main(sys.argv[1], sys.argv[2]))
    except KeyboardInterrupt:
        pass
