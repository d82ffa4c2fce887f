#pragma once
// What a map gives the navigation room: its walkable ground rectangle and the
// obstacles standing on it, in world units (X/Z the ground plane, Y up).
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

struct NavObstacle {
    enum class Shape { Box, Cylinder };
    Shape shape = Shape::Box;
    Vec3 center;             // of its footprint, on the ground
    Vec3 size{1, 1, 1};      // boxes: full extents (y is the height)
    float yaw = 0;           // boxes: heading in degrees
    float radius = 0.5f;     // cylinders
    float height = 2;        // cylinders
};

struct NavMeshInput {
    std::string mapName;     // named in every error
    Vec2 groundMin{0, 0};    // x, z
    Vec2 groundMax{100, 100};
    float groundY = 0;
    std::vector<NavObstacle> obstacles;
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentRadius = 0.5f;  // clearance kept from obstacles and the ground's edge
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    int maxAgents = 128;
    float maxAgentRadius = 4.0f;
};

}  // namespace sf
