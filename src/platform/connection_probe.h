// The network check behind online-only actions: one HEAD request to the configured check address, with a
// time-out. The request runs on a thread of its own, so a frame never waits on the network; the main thread
// looks at the answer once it is done. Only http and https addresses are asked; any other is offline.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ember::platform {

// The answer of one request. `done` turns true once, after `success` and `detail` are set.
struct ProbeAnswer {
  std::atomic<bool> done{false};
  bool success = false;
  std::string detail;  // why it failed, for the log
};

class ConnectionProbe {
 public:
  virtual ~ConnectionProbe() = default;
  // Starts the request; the answer fills in later (or at once for a refused address).
  virtual std::shared_ptr<const ProbeAnswer> Head(std::string url, double timeout_seconds) = 0;
};

// libcurl on worker threads. The destructor waits for requests still running; each is bounded by its
// time-out.
class CurlConnectionProbe final : public ConnectionProbe {
 public:
  CurlConnectionProbe();
  ~CurlConnectionProbe() override;
  std::shared_ptr<const ProbeAnswer> Head(std::string url, double timeout_seconds) override;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<const ProbeAnswer> answer;
  };

  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace ember::platform
