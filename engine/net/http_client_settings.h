#pragma once
// How an HttpClient reaches its servers and how much it accepts from them.
// The program fills these from its own settings; tests point them at the
// loopback content server.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/picture_limits.h"

namespace wardlux::engine {

struct HttpClientSettings {
  // 16 MiB: far above any feed or picture the content server publishes, and
  // small enough that a hostile or broken server cannot exhaust memory.
  static constexpr std::uint64_t kDefaultMaxBodyBytes = 16777216;
  // A minute: far longer than any pause of a working server or network,
  // short enough that a hung download does not hold a page for good.
  static constexpr int kDefaultStallSeconds = 60;
  // A second under the shortest keep-alive servers commonly keep (5 s, the
  // content server's and Apache's), so a connection is not taken up again
  // just as its server closes it. Curl counts whole seconds of idleness:
  // with 3 a connection idle for up to 3.99 s is still reused.
  static constexpr int kDefaultMaxIdleSecondsForReuse = 3;

  // A PEM file of CA certificates trusted besides the system's store (the
  // loopback server's own CA). Empty: the system store alone.
  std::string caFile;
  // Where to connect for a host name, in curl's connect-to form
  // "HOST:PORT:CONNECT-TO-HOST:CONNECT-TO-PORT", e.g.
  // "content.wardlux.com:443:127.0.0.1:8443". URLs keep their real host
  // names, so certificates are still checked against them.
  std::vector<std::string> connectTo;
  // A body larger than this fails the request as too large.
  std::uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
  // A transfer that receives nothing for this many seconds fails as a
  // connection error, also when the request has no time-out of its own.
  // The speed is read as whole bytes a second over the last few seconds, so
  // a trickle of a byte a second may count as nothing too. Zero or less: a
  // transfer may wait for ever.
  int stallSeconds = kDefaultStallSeconds;
  // A kept-alive connection idle for longer than this is closed rather than
  // used for the next request, which then opens a new one. A request sent
  // on a connection its server closed at the same moment fails ("Send
  // failure: Broken pipe"), and a GET that waited out an ad would fail for
  // nothing. Zero or less: curl's own limit (118 s).
  int maxIdleSecondsForReuse = kDefaultMaxIdleSecondsForReuse;
  // A picture with more pixels than this fails to decode.
  std::uint64_t maxPicturePixels = PictureLimits::kDefaultMaxPixels;
  std::string userAgent = "Wardlux/0.1";
};

}  // namespace wardlux::engine
