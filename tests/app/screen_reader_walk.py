"""Reads the running application's main window over AT-SPI, the way a screen reader does.

Every sidebar row is found by its name and pressed through its accessibility action; the detail
pane must then be named after the section and expose the texts of its screen. Screens add their
rows to SCREENS, menus to MENUS. Last, the quit command is pressed in its menu: the application
must then end. Exits non-zero with the reasons when something is not exposed.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The action names are read through the Accessible's own methods, which newer AT-SPI deprecates.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# (sidebar row, texts the detail pane exposes once that row is pressed)
SCREENS = [
    ("기기", ["내 휴대폰", "기기에 연결할 수 없어요"]),
    ("전화·연락처", ["전화·연락처", "아직 연결된 기기가 없어요"]),
    ("메시지", ["메시지", "아직 연결된 기기가 없어요"]),
    ("알림", ["알림", "아직 연결된 기기가 없어요"]),
    ("화면 미러링", ["화면 미러링", "아직 연결된 기기가 없어요"]),
    ("앱", ["앱", "아직 연결된 기기가 없어요"]),
    ("웹캠 · 마이크", ["웹캠 · 마이크", "연결된 기기가 없어요"]),
    ("갤러리", ["갤러리", "아직 연결된 기기가 없어요"]),
    ("미디어", ["미디어", "아직 연결된 기기가 없어요"]),
    ("파일", ["파일", "아직 연결된 기기가 없어요", "파일을 보려면 휴대폰을 먼저 연결해 주세요."]),
    ("튜토리얼", ["튜토리얼", "막히는 부분이 있나요? 단계별 애니메이션을 따라 하면 돼요. 언제든 여기서 다시 볼 수 있어요."]),
    ("설정", ["설정", "일반", "알림", "클립보드", "소리", "사진", "언어", "업데이트", "지원", "백그라운드 연결", "항상 켜짐",
             "저장 폴더", "현재 버전"]),
]
# (menu of the window's menu bar, its entries)
MENUS = [
    ("Quorvanta", ["기기 새로고침", "설정…", "업데이트 확인…", "Quorvanta 종료"]),
    ("편집", ["폰으로 클립보드 보내기"]),
]
# Menu entries that cannot be used here (no update feed is configured, no phone is connected):
# heard as disabled.
DISABLED_ENTRIES = {"업데이트 확인…", "폰으로 클립보드 보내기"}
# Texts of the window itself, outside any screen.
WINDOW_TEXTS = [("heading", "Quorvanta"), ("heading", "소통"), ("heading", "화면"), ("heading", "콘텐츠")]
INTERACTIVE_ROLES = {"push button", "toggle button", "check box", "radio button", "menu item", "list item",
                     "combo box", "link", "page tab", "slider", "spin button"}
TEXT_ROLES = {"heading", "label", "static", "paragraph", "alert"}

failures = []


# The tree changes while it is read (a replaced screen goes away): an object that vanished
# between listing and reading raises, and is passed over; the callers look again until it settles.
def walk(node):
    yield node
    try:
        children = [node.get_child_at_index(index) for index in range(node.get_child_count())]
    except GLib.Error:
        return
    for child in children:
        if child is not None:
            yield from walk(child)


def role_and_name(node):
    try:
        return node.get_role_name(), node.get_name()
    except GLib.Error:
        return None, None


def wait_for(what, find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.1)
    failures.append(f"not found within {seconds} s: {what}")
    return None


def main_window():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is None or app.get_name() != "Quorvanta":
            continue
        for child_index in range(app.get_child_count()):
            frame = app.get_child_at_index(child_index)
            if frame.get_role_name() == "frame" and frame.get_name() == "Quorvanta":
                return frame
    return None


def find(root, role, name):
    return next((node for node in walk(root) if role_and_name(node) == (role, name)), None)


def press_action_index(node):
    return next((i for i in range(node.get_n_actions()) if node.get_action_name(i).lower() == "press"), None)


def has_press_action(node):
    return press_action_index(node) is not None


def press(node):
    index = press_action_index(node)
    return index is not None and node.do_action(index)


def unnamed_or_hidden_items(window):
    problems = []
    window_size = window.get_size()
    for node in walk(window):
        try:
            problems.extend(problems_of(node, window_size))
        except GLib.Error:
            continue
    return problems


# Rows of a long screen that lie past the window's edge until scrolled to are not hidden items.
def outside_window(node, window_size):
    extents = node.get_extents(Atspi.CoordType.WINDOW)
    return (extents.width > 0 and extents.height > 0
            and (extents.y >= window_size.y or extents.x >= window_size.x
                 or extents.y + extents.height <= 0 or extents.x + extents.width <= 0))


def problems_of(node, window_size):
    problems = []
    role, name = node.get_role_name(), node.get_name()
    if not node.get_state_set().contains(Atspi.StateType.VISIBLE) and not outside_window(node, window_size):
        problems.append(f"hidden item exposed: {role} '{name}'")
    if role in INTERACTIVE_ROLES:
        if not name:
            problems.append(f"{role} without a name")
        if not has_press_action(node):
            problems.append(f"{role} '{name}' has no press action")
    if role in TEXT_ROLES and not name:
        problems.append(f"{role} without its text")
    return problems


# A screen that was just replaced is hidden, then removed, once its transition ends.
def check_every_item_is_named_and_shown(window, seconds=5):
    if wait_for("a tree without unnamed or hidden items", lambda: not unnamed_or_hidden_items(window), seconds):
        return
    failures.extend(unnamed_or_hidden_items(window))


def texts_in(pane):
    return {name for role, name in map(role_and_name, walk(pane)) if role in TEXT_ROLES}


def check_screen(window, row_name, expected_texts):
    row = find(window, "push button", row_name)
    if row is None:
        failures.append(f"sidebar row '{row_name}' not found")
        return
    if not press(row):
        failures.append(f"sidebar row '{row_name}' did not take the press action")
        return
    pane = wait_for(f"detail pane '{row_name}'", lambda: find(window, "panel", row_name))
    if pane is None:
        return
    missing = lambda: [text for text in expected_texts if text not in texts_in(pane)]
    if wait_for(f"texts of '{row_name}'", lambda: not missing()) is None:
        failures.append(f"'{row_name}' pane lacks {missing()}; it has {sorted(texts_in(pane))}")
    if not row.get_state_set().contains(Atspi.StateType.SELECTED):
        failures.append(f"sidebar row '{row_name}' is not marked selected after the press")
    check_every_item_is_named_and_shown(window)


def open_menu(window, title):
    menu = find(window, "menu bar", title)
    if menu is None or not press(menu):
        failures.append(f"menu '{title}' not found or not pressable")
        return None
    return menu


def check_menu(window, title, entries):
    menu = open_menu(window, title)
    if menu is None:
        return
    for entry in entries:
        item = wait_for(f"menu entry '{entry}'", lambda: find(window, "menu item", entry))
        if item is None:
            continue
        if not has_press_action(item):
            failures.append(f"menu entry '{entry}' has no press action")
        check_heard_as_usable(item, entry, entry not in DISABLED_ENTRIES)
    press(menu)


def check_heard_as_usable(node, name, usable):
    states = node.get_state_set()
    for state in (Atspi.StateType.ENABLED, Atspi.StateType.SENSITIVE):
        if states.contains(state) != usable:
            failures.append(f"'{name}' is {'not ' if usable else ''}{state.value_nick}")


def quit_through_the_menu(window):
    if open_menu(window, "Quorvanta") is None:
        return
    item = wait_for("menu entry 'Quorvanta 종료'", lambda: find(window, "menu item", "Quorvanta 종료"))
    if item is not None and not press(item):
        failures.append("the quit entry did not take the press action")


def main():
    # A sidebar row's press makes its section on first use, and the reply comes after it: under the
    # sanitizers on a loaded machine that outlasts libatspi's default of 0.8 s for a reply.
    Atspi.set_timeout(30000, 30000)
    window = wait_for("the main window 'Quorvanta'", main_window, seconds=20)
    if window is not None:
        for role, name in WINDOW_TEXTS:
            if find(window, role, name) is None:
                failures.append(f"window text not exposed: {role} '{name}'")
        check_every_item_is_named_and_shown(window)
        for row_name, expected_texts in SCREENS:
            check_screen(window, row_name, expected_texts)
        for title, entries in MENUS:
            check_menu(window, title, entries)
        quit_through_the_menu(window)
    for failure in dict.fromkeys(failures):
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
