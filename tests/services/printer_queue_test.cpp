/*
 * Checks that a print session gives up on a server that accepts connections and stays silent, and
 * that CUPS messages are cut to a clause. SilentServer listens on a loopback port, and the test
 * points CUPS_SERVER at it before any session starts. The session runs on a second thread, so the
 * test thread can notice a hang.
 */
#include "services/printer_queue.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

namespace {

// A print server that takes connections (the kernel completes them) and never answers.
class SilentServer {
 public:
  SilentServer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at zero, so the kernel picks a free one and getsockname reads it back. If
    // a step fails, port_ stays 0 and the test stops at its first assertion.
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::listen(socket_, 16) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~SilentServer() { ::close(socket_); }
  int Port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

TEST(PrinterQueueTest, ASilentPrintServerIsGivenUpAndNamed) {
  SilentServer server;
  ASSERT_NE(server.Port(), 0);
  setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(server.Port())).c_str(), 1);
  unsetenv("PRINTER");
  unsetenv("LPDEST");
  for (const char* printer : {"", "slotsmith-test-queue"}) {
    SCOPED_TRACE(printer);
    setenv("SLOTSMITH_PRINTER", printer, 1);
    // Bounded by the test too: a hang fails here instead of holding the suite.
    auto done = std::async(std::launch::async, [] {
      PrintSession session;
      const PageSize paper = session.Paper();
      const PrintResult result = session.Send("/dev/null", "test page");
      return std::make_pair(std::string(paper.Name), result);
    });
    if (done.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
      ADD_FAILURE() << "the print session did not give up";
      // A future from std::async waits for its thread when destroyed, so returning here would hang
      // as well. _Exit ends the process without running destructors.
      std::_Exit(1);
    }
    const auto [paper, result] = done.get();
    EXPECT_EQ(result.Outcome, PrintOutcome::Failed);
    EXPECT_EQ(result.Error, "the print server did not answer");
    EXPECT_FALSE(paper.empty()) << "the paper falls back to the locale's";
  }
  unsetenv("CUPS_SERVER");
  unsetenv("SLOTSMITH_PRINTER");
}

TEST(PrinterQueueTest, ACupsMessageEndsWithoutItsOwnFullStop) {
  // A message with nothing left once the stop and blanks are gone is treated like a null one.
  const std::pair<const char*, const char*> cases[] = {
      {"Destination \"office\" is not accepting jobs.",
       "Destination \"office\" is not accepting jobs"},
      {"Not Found", "Not Found"},
      {". ", "unknown error"},
      {"", "unknown error"},
      {nullptr, "unknown error"},
  };
  for (const auto& [message, clause] : cases) EXPECT_EQ(CupsClause(message), clause);
}

}  // namespace
