#pragma once
// The numbers of the EVF format shared by its reader and its writer (evf.h).
#include <cstdint>

namespace game::evf {

enum Summary : uint8_t { Completed = 0x80, Official = 0x40, Fair = 0x20, NoFlag = 0x10, Transcoded = 0x08 };
enum Settings : uint8_t { QuestionMarks = 0x80 };

enum Code : uint8_t {
  EventsEnd = 0,
  MouseMove = 1,
  LeftPress = 2,
  LeftRelease = 3,
  RightPress = 4,
  RightRelease = 5,
  MiddlePress = 6,
  MiddleRelease = 7,
  PresetFlag = 8,
  OtherButtonPress = 9,
  LeftToggle = 10,
  RightToggle = 11,
  MiddleToggle = 12,
  FirstGameState = 81,
  LastGameState = 99,
  FirstBoardEvent = 100,
  LastBoardEvent = 199,
  NumberFigure = 200,
  TextFigure = 201,
  Pause = 255,
};

// The older versions end their events by one of these.
inline constexpr uint8_t endWithChecksum = 0, endWithoutChecksum = 255;
inline constexpr uint32_t oldChecksumBytes = 32;

inline constexpr uint16_t modeStandard = 0, modeStrongSolvable = 6;
inline constexpr uint8_t squarePixels = 16;

}  // namespace game::evf
