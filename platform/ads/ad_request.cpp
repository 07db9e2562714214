// Building the ad request's URL.

#include "platform/ads/ad_request.h"

#include "engine/net/request_url_check.h"

namespace wardlux::platform {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Works byte by byte, so a multi-byte UTF-8 character becomes one escape per byte. A slash, 0x2F,
// comes out as %2F: the high half indexes '2', the low half 'F'. The cast to unsigned keeps the
// shifted index within 0 to 15 where char is signed.
void AppendEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0f];
    }
  }
}

void AppendParameter(std::string& out, std::string_view key, std::string_view value) {
  out += '&';
  AppendEncoded(out, key);
  out += '=';
  AppendEncoded(out, value);
}

}  // namespace

engine::Result<std::string> AdRequestUrl(const AdRequest& request) {
  // Refused first because the path and query are simply appended: after a '?' or '#' they would
  // land inside the old query or fragment.
  if (request.serverUrl.find_first_of("?#") != std::string::npos)
    return engine::Error{"the ad server URL " + request.serverUrl + " carries a query"};
  if (engine::Status checked = engine::CheckRequestUrl(request.serverUrl); !checked)
    return engine::Error{"the ad server URL is unusable: " + checked.ErrorMessage()};
  if (request.unitId.empty())
    return engine::Error{"no ad unit id"};
  std::string url = request.serverUrl;
  if (url.ends_with('/'))
    url.pop_back();
  url += '/';
  url += AdKindName(request.kind);
  url += ".json?unit=";
  AppendEncoded(url, request.unitId);
  AppendParameter(url, "kind", AdKindName(request.kind));
  for (const auto& [key, value] : request.extras) {
    // Unit and kind are already in the URL, so an extra of either name would appear twice. The
    // whole request fails; the extra is not silently dropped.
    if (key.empty() || key == "unit" || key == "kind")
      return engine::Error{"the extra \"" + key + "\" cannot be sent"};
    AppendParameter(url, key, value);
  }
  return url;
}

}  // namespace wardlux::platform
