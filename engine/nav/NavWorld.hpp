#pragma once
// The navigation room: one nav mesh (the current map's, built by Build at scene
// load) and one DetourCrowd that moves every NavAgent on it. The crowd is updated
// in the Update phase (after components' Update, so destinations set this frame
// count) and each agent's position is written to its transform there, every frame.
// PauseAll stops all path work and movement until ResumeAll. An agent that may not
// move (canMove false) runs no obstacle avoidance. Registers itself as
// a service while it lives: engine.Get<sf::NavWorld>().
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/nav/NavMeshError.hpp"
#include "engine/nav/NavMeshInput.hpp"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace sf {

class Engine;
class NavAgent;

class NavWorld : public Subsystem {
public:
    explicit NavWorld(Engine& engine);
    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Replaces the nav mesh with the map's; agents already enabled are placed on
    // the new one. Throws NavMeshError (naming the map) and keeps the old mesh when
    // this one cannot be built.
    void Build(const NavMeshInput& input);
    void Clear();
    bool HasMesh() const { return crowd != nullptr; }
    const std::string& MapName() const { return mapName; }

    // The nearest point of the mesh to p (anywhere on the map); empty without a mesh.
    std::optional<Vec3> NearestPoint(Vec3 p) const;
    // Length of the path from a to b over the mesh; empty when there is none.
    std::optional<float> PathLength(Vec3 a, Vec3 b) const;

    void PauseAll() { paused = true; }
    void ResumeAll() { paused = false; }
    bool Paused() const { return paused; }

    void Update(Engine& engine, float dt) override;

    // Called by NavAgent.
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void RequestMove(NavAgent& agent);

private:
    void Place(NavAgent& agent);
    void Unplace(NavAgent& agent);
    void Prepare(NavAgent& agent);
    void WriteBack(NavAgent& agent, float dt);
    bool Nearest(Vec3 p, float* out, unsigned int* ref) const;
    void Free();

    Engine& engine;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter* filter = nullptr;
    std::vector<NavAgent*> agents;
    std::string mapName;
    Vec3 mapExtents{1, 1, 1};
    float maxAgentRadius = 1;
    bool paused = false;
};

}  // namespace sf
