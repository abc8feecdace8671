/*
 * Opens checked web addresses, and probes a page through libcurl's multi interface without
 * blocking. `ProbeWeb` owns one `Fetch` and polls it once a frame until there is an outcome. The
 * request lives exactly as long as that object, whose destructor releases the handles.
 */
#include "services/web.h"

#include <SDL.h>
#include <curl/curl.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "services/services.h"

namespace services {
namespace {

/// One GET request whose body is thrown away.
class Fetch {
 public:
  Fetch(const std::string& address, float timeout_seconds) {
    constexpr long kMostRedirects = 5;
    // libcurl copies the string, so `address` need not outlive the constructor.
    curl_easy_setopt(request_, CURLOPT_URL, address.c_str());
    // Refuses the other schemes that libcurl may support, such as file.
    curl_easy_setopt(request_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request_, CURLOPT_MAXREDIRS, kMostRedirects);
    // Makes an HTTP status of 400 or above an error; otherwise an error page would count as a
    // successful fetch.
    curl_easy_setopt(request_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request_, CURLOPT_NOSIGNAL, 1L);
    // Gives up on a hanging name look-up instead of waiting for its thread.
    curl_easy_setopt(request_, CURLOPT_QUICK_EXIT, 1L);
    // To the library, 0 would mean no limit.
    curl_easy_setopt(request_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout_seconds * 1000)));
    // Without a callback libcurl would write the body to standard output.
    curl_easy_setopt(request_, CURLOPT_WRITEFUNCTION, &Discard);
    curl_multi_add_handle(driver_, request_);
  }
  Fetch(const Fetch&) = delete;
  Fetch& operator=(const Fetch&) = delete;
  ~Fetch() {
    // The request leaves the driver before either is freed, the order libcurl asks for.
    curl_multi_remove_handle(driver_, request_);
    curl_easy_cleanup(request_);
    curl_multi_cleanup(driver_);
  }

  /// Does what can be done without waiting; the outcome once there is one.
  std::optional<CURLcode> Poll() {
    int count = 0;
    // `count` receives the number of transfers still running, so anything above zero means that
    // there is no outcome yet.
    if (curl_multi_perform(driver_, &count) != CURLM_OK) return CURLE_FAILED_INIT;
    if (count > 0) return std::nullopt;
    // Reuses `count` for the messages left in the queue. With the transfer over, its message holds
    // the result; finding none is reported as a failure.
    const CURLMsg* message = curl_multi_info_read(driver_, &count);
    return message != nullptr ? message->data.result : CURLE_FAILED_INIT;
  }

 private:
  // Claims the whole block as handled, since a smaller number would make libcurl abort the
  // transfer.
  static std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

  CURL* request_ = curl_easy_init();
  CURLM* driver_ = curl_multi_init();
};

}  // namespace

bool IsWebAddress(std::string_view address) {
  const bool has_scheme = address.starts_with("http://") || address.starts_with("https://");
  return has_scheme && !address.ends_with("://") &&
         std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

void OpenLink(const std::string& address) {
  if (!IsWebAddress(address)) return engine::LogError("Only http and https links are opened");
  engine::Trace("link", address);
  // Without real devices the trace line is the only effect.
  if (HasRealDevices() && SDL_OpenURL(address.c_str()) != 0) {
    engine::LogError("Cannot open {}: {}", address, SDL_GetError());
  }
}

void OpenStorePage() {
  if (!Config().web.store_url.empty()) OpenLink(Config().web.store_url);
}

engine::Routine ProbeWeb(ProbeResult& result) {
  if (!Device().network_reachable) {
    result = {false, "the device has no network"};
  } else if (Config().web.probe_url.empty()) {
    result = {true, ""};
  } else {
    // It lives in the coroutine's frame and so survives the waits between polls.
    Fetch fetch(Config().web.probe_url, Config().web.probe_timeout_seconds);
    std::optional<CURLcode> outcome;
    while (!(outcome = fetch.Poll())) co_await engine::NextFrame();
    result.connected = *outcome == CURLE_OK;
    result.error = result.connected ? "" : curl_easy_strerror(*outcome);
  }
}

}  // namespace services
