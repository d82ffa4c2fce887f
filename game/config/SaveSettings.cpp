/*
 * Reads the save key and requires 32 bytes from space to tilde, so each character is one byte.
 */
#include "game/config/SaveSettings.hpp"

namespace skyfang {

void SaveSettings::Read(sf::AssetReader& r) {
    r.Read("saveKey", saveKey);
    if (saveKey.size() != 32) r.Fail("saveKey", "must be exactly 32 characters");
    for (unsigned char c : saveKey)
        if (c < 0x20 || c > 0x7e) r.Fail("saveKey", "must be printable ASCII");
}

}  // namespace skyfang
