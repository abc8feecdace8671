/*
 * Checks the publisher's remote variables, the event log, the consent screen and the web probe,
 * with time moved on by hand through RunFor and RunFrame. Start hands a configuration to the
 * services, and a test then watches their effects in variables, in the log file or through a
 * TraceRecorder. The probe talks to a small server on the loopback interface that gives one
 * prepared answer.
 */
#include "services/services.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/consent.h"
#include "services/publisher.h"
#include "services/web.h"
#include "tests/engine/engine_test.h"
#include "tests/engine/trace_recorder.h"

namespace services {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using ServicesTest = EngineTest;

TEST_F(ServicesTest, ThePublisherDeliversTheRemoteVariablesAfterItsDelay) {
  Start(ParseConfiguration(R"({"remote_delay_seconds": 1, "remote": {"min_level_to_show_ad": 7}})"));
  int level = 2;
  std::string group = "default";
  // This callback is registered before the delay is over, so it is kept until then. It holds
  // references to the two locals.
  Publisher.WhenInitialized([&] {
    Publisher.LoadRemoteVariable("min_level_to_show_ad", level);
    // The configuration has no such key, so the variable has to keep the value it came with.
    Publisher.LoadRemoteVariable("experiment_group", group);
  });
  RunFor(0.9f);
  EXPECT_EQ(level, 2);
  // The checks at 0.9 and 1.1 seconds enclose the configured delay of 1.
  RunFor(0.2f);
  EXPECT_EQ(level, 7);
  EXPECT_EQ(group, "default");
  // Once the publisher is ready the callback runs inside this call, as no frame passes before the
  // check.
  Publisher.WhenInitialized([&] { level = 0; });
  EXPECT_EQ(level, 0);
}

TEST_F(ServicesTest, ThePublisherCanBeMadeNeverToAnswer) {
  Start({.remote_answers = false});
  // Never cannot be waited for, so twenty seconds have to do.
  RunFor(20);
  EXPECT_FALSE(Publisher.IsInitialized());
}

TEST_F(ServicesTest, EventsAreLinesOfAFileThatIsRotated) {
  const TemporaryFolder folder;
  // Has to come before the first event, because the log is written to this folder.
  Folders.data = folder.Path();
  const std::filesystem::path file = folder.Path() / "analytics.jsonl";
  attribution::Start({.app_token = "abcdef123456"});
  // Reading through the result needs the file to exist, so Start must have logged something by
  // now, but without the token.
  EXPECT_THAT(*ReadFile(file), testing::Not(testing::HasSubstr("abcdef123456")));

  // Four million characters are enough for the log to be moved to analytics.1.jsonl, so the next
  // event stands alone in a new file. Its quotes and line break have to be escaped, or one event
  // would take up two lines.
  Publisher.LogEvent("big", {{"text", std::string(4'000'000, 'x')}});
  Publisher.LogEvent("level \"1\"\n", {{"Level", 1}, {"vip", false}, {"name", "Mia"}});
  EXPECT_EQ(ReadFile(file),
            R"({"service":"publisher","name":"level \"1\"\n","parameters":{"Level":1,"vip":false,"name":"Mia"}})"
            "\n");
  EXPECT_GT(std::filesystem::file_size(folder.Path() / "analytics.1.jsonl"), 4'000'000u);
}

