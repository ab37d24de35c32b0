#!/usr/bin/python3
"""Writes the seeds of the BridgeFrame fuzzer: the frames the simulated companion app sends,
its replies to each request built from a sample phone state, and its push events, one per file.

Usage: make_bridge_seeds.py   (run from anywhere; rewrites fuzz/seeds/BridgeFrame/)"""

import json
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "phonesim"))
import companion  # noqa: E402

PIXEL = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="

STATE = {
    "notifications": [{"key": "0|com.kakao.talk|1", "package": "com.kakao.talk", "app": "카카오톡", "title": "엄마",
                       "text": "저녁 먹었어?", "postTime": 1767225600000, "clearable": True, "canReply": True,
                       "canActivate": True, "icon": PIXEL}],
    "threads": [{"threadId": "7", "address": "01012345678", "name": "엄마", "snippet": "[Web발신] 택배",
                 "date": 1767225600000, "unread": 2}],
    "messages": {"7": [{"id": "1", "body": "안녕", "date": 1767225600000, "outgoing": False},
                       {"id": "2", "body": "사진", "date": 1767225660000, "outgoing": True,
                        "attachments": [{"partId": "p1", "contentType": "image/png"}]}]},
    "parts": {"p1": PIXEL},
    "calls": [{"number": "01012345678", "name": "엄마", "type": 1, "date": 1767225600000, "duration": 65,
               "photo": PIXEL}],
    "contacts": [{"id": "c1", "name": "엄마", "number": "01012345678", "photo": PIXEL,
                  "phones": [{"label": "mobile", "value": "01012345678"}], "emails": [{"label": "home", "value": "a@b.c"}],
                  "org": "회사", "note": "메모"}],
    "apps": [{"package": "com.kakao.talk", "label": "카카오톡", "icon": PIXEL}],
    "media": {"hasSession": True, "title": "노래", "artist": "가수", "album": "앨범", "playing": True,
              "position": 12000, "duration": 180000, "artwork": PIXEL},
    "battery": 76, "charging": True,
}

REQUESTS = [
    ("ping", {}), ("permissions.status", {}), ("notif.list", {}), ("notif.dnd.get", {}),
    ("notif.dnd.set", {"filter": "priority"}), ("sms.conversations", {}), ("sms.messages", {"threadId": "7"}),
    ("sms.send", {"address": "01012345678", "body": "네"}), ("mms.part", {"partId": "p1"}), ("call.recent", {}),
    ("device.status", {}), ("media.status", {}), ("contacts.search", {"query": "엄"}), ("contacts.all", {}),
    ("contacts.detail", {"id": "c1"}), ("apps.list", {}), ("unknown.request", {}),
]

PUSHES = [
    ("notif.posted", STATE["notifications"][0]),
    ("notif.removed", {"key": "0|com.kakao.talk|1"}),
    ("sms.received", {"address": "01012345678", "name": "은행", "body": "[Web발신] 인증번호 123456", "date": 1767225600000}),
    ("call.state", {"state": "ringing", "number": "01012345678", "name": "엄마", "incoming": True}),
    ("call.audioState", {"route": "speaker", "muted": False, "available": ["earpiece", "speaker"]}),
    ("media.update", STATE["media"]),
    ("notif.dnd.changed", {"access": True, "filter": "all"}),
    ("apps.icons", {"icons": [{"package": "com.kakao.talk", "icon": PIXEL}]}),
    ("clipboard.image", {"image": PIXEL}),
]


def main():
    target = os.path.join(HERE, "seeds", "BridgeFrame")
    shutil.rmtree(target, ignore_errors=True)
    os.makedirs(target)
    with tempfile.TemporaryDirectory() as state_dir:
        phone = companion.Phone(state_dir, "seeds")
        phone.save_state(STATE)
        frames = [{"type": kind, "id": "1B2C3D4E-0000-4000-8000-00000000000{}".format(n % 10),
                   "payload": companion.answer(phone, kind, payload)} for n, (kind, payload) in enumerate(REQUESTS)]
        frames += [{"type": kind, "payload": payload} for kind, payload in PUSHES]
    for frame in frames:
        with open(os.path.join(target, frame["type"]), "w", encoding="utf-8") as handle:
            handle.write(json.dumps(frame, ensure_ascii=False))


if __name__ == "__main__":
    main()
