/*
 * Tests the path from a controller reading to the HID state the bridge hands out. The mapping is
 * checked first as a plain function, then connecting, stopping and delivery with a scripted
 * source, and last the whole path with a virtual joystick inside SDL. States are delivered in a
 * later turn of the event loop, so the tests must let it run before they look at what was
 * recorded.
 */
#include "ScriptedControllers.h"
#include "engine/GamepadBridge.h"
#include "engine/SdlGameControllerSource.h"

#include <QTest>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

struct Recorded {
    QList<HIDGamepad::State> states;
    int connects = 0;
    int disconnects = 0;
};

// The callbacks keep a reference to recorded, so it has to exist for as long as the bridge may
// call them.
void record(GamepadBridge &bridge, Recorded &recorded)
{
    bridge.onState = [&recorded](const HIDGamepad::State &state) { recorded.states.append(state); };
    bridge.onConnect = [&recorded] { ++recorded.connects; };
    bridge.onDisconnect = [&recorded] { ++recorded.disconnects; };
}

struct MappingCase {
    const char *name;
    GameControllerReading reading;
    quint16 buttons;
    quint8 lx, ly, rx, ry, lt, rt;
};

// Starts from a reading at rest, so each table row names only what differs from it.
GameControllerReading with(auto change)
{
    GameControllerReading reading;
    change(reading);
    return reading;
}

TEST(GamepadBridgeMapping, ReadingsBecomeReportValues)
{
    // Sticks map -1 to 0, rest to 0x7F and 1 to 255. Triggers scale by 255 and drop the fraction:
    // 0.5 gives 127 and 0.51 gives 130. A trigger also sets a button bit, but only past half, so
    // 0.5 leaves the buttons at 0 while 0.51 and 1.0 together give 0x00C0.
    const MappingCase cases[] = {
        {"at rest", {}, 0x0000, 0x7F, 0x7F, 0x7F, 0x7F, 0, 0},
        {"left stick up", with([](auto &r) { r.leftY = -1.0f; }), 0, 0x7F, 0, 0x7F, 0x7F, 0, 0},
        {"left stick down right", with([](auto &r) { r.leftX = 1.0f, r.leftY = 1.0f; }), 0, 255, 255, 0x7F, 0x7F, 0, 0},
        {"right stick up left", with([](auto &r) { r.rightX = -1.0f, r.rightY = -1.0f; }), 0, 0x7F, 0x7F, 0, 0, 0, 0},
        {"triggers at half", with([](auto &r) { r.leftTrigger = r.rightTrigger = 0.5f; }), 0, 0x7F, 0x7F, 0x7F, 0x7F, 127, 127},
        {"triggers past half", with([](auto &r) { r.leftTrigger = 0.51f, r.rightTrigger = 1.0f; }), 0x00C0, 0x7F, 0x7F, 0x7F, 0x7F, 130, 255},
        {"A with d-pad right", with([](auto &r) { r.a = r.dpadRight = true; }), 0x8001, 0x7F, 0x7F, 0x7F, 0x7F, 0, 0},
        {"face and shoulder buttons", with([](auto &r) { r.b = r.x = r.y = r.leftShoulder = r.rightShoulder = true; }), 0x003E, 0x7F, 0x7F, 0x7F, 0x7F, 0, 0},
        {"menu, options and thumbsticks", with([](auto &r) { r.menu = r.options = r.leftThumbstick = r.rightThumbstick = true; }), 0x0F00, 0x7F, 0x7F, 0x7F, 0x7F, 0, 0},
        {"d-pad up down left", with([](auto &r) { r.dpadUp = r.dpadDown = r.dpadLeft = true; }), 0x7000, 0x7F, 0x7F, 0x7F, 0x7F, 0, 0},
    };
    for (const MappingCase &c : cases) {
        SCOPED_TRACE(c.name);
        const HIDGamepad::State state = GamepadBridge::stateFrom(c.reading);
        EXPECT_EQ(state.buttons, c.buttons);
        EXPECT_EQ(state.lx, c.lx);
        EXPECT_EQ(state.ly, c.ly);
        EXPECT_EQ(state.rx, c.rx);
        EXPECT_EQ(state.ry, c.ry);
        EXPECT_EQ(state.lt, c.lt);
        EXPECT_EQ(state.rt, c.rt);
    }
}

