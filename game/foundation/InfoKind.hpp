#pragma once
// The kind of hangar info note a screen asks for (the note itself shows the text).
// Shared by every room that raises a note: shops, offline earnings, speed-up, wheel.
namespace skyfang {

enum class InfoKind { Default = 0, Reach = 1, Hangar = 2, Upgrade = 3, NotEnoughDiamond = 4, Buy = 5 };

}  // namespace skyfang
