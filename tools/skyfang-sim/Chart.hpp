#pragma once
// Line charts as PNG files, drawn by the engine's own software renderer (a headless
// Graphics room with one draw layer), so the tool needs no plotting package.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace skyfangsim {

struct ChartSeries {
    std::string name;
    sf::Color color;
    std::vector<sf::Vec2> points;  // in data units, drawn in order
    bool dots = true;
};

// A shaded goal area in data units with its label.
struct ChartBand {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    sf::Color color;
    std::string label;
};

struct Chart {
    std::string title, xLabel, yLabel;
    float xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    float xStep = 1, yStep = 1;    // grid and tick spacing
    std::vector<ChartSeries> series;
    std::vector<ChartBand> bands;
};

// Writes chart to file (1200 x 700); false with why when it cannot.
bool WriteChart(const Chart& chart, const std::filesystem::path& file, std::string& why);

}  // namespace skyfangsim
