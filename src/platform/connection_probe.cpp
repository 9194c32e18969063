/*
 * Checks whether a web address answers by sending a HEAD request through libcurl, with one worker
 * thread per check. Head returns a shared answer at once, and the worker fills it in later. The
 * destructor waits for workers still running.
 */
#include "platform/connection_probe.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "platform/links.h"

namespace ember::platform {
namespace {

// The flag is stored last, with release order: a reader that sees it set through an acquire load
// also sees the result and its detail.
void Finish(ProbeAnswer& answer, bool success, std::string detail) {
  answer.success = success;
  answer.detail = std::move(detail);
  answer.done.store(true, std::memory_order_release);
}

void RunHead(const std::string& url, double timeout_seconds, ProbeAnswer& answer) {
  CURL* curl = curl_easy_init();
  if (!curl) return Finish(answer, false, "the request could not be made");
  // At least 1 ms, because libcurl takes 0 as no time limit: 0.0004 s rounds up to 1 ms. The upper
  // bound is ten minutes.
  long timeout_ms = static_cast<long>(std::clamp(std::ceil(timeout_seconds * 1000), 1.0, 600000.0));
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals cannot time out a worker thread
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout_ms);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
  // A redirect isn't followed, and its 3xx status counts as success, since the server did answer.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (code != CURLE_OK) return Finish(answer, false, curl_easy_strerror(code));
  // An answer of 4xx or 5xx means the address is wrong or down: a failed check, as a protocol error.
  if (status >= 400) return Finish(answer, false, "HTTP status " + std::to_string(status));
  Finish(answer, true, {});
}

}  // namespace

CurlConnectionProbe::CurlConnectionProbe() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlConnectionProbe::~CurlConnectionProbe() {
  std::vector<Worker> workers;
  {
    // The list is taken out under the lock and joined outside it, so the mutex isn't held during
    // the wait.
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  for (Worker& worker : workers) worker.thread.join();
}

std::shared_ptr<const ProbeAnswer> CurlConnectionProbe::Head(std::string url, double timeout_seconds) {
  auto answer = std::make_shared<ProbeAnswer>();
  if (!IsWebLink(url)) {
    Finish(*answer, false, "the check address is not an http or https address");
    return answer;
  }
  std::lock_guard lock(mutex_);
  // Finished workers are joined here, so the list stays as short as the requests in flight.
  std::erase_if(workers_, [](Worker& worker) {
    if (!worker.answer->done.load(std::memory_order_acquire)) return false;
    // Destroying a joinable std::thread terminates the program, so the join must come before the
    // erase.
    worker.thread.join();
    return true;
  });
  // The worker shares ownership of the answer, so the caller may drop its copy early.
  std::thread thread(
      [url = std::move(url), timeout_seconds, answer] { RunHead(url, timeout_seconds, *answer); });
  workers_.push_back({std::move(thread), answer});
  return answer;
}

}  // namespace ember::platform
