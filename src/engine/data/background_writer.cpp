/*
 * Keeps one slot for the waiting text and one thread that empties it. Hand fills the slot under
 * the mutex; Run moves the job out, writes it with the mutex released, then locks again to file
 * the outcome. Drain and TakeOutcomes read the same state under that mutex; wake signals the
 * thread, idle signals Drain.
 */
#include "engine/data/background_writer.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/data/whole_file.h"

namespace ember {

struct BackgroundWriter::State {
  struct Job {
    std::uint64_t ticket = 0;
    std::string path;
    std::string text;
    std::string label;
    Write write;
  };

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return waiting.has_value() || stopping; });
      if (!waiting) return;  // stopping, with nothing left to write
      Job job = std::move(*waiting);
      waiting.reset();
      // Set under the same lock that empties the slot, so Drain cannot find both clear while a
      // text is on its way to the disk.
      writing = true;
      lock.unlock();
      std::exception_ptr error;
      try {
        if (job.write) {
          job.write(job.path, job.text);
        } else {
          WriteFileAtomically(job.path, job.text);
        }
      } catch (...) {
        // An exception that left the thread's function would end the program, so it travels to the
        // caller in the outcome.
        error = std::current_exception();
      }
      Outcome outcome{job.ticket, std::move(job.label), error};
      job = {};  // the text and the function go before the writer says it is done with them
      lock.lock();
      writing = false;
      // Filed in the same locked step that clears writing, so TakeOutcomes after Drain finds it.
      outcomes.push_back(std::move(outcome));
      idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;  // a text was handed, or the writer is to stop
  std::condition_variable idle;  // a write ended
  std::optional<Job> waiting;
  bool writing = false;
  bool stopping = false;
  std::uint64_t next_ticket = 1;
  std::vector<Outcome> outcomes;
  std::thread thread;
};

BackgroundWriter::BackgroundWriter() : state_(std::make_unique<State>()) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->wake.notify_all();
  if (state_->thread.joinable()) state_->thread.join();
}

std::uint64_t BackgroundWriter::Hand(std::string path, std::string text, std::string label, Write write) {
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(state_->mutex);
    ticket = state_->next_ticket++;
    // With ticket 1 being written and 2 waiting, a third call replaces 2, and only 1 and 3 get
    // outcomes.
    state_->waiting =
        State::Job{ticket, std::move(path), std::move(text), std::move(label), std::move(write)};
    if (!state_->thread.joinable()) state_->thread = std::thread([state = state_.get()] { state->Run(); });
  }
  state_->wake.notify_one();
  return ticket;
}

void BackgroundWriter::Drain() {
  std::unique_lock lock(state_->mutex);
  state_->idle.wait(lock, [this] { return !state_->waiting && !state_->writing; });
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcomes() {
  std::lock_guard lock(state_->mutex);
  return std::exchange(state_->outcomes, {});
}

}  // namespace ember
