#include "windows/KeyPositions.h"

#include <QHash>

namespace KeyPositions {

namespace {

constexpr quint32 evdevOffset = 8;

// evdev key code -> Mac virtual key code of the same place.
const QHash<quint32, quint16> &positionTable()
{
    static const QHash<quint32, quint16> table{
        {30, 0},   {48, 11},  {46, 8},   {32, 2},   {18, 14},  {33, 3},   {34, 5},   {35, 4},   // A B C D E F G H
        {23, 34},  {36, 38},  {37, 40},  {38, 37},  {50, 46},  {49, 45},  {24, 31},  {25, 35},  // I J K L M N O P
        {16, 12},  {19, 15},  {31, 1},   {20, 17},  {22, 32},  {47, 9},   {17, 13},  {45, 7},   // Q R S T U V W X
        {21, 16},  {44, 6},                                                                     // Y Z
        {2, 18},   {3, 19},   {4, 20},   {5, 21},   {6, 23},   {7, 22},   {8, 26},   {9, 28},   // 1 ... 8
        {10, 25},  {11, 29},                                                                    // 9 0
        {28, 36},  {1, 53},   {14, 51},  {15, 48},  {57, 49},                                   // Return Esc Backspace Tab Space
        {12, 27},  {13, 24},  {26, 33},  {27, 30},  {43, 42},  {39, 41},  {40, 39},  {41, 50},  // - = [ ] \ ; ' `
        {51, 43},  {52, 47},  {53, 44},                                                         // , . /
        {96, 76},  {102, 115}, {104, 116}, {111, 117}, {107, 119}, {109, 121},                  // KP Enter Home PgUp Del End PgDn
        {105, 123}, {106, 124}, {108, 125}, {103, 126},                                         // arrows
    };
    return table;
}

} // namespace

std::optional<quint16> macKeyCode(quint32 nativeScanCode)
{
    if (nativeScanCode < evdevOffset)
        return std::nullopt;
    const auto &table = positionTable();
    const auto found = table.constFind(nativeScanCode - evdevOffset);
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

bool staysWithDesktop(quint16 macKeyCode)
{
    switch (macKeyCode) {
    case 4:   // H
    case 12:  // Q
    case 13:  // W
    case 43:  // comma
    case 46:  // M
    case 50:  // grave
        return true;
    default:
        return false;
    }
}

} // namespace KeyPositions
