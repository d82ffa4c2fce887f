#pragma once
// "Static/CellsSettings": hangar cell layout steps and the early price caps.
#include <vector>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Math.hpp"

namespace skyfang {

struct NumberOfCells {
    int Levels = 0;                  // applies once the highest level number is at least this
    int CellsCount = 0;              // the first CellsCount cells of the hangar open
    std::vector<sf::Vec3> Postions;  // world position of each open cell (the key is spelled so)

    void Read(sf::AssetReader& r);
};

struct ClosingPosition {
    int Level = 0;     // unused
    int MaxCost = 0;   // the price of this row's level index stops growing here

    void Read(sf::AssetReader& r);
};

struct CellsSettings {
    static constexpr const char* Resource = "Static/CellsSettings";

    std::vector<skyfang::NumberOfCells> NumberOfCells;
    std::vector<skyfang::ClosingPosition> ClosingPosition;  // level indices 0 to 4

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