TEST_F(ServicesTest, TheConsentScreenListsItsLinksAndCanSwitchAnalyticsOff) {
  // The holder becomes active only after the fields are filled, so that the screen does not start
  // with empty references.
  const Ref<Node> holder = Node::Create("Consent")->Hidden();
  const Ref<ConsentScreen> screen = holder->Add<ConsentScreen>();
  screen->root = holder->AddChild("Root")->Hidden();
  screen->analytics_toggle = screen->root->AddChild("Analytics")->Add<Toggle>();
  screen->advertising_toggle = screen->root->AddChild("Advertising")->Add<Toggle>();
  screen->accept_button = screen->root->AddChild("Accept")->Add<Button>();
  screen->link_template = screen->root->AddChild("Link")->Hidden()->Add<Button>();
  // The rows are found by their Text further down, so the template has to carry one.
  screen->link_template->Owner()->Add<Text>();
  holder->SetActive(true);
  TraceRecorder links("link");
  TraceRecorder analytics("analytics");

  Consent.AddPrivacyLink("https://example.org/privacy");
  Consent.AddPrivacyLink("file:///etc/passwd");
  Consent.ShowScreen();
  // Showing the screen again must not add rows, or the link would be opened twice below.
  Consent.ShowScreen();
  for (const Ref<Text>& row : screen->root->GetAllInChildren<Text>()) row->Owner()->Get<Button>()->OnClick.Raise();
  EXPECT_THAT(links.Take(), ElementsAre("https://example.org/privacy"));

  screen->analytics_toggle->SetOn(false);
  screen->accept_button->OnClick.Raise();
  EXPECT_FALSE(screen->root->ActiveSelf());
  // Consent is recorded as 1 even with analytics refused; the refusal shows in the event below,
  // which leaves no trace.
  EXPECT_EQ(Settings.GetInt("GDPR_HasUserConsented"), 1);
  EXPECT_EQ(Settings.GetInt("GDPR_AdvertOn"), 1);
  Publisher.LogEvent("ui_opened");
  EXPECT_THAT(analytics.Take(), IsEmpty());
}

/// Answers one request on this machine with a status line, or with an empty one never.
class OneShotServer {
 public:
  // The port is left at 0, so the system picks a free one and getsockname reports which. A status
  // may bring further header lines with it, as the redirect below does.
  explicit OneShotServer(const std::string& status) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(socket_, 1);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    // The socket is already listening, so a client can connect but gets no answer and runs into
    // its timeout.
    if (status.empty()) return;
    thread_ = std::jthread([this, reply = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n"] {
      const int client = accept(socket_, nullptr, nullptr);
      char request[1024];
      recv(client, request, sizeof request, 0);
      // Without this flag, a client that has already gone would end the whole process with
      // SIGPIPE.
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    });
  }
  ~OneShotServer() {
    // Wakes a thread that still waits in accept. Assigning an empty jthread then joins it, and the
    // socket is closed last because the thread uses it.
    shutdown(socket_, SHUT_RDWR);
    thread_ = {};
    close(socket_);
  }

  std::string url;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread thread_;
};

TEST_F(ServicesTest, TheProbeCountsOnlyAnAnsweredPageAsConnected) {
  // Keeps a proxy set in the environment from taking the loopback requests.
  setenv("no_proxy", "127.0.0.1", 1);
  const auto probe = [](const std::string& url, float timeout_seconds = 60) {
    Start({.web = {url, timeout_seconds}});
    ProbeResult result;
    // The routine writes into result, so the frames have to run until it ends before the value is
    // returned.
    const RoutineHandle probing = Node::Create("Prober")->Add<Component>()->Start(ProbeWeb(result));
    while (probing.IsRunning()) RunFrame();
    return result;
  };
  // Without an address there is nothing to ask, and that counts as connected.
  EXPECT_TRUE(probe("").connected);
  // The temporary server lives until the end of the full expression, so it outlasts the probe.
  EXPECT_TRUE(probe(OneShotServer("200 OK").url).connected);
  EXPECT_FALSE(probe(OneShotServer("404 Not Found").url).connected);
  // The redirect is followed only as far as its scheme, which is refused.
  EXPECT_THAT(probe(OneShotServer("302 Found\r\nLocation: ftp://127.0.0.1:9/").url).error,
              testing::HasSubstr("Unsupported protocol"));
  EXPECT_THAT(probe(OneShotServer("").url, 0.02f).error, testing::HasSubstr("Timeout"));
}

}  // namespace
}  // namespace services
