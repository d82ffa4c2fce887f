/*
 * Taps the notice's cross only while the notice is up, and returns the tap's own result.
 */
#include "game/autoplay/NoticeTap.hpp"

#include "engine/ui/Button.hpp"
#include "game/autoplay/AutoplayTap.hpp"
#include "game/services/Ads.hpp"

namespace skyfang {

bool TapNoticeClose(Ads& ads) {
    auto* close = ads.noConnectionClose.Get();
    return ads.NoticeShown() && close && AutoplayTap::Tap(ads.engine(), *close);
}

}  // namespace skyfang
