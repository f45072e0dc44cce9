#include "platform/qt/key_codes.h"

#include <Qt>
#include <array>
#include <utility>

namespace gui {
namespace {

// Keys whose Qt number differs from the virtual-key code. Letters, digits and
// Space share their ASCII number in both and are handled by range.
constexpr std::array<std::pair<int, int>, 35> kNamedKeys{{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},       {Qt::Key_Home, 36},      {Qt::Key_Left, 37},     {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},     {Qt::Key_Down, 40},      {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    {Qt::Key_F1, 112},       {Qt::Key_F2, 113},       {Qt::Key_F3, 114},      {Qt::Key_F4, 115},
    {Qt::Key_F5, 116},       {Qt::Key_F6, 117},       {Qt::Key_F7, 118},      {Qt::Key_F8, 119},
    {Qt::Key_F9, 120},       {Qt::Key_F10, 121},      {Qt::Key_F11, 122},     {Qt::Key_F12, 123},
    {Qt::Key_Plus, 107},     {Qt::Key_Equal, 187},    {Qt::Key_Minus, 189},
}};

bool sharesAsciiCode(int key) {
  return key == Qt::Key_Space || (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

}  // namespace

int virtualKeyFromQt(int qtKey) {
  if (sharesAsciiCode(qtKey)) {
    return qtKey;
  }
  for (const auto& [qt, vk] : kNamedKeys) {
    if (qt == qtKey) {
      return vk;
    }
  }
  return 0;
}

int qtKeyFromVirtualKey(int virtualKey) {
  if (sharesAsciiCode(virtualKey)) {
    return virtualKey;
  }
  for (const auto& [qt, vk] : kNamedKeys) {
    if (vk == virtualKey) {
      return qt;
    }
  }
  return 0;
}

}  // namespace gui
