// The banner slot, the overlay and the record of requests in the dump's
// format.

#include "platform/ads/ad_dump.h"

#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_server_client.h"
#include "platform/ads/banner_slot.h"

namespace wardlux::platform {

// Copies the present state out of the three sources without changing them. With no banner owner or
// no current full-screen ad, the matching part of the dump is left as it was constructed.
engine::DumpAds AdsDump(const BannerSlot& slot, const AdOverlay& overlay,
                        const AdServerClient& client) {
  engine::DumpAds ads;
  if (const BannerOwner* owner = slot.Owner()) {
    ads.banner = engine::DumpBannerAd{owner->source.network, owner->source.unitId, slot.ClickUrl(),
                                      slot.IsShown()};
  }
  if (const FullScreenAd* ad = overlay.Current()) {
    // Full-screen ads have a kind enum of their own, so the name is chosen here and not by
    // AdKindName().
    const bool rewarded = ad->Content().kind == FullScreenAdKind::kRewarded;
    ads.overlay =
        engine::DumpFullScreenAd{ad->Source().network, rewarded ? "rewarded" : "interstitial",
                                 ad->Source().unitId, overlay.SecondsLeft(), overlay.CanClose()};
  }
  // Requests keep the order in which the client lists them, and so do the extras of each.
  for (const SentAdRequest& sent : client.Sent()) {
    engine::DumpAdRequest request{
        sent.network, std::string(AdKindName(sent.kind)), sent.unitId, {}};
    for (const auto& [key, value] : sent.extras)
      request.extras.push_back({key, value});
    ads.requests.push_back(std::move(request));
  }
  return ads;
}

}  // namespace wardlux::platform
