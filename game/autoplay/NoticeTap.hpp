#pragma once
// The built-in player closes the no-connection notice as a person does: a tap on its
// cross. False when the notice is not up (nothing sent).
namespace skyfang {

class Ads;

bool TapNoticeClose(Ads& ads);

}  // namespace skyfang
