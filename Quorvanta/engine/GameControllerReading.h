#pragma once

// The elements of one game controller at one moment. Sticks run from -1 to 1 with the vertical
// axes pointing down (up is -1); triggers run from 0 to 1.
struct GameControllerReading {
    bool a = false;
    bool b = false;
    bool x = false;
    bool y = false;
    bool leftShoulder = false;
    bool rightShoulder = false;
    bool menu = false;
    // Buttons that not every controller has read as released when missing.
    bool options = false;
    bool leftThumbstick = false;
    bool rightThumbstick = false;
    bool dpadUp = false;
    bool dpadDown = false;
    bool dpadLeft = false;
    bool dpadRight = false;
    float leftTrigger = 0.0f;
    float rightTrigger = 0.0f;
    float leftX = 0.0f;
    float leftY = 0.0f;
    float rightX = 0.0f;
    float rightY = 0.0f;
};
