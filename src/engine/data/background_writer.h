// A writer of whole files on a thread of its own, so that a frame never waits on the disk. The caller makes
// the text and hands it over; the writer writes the newest text it was handed. A text still waiting when a
// newer one comes is dropped, so an older text is never written after a newer one. Writes run one at a time,
// in the order handed, each through WriteFileAtomically (whole_file.h) or the function it was handed with.
//
// What each write came to is kept until the caller takes it on its own thread (TakeOutcomes), so failures
// are reported where the rest of the game's errors are. The thread starts with the first text; the
// destructor writes the text still waiting, then stops it: no write runs after the writer is gone.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class BackgroundWriter {
 public:
  using Write = std::function<void(const std::string& path, std::string_view text)>;
  // A write that ended; `error` is null when the text went to the disk.
  struct Outcome {
    std::uint64_t ticket = 0;
    std::string label;
    std::exception_ptr error;
  };

  BackgroundWriter();
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Hands a text over; returns its ticket, counting up from 1. `label` comes back with its outcome. Without
  // `write`, the file is written whole by WriteFileAtomically.
  std::uint64_t Hand(std::string path, std::string text, std::string label, Write write = {});
  // Blocks until no text waits and none is being written.
  void Drain();
  // The outcomes of the writes that ended since the last call, oldest first. A dropped text has none.
  std::vector<Outcome> TakeOutcomes();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ember