TEST(GamepadBridge, ConnectsEveryControllerOnEachConnectAndReportsEveryChange)
{
    ScriptedControllers source;
    source.readings.insert(1, {});
    GamepadBridge bridge(&source);
    Recorded recorded;
    record(bridge, recorded);

    bridge.start();
    // A second start must neither add a watcher nor announce the controller again.
    bridge.start();
    EXPECT_EQ(source.watchers, 1);
    EXPECT_EQ(recorded.connects, 1);

    source.connectController(2);
    // One from the start plus two now: a new controller makes the bridge announce controller 1
    // again along with controller 2.
    EXPECT_EQ(recorded.connects, 3);

    GameControllerReading pressed;
    pressed.a = true;
    source.change(2, pressed);
    // The same reading again still counts as a change: two states are expected below, so repeats
    // are not filtered out.
    source.change(2, pressed);
    EXPECT_TRUE(recorded.states.isEmpty()) << "states arrive in a later main-thread turn";
    QTest::qWait(10);
    ASSERT_EQ(recorded.states.size(), 2);
    EXPECT_EQ(recorded.states[0].buttons, 0x0001);

    source.disconnectController(1);
    // Reported although controller 2 is still connected.
    EXPECT_EQ(recorded.disconnects, 1);
}

TEST(GamepadBridge, IgnoresControllersWhileStopped)
{
    ScriptedControllers source;
    GamepadBridge bridge(&source);
    Recorded recorded;
    record(bridge, recorded);
    bridge.start();
    source.connectController(1);

    GameControllerReading pressed;
    pressed.b = true;
    source.change(1, pressed);
    // The change above is still waiting for its main-thread turn here, so stop has to discard it
    // as well as end the watching.
    bridge.stop();
    source.change(1, pressed);
    source.disconnectController(1);
    source.connectController(1);
    QTest::qWait(10);
    EXPECT_TRUE(recorded.states.isEmpty()) << "a change read before stop is not delivered after it";
    EXPECT_EQ(recorded.disconnects, 0);
    EXPECT_EQ(recorded.connects, 1);
    EXPECT_EQ(source.watchers, 0);

    bridge.start();
    // Controller 1 came back while the bridge was stopped; the restart finds it already present
    // and announces it, taking the count from 1 to 2.
    EXPECT_EQ(recorded.connects, 2);
    source.change(1, pressed);
    QTest::qWait(10);
    EXPECT_EQ(recorded.states.size(), 1);
}

// A virtual controller inside SDL stands in for a real one.
class VirtualSdlController
{
public:
    VirtualSdlController()
    {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        // Used as a count: the buttons numbered below MISC1, from A to d-pad right, exist on the
        // device.
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MISC1;
        desc.name = "Quorvanta test controller";
        m_deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        // A failed attach gives index -1, which SDL refuses to open, so the joystick stays null
        // and isAttached reports the failure.
        m_joystick = SDL_JoystickOpen(m_deviceIndex);
    }
    ~VirtualSdlController()
    {
        detach();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    bool isAttached() const { return m_joystick != nullptr; }
    void setButton(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0);
    }
    void setAxis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(m_joystick, axis, value); }
    // May be called twice: the test detaches early and the destructor calls it again, so the null
    // pointer marks the work as done.
    void detach()
    {
        if (!m_joystick)
            return;
        SDL_JoystickClose(m_joystick);
        SDL_JoystickDetachVirtual(m_deviceIndex);
        m_joystick = nullptr;
    }

private:
    int m_deviceIndex = -1;
    SDL_Joystick *m_joystick = nullptr;
};

TEST(GamepadBridgeWithSdl, ReadsAVirtualController)
{
    GamepadBridge bridge;
    Recorded recorded;
    record(bridge, recorded);
    // Started before the controller exists, so the controller must be noticed as it is plugged in.
    bridge.start();

    VirtualSdlController controller;
    ASSERT_TRUE(controller.isAttached()) << SDL_GetError();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.connects >= 1; }, 2000));

    controller.setButton(SDL_CONTROLLER_BUTTON_A, true);
    controller.setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    controller.setAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    controller.setAxis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    controller.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // Two buttons and three axes make five changes, each expected to bring its own state; the last
    // one carries them all together.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.states.size() >= 5; }, 2000));
    const HIDGamepad::State last = recorded.states.last();
    // 0x8000 is d-pad right, 0x0080 the right trigger past half and 0x0001 the A button.
    EXPECT_EQ(last.buttons, 0x8081);
    EXPECT_EQ(last.lx, 0x7F);
    EXPECT_EQ(last.ly, 0) << "SDL's up is already the report's up";
    EXPECT_EQ(last.ry, 255);
    EXPECT_EQ(last.rt, 255);

    controller.detach();
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded.disconnects == 1; }, 2000));
    bridge.stop();
}

} // namespace
