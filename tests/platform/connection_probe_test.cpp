/*
 * Runs CurlConnectionProbe against small loopback servers and checks which outcomes count as
 * online. A server listens before its constructor returns and serves from its own thread. Head
 * returns an answer object, Await polls its done flag, and success and detail are read once that
 * flag is set.
 */
#include "platform/connection_probe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace ember::platform {
namespace {

// A server on the loopback that takes one connection and answers it with `reply`, or holds it silent until
// the test ends.
class OneShotServer {
 public:
  explicit OneShotServer(std::string reply) : reply_(std::move(reply)) {
    setenv("NO_PROXY", "127.0.0.1", 0);  // a proxy of the machine must not stand between test and server
    listen_fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listen_fd_, 1);
    // The port was left at zero, so the system picks a free one. getsockname reads it back for
    // Url, which lets several servers run side by side.
    socklen_t size = sizeof(address);
    getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~OneShotServer() {
    // Shutting the listener down wakes an accept that no client has reached. It then returns a
    // negative value and Serve ends; without that, join would wait forever.
    shutdown(listen_fd_, SHUT_RDWR);
    close(listen_fd_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/generate_204"; }
  const std::string& Request() const { return request_; }

 private:
  void Serve() {
    int client = accept(listen_fd_, nullptr, nullptr);
    if (client < 0) return;
    char buffer[2048];
    ssize_t got = recv(client, buffer, sizeof(buffer), 0);
    if (got > 0) request_.assign(buffer, static_cast<std::size_t>(got));
    if (!reply_.empty()) {
      // With MSG_NOSIGNAL a client that has already gone gives an error here instead of a SIGPIPE
      // that would end the test process.
      send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    } else {
      recv(client, buffer, sizeof(buffer), 0);  // silent until the client gives up
    }
    close(client);
  }

  std::string reply_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::string request_;
  std::thread thread_;
};

bool Await(const ProbeAnswer& answer, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!answer.done.load() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Reads the flag once more, so an answer that lands right at the deadline still counts.
  return answer.done.load();
}

TEST(ConnectionProbe, AHeadRequestThatIsAnsweredIsOnline) {
  OneShotServer server("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
  CurlConnectionProbe probe;
  auto answer = probe.Head(server.Url(), 2);
  ASSERT_TRUE(Await(*answer, 5));
  EXPECT_TRUE(answer->success) << answer->detail;
  // rfind from position 0 can match only at the very start, so this checks both the method and the
  // path.
  EXPECT_EQ(server.Request().rfind("HEAD /generate_204 ", 0), 0u) << server.Request();
}

TEST(ConnectionProbe, ErrorsSilenceAndOtherSchemesAreOffline) {
  OneShotServer broken("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
  OneShotServer silent("");
  CurlConnectionProbe probe;
  auto refused = probe.Head("file:///etc/hostname", 1);
  EXPECT_TRUE(refused->done.load()) << "refused at once, nothing is started";
  EXPECT_FALSE(refused->success);

  auto error = probe.Head(broken.Url(), 2);
  // The clock starts just before the silent request. Its time-out is 0.3 seconds, and the limit of
  // 3 seconds leaves room for a slow machine.
  auto start = std::chrono::steady_clock::now();
  auto timed_out = probe.Head(silent.Url(), 0.3);
  ASSERT_TRUE(Await(*error, 5));
  EXPECT_FALSE(error->success);
  ASSERT_TRUE(Await(*timed_out, 5));
  EXPECT_FALSE(timed_out->success);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "the time-out holds";
}

}  // namespace
}  // namespace ember::platform
