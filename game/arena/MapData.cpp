/*
 * Loads a map's JSON into the map structs and ends the load at the first value that breaks a rule.
 * Each field is read before it is checked, so a check sees the map's value and not the default
 * from the header. MapData::Read is the outermost step: it hands the same reader to the nested
 * structs and lists in turn. Rules that span two structs, such as car paths against the ground,
 * wait there until both sides are loaded.
 */
#include "game/arena/MapData.hpp"

#include <cmath>

#include <fmt/format.h>

namespace skyfang {

namespace {
// Used for lists that need a first entry. MapSpeeds, for one, repeats the last entry of a short
// speed table, which an empty table does not have.
template <class T>
void NonEmpty(const sf::AssetReader& r, const char* field, const std::vector<T>& v) {
    if (v.empty()) r.Fail(field, "must not be empty");
}
}  // namespace

// The size test is a negated conjunction so that a NaN side, for which every comparison is false,
// is rejected too. Both limits are inclusive: 2 by 1000 passes, 1.9 by 50 fails.
void MapGround::Read(const sf::AssetReader& r) {
    r.Read("size", size);
    r.Read("color", color);
    r.Read("accent", accent);
    r.Read("border", border);
    r.Read("pattern", pattern);
    if (pattern != "plain" && pattern != "stripes" && pattern != "patches" && pattern != "tiles")
        r.Fail("pattern", "expected plain, stripes, patches or tiles");
    // The bots' nav mesh cuts the ground into cells a third of a unit wide: a ground
    // narrower than a few of them has no walkable area (and once crashed the builder).
    if (!(size.x >= MinSize && size.y >= MinSize && size.x <= MaxSize && size.y <= MaxSize))
        r.Fail("size", fmt::format("must be {} to {} on each side", MinSize, MaxSize));
}

void MapObstacle::Read(const sf::AssetReader& r) {
    r.Read("shape", shape);
    if (shape != "box" && shape != "cylinder") r.Fail("shape", "expected box or cylinder");
    r.Read("position", position);
    r.Read("size", size);
    r.Optional("yaw", yaw);
    r.Read("color", color);
    // z counts only for a box, since a cylinder is given by its diameter x and height y. A size of
    // (4, 2, 0) therefore loads as a cylinder and fails as a box.
    if (size.x <= 0 || size.y <= 0 || (shape == "box" && size.z <= 0)) r.Fail("size", "must be positive");
}

void MapObject::Read(const sf::AssetReader& r) {
    r.Read("template", templateName);
    if (templateName.empty()) r.Fail("template", "must not be empty");
    r.Read("position", position);
    r.Optional("yaw", yaw);
    r.Optional("scale", scale);
    if (scale <= 0) r.Fail("scale", "must be positive");
}

void MapGroup::Read(const sf::AssetReader& r) {
    r.Read("Score", Score);
    r.Read("MinLevel", MinLevel);
    // The list may be empty: such a group adds 0 to ObjectCount and still keeps its place among
    // the ten.
    r.Read("objects", objects);
}

void MapLevel::Read(const sf::AssetReader& r) {
    r.Read("MaxScore", MaxScore);
    r.Read("ScaleStep", ScaleStep);
    if (MaxScore <= 0) r.Fail("MaxScore", "must be positive");
}

void MapCarPath::Read(const sf::AssetReader& r) {
    r.Read("points", points);
    // A single point gives no stretch to drive along.
    if (points.size() < 2) r.Fail("points", "a path needs at least two points");
}

void MapCars::Read(const sf::AssetReader& r) {
    r.Read("templates", templates);
    r.Read("delay", delay);
    r.Read("speed", speed);
    r.Read("count", count);
    r.Read("minLevel", minLevel);
    r.Read("paths", paths);
    if (count < 0 || count > MaxCount) r.Fail("count", "must be 0 to " + std::to_string(MaxCount));
    // A map without cars sets count to 0 and may then leave both lists empty, but their keys must
    // still be present because they are read with Read, not Optional.
    if (count > 0) {
        NonEmpty(r, "templates", templates);
        NonEmpty(r, "paths", paths);
    }
}

void MapBots::Read(const sf::AssetReader& r) {
    r.Read("totalCount", totalCount);
    r.Read("percentWeakBotsDefault", percentWeakBotsDefault);
    r.Read("percentWeakBotLevels", percentWeakBotLevels);
    r.Read("speedWeakBots", speedWeakBots);
    r.Read("speedStrongBots", speedStrongBots);
    r.Optional("huntChance", huntChance);
    r.Optional("huntDuration", huntDuration);
    r.Optional("huntDistance", huntDistance);
    r.Optional("sightRadius", sightRadius);
    r.Optional("claimSeconds", claimSeconds);
    if (huntChance < 0 || huntChance > 100) r.Fail("huntChance", "must be a percentage from 0 to 100");
    if (huntDuration <= 0) r.Fail("huntDuration", "must be above 0");
    if (huntDistance < 0) r.Fail("huntDistance", "must be 0 or more");
    // Like the ground's size, this range and the next are tested in negated form, so NaN fails. A
    // radius of 0 is allowed, a claim time of 0 is not.
    if (!(sightRadius >= 0 && sightRadius <= 1000)) r.Fail("sightRadius", "must be 0 to 1000 units");
    if (!(claimSeconds > 0 && claimSeconds <= 600)) r.Fail("claimSeconds", "must be above 0 and at most 600 seconds");
    if (totalCount < 1 || totalCount > MaxCount) r.Fail("totalCount", "must be 1 to " + std::to_string(MaxCount));
    // The speed tables may be shorter than the level table but not empty. percentWeakBotLevels may
    // be empty, because percentWeakBotsDefault stands in as a share of its own.
    NonEmpty(r, "speedWeakBots", speedWeakBots);
    NonEmpty(r, "speedStrongBots", speedStrongBots);
}

void MapPlayer::Read(const sf::AssetReader& r) {
    r.Read("speed", speed);
    r.Read("levelVibration", levelVibration);
    NonEmpty(r, "speed", speed);
}

void MapCamera::Read(const sf::AssetReader& r) {
    r.Read("offset", offset);
    r.Read("rotation", rotation);
    r.Read("fieldOfView", fieldOfView);
    r.Read("background", background);
    r.Read("steps", steps);
}

void MapData::Read(const sf::AssetReader& r) {
    r.Read("name", name);
    r.Read("lengthSession", lengthSession);
    if (lengthSession <= 0) r.Fail("lengthSession", "must be positive");
    r.Read("ground", ground);
    r.Read("obstacles", obstacles);
    r.Read("spawnPointsPlayer", spawnPointsPlayer);
    NonEmpty(r, "spawnPointsPlayer", spawnPointsPlayer);
    r.Read("spawnPoints", spawnPoints);
    NonEmpty(r, "spawnPoints", spawnPoints);
    r.Read("levels", levels);
    NonEmpty(r, "levels", levels);
    r.Read("Multiplayer", Multiplayer);
    NonEmpty(r, "Multiplayer", Multiplayer);
    r.Read("bots", bots);
    r.Read("player", player);
    r.Read("camera", camera);
    r.Read("groups", groups);
    // A group is known by its index, which becomes its objects' tag, so a missing entry would
    // shift every group after it.
    if (groups.size() != GroupCount)
        r.Fail("groups", "expected " + std::to_string(GroupCount) + " groups, found " + std::to_string(groups.size()));
    r.Read("cars", cars);
    // Cars drive where the dragons are: a path point off the ground is a map mistake.
    const sf::Vec2 half = ground.size * 0.5f;
    for (size_t i = 0; i < cars.paths.size(); ++i)
        for (size_t k = 0; k < cars.paths[i].points.size(); ++k) {
            const sf::Vec3 p = cars.paths[i].points[k];
            // The ground is centred on the origin, and its size.y runs along world Z. On a 100 by
            // 60 ground, x may go from -50 to 50 and z from -30 to 30: (50, 0, 30) passes, (50.1,
            // 0, 0) fails. Height is not checked.
            if (std::fabs(p.x) > half.x || std::fabs(p.z) > half.y)
                r.Fail("cars.paths[" + std::to_string(i) + "].points[" + std::to_string(k) + "]",
                       "lies outside the ground");
        }
}

// Counts afresh on each call; cars are not included.
size_t MapData::ObjectCount() const {
    size_t n = 0;
    for (auto& g : groups) n += g.objects.size();
    return n;
}

}  // namespace skyfang
