#pragma once
// What a screen reader reads of the board, and the feed that tells it the
// board changed; the feed exists once the canvas does.
#include <memory>

#include "app/access/board_reading.h"
#include "app/access/screen_reader_feed.h"

namespace app {

struct ScreenReader {
  BoardReading reading;
  std::unique_ptr<ScreenReaderFeed> feed;
};

}  // namespace app
