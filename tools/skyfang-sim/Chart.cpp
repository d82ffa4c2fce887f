/*
 * Draws a Chart as a PNG picture by way of the game's own renderer, without a window. WriteChart
 * sets up a short-lived engine and graphics, adds one ChartLayer, renders a single frame and saves
 * it. The layer turns chart values into pixels with At and paints from back to front: background,
 * bands, grid, axes, then the series and their legend.
 */
#include "Chart.hpp"

#include <cmath>
#include <exception>

#include "engine/core/Engine.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/DrawLayer.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Graphics.hpp"

namespace skyfangsim {
namespace {

constexpr int Width = 1200, Height = 700;
// Margins in pixels around the plot, which leaves 840 x 540. The left one holds the tick labels
// and the wide right one the legend.
constexpr float Left = 110, Right = 250, Top = 70, Bottom = 90;

std::string Tick(float v) { return sf::Format("{0:0.##}", v); }

// Keeps a reference, so the chart must outlive the layer.
struct ChartLayer : sf::DrawLayer {
    const Chart& c;
    explicit ChartLayer(const Chart& chart) : c(chart) {}
    int DrawOrder() const override { return 100; }

    // Maps linearly and flips y, because pixels count downwards. With x from 0 to 10 and y from 0
    // to 100, the point (5, 25) lands at 110 + 420 = 530 and 70 + 0.75 * 540 = 475. Both ranges
    // must have a width, or this divides by zero. Values outside them are not clamped and fall
    // outside the plot.
    sf::Vec2 At(float x, float y) const {
        const float w = Width - Left - Right, h = Height - Top - Bottom;
        const float u = (x - c.xMin) / (c.xMax - c.xMin), v = (y - c.yMin) / (c.yMax - c.yMin);
        return {Left + u * w, Top + (1 - v) * h};
    }

    static sf::TextStyle Style(float size, sf::TextAlign align, sf::Color color = sf::Color::Rgba8(40, 40, 50)) {
        sf::TextStyle s;
        s.size = size;
        s.align = align;
        s.color = color;
        return s;
    }

    void Draw(sf::DrawList& list, sf::Vec2) override {
        list.Quad({0, 0, Width, Height}, sf::Color::White());
        const sf::Vec2 o = At(c.xMin, c.yMin), e = At(c.xMax, c.yMax);
        for (const auto& b : c.bands) {
            // The corner with the larger y value comes first, since it is the upper one on the
            // picture; width and height are then positive.
            const sf::Vec2 p0 = At(b.x0, b.y1), p1 = At(b.x1, b.y0);
            list.Quad({p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, b.color);
            list.Text({p0.x + 4, p0.y + 2, p1.x - p0.x - 8, 22}, b.label,
                      Style(15, sf::TextAlign::UpperLeft, sf::Color::Rgba8(60, 60, 70)));
        }
        const sf::Color grid = sf::Color::Rgba8(225, 225, 230), axis = sf::Color::Rgba8(90, 90, 100);
        // The slack of a hundredth of a step keeps the last tick: adding 0.1f ten times gives
        // slightly more than 1, which a plain comparison would drop. The step must be positive for
        // the loop to end.
        for (float y = c.yMin; y <= c.yMax + c.yStep * 0.01f; y += c.yStep) {
            const sf::Vec2 p = At(c.xMin, y);
            list.Line(p, {e.x, p.y}, 1, grid);
            list.Text({0, p.y - 12, Left - 10, 24}, Tick(y), Style(16, sf::TextAlign::MiddleRight));
        }
        for (float x = c.xMin; x <= c.xMax + c.xStep * 0.01f; x += c.xStep) {
            const sf::Vec2 p = At(x, c.yMin);
            list.Line(p, {p.x, e.y}, 1, grid);
            list.Text({p.x - 40, p.y + 6, 80, 24}, Tick(x), Style(16, sf::TextAlign::UpperCenter));
        }
        // Drawn after the grid, so the axes cover the first grid line in each direction.
        list.Line(o, {e.x, o.y}, 2, axis);
        list.Line(o, {o.x, e.y}, 2, axis);
        list.Text({0, 14, Width, 36}, c.title, Style(26, sf::TextAlign::MiddleCenter));
        list.Text({Left, Height - 44, Width - Left - Right, 30}, c.xLabel, Style(18, sf::TextAlign::MiddleCenter));
        list.Text({8, Top - 40, 400, 28}, c.yLabel, Style(18, sf::TextAlign::MiddleLeft));
        float legendY = Top + 10;
        for (const auto& s : c.series) {
            // Starting at 1 joins each point to the one before it and draws nothing for an empty
            // series or a single point, which shows only if dots is set.
            for (size_t i = 1; i < s.points.size(); ++i)
                list.Line(At(s.points[i - 1].x, s.points[i - 1].y), At(s.points[i].x, s.points[i].y), 3, s.color);
            if (s.dots)
                for (auto p : s.points) list.Circle(At(p.x, p.y), 5, s.color, 16);
            const float lx = Width - Right + 20;
            list.Quad({lx, legendY + 7, 26, 6}, s.color);
            list.Text({lx + 34, legendY, Right - 60, 22}, s.name, Style(16, sf::TextAlign::MiddleLeft));
            // One legend row per series, 28 pixels apart, so the first two start at y 80 and 108.
            legendY += 28;
        }
    }
};

}  // namespace

// Returns false with the reason in why, both when the file cannot be written and when something
// throws; on success why is left untouched.
bool WriteChart(const Chart& chart, const std::filesystem::path& file, std::string& why) {
    try {
        sf::Engine engine;
        sf::GraphicsConfig cfg;
        cfg.headless = true;
        cfg.width = Width;
        cfg.height = Height;
        sf::Graphics graphics(engine, cfg);
        ChartLayer layer(chart);
        graphics.AddLayer(&layer);
        graphics.RenderFrame();
        const bool ok = graphics.SavePng(file);
        // The layer is a local that is destroyed before graphics, so its pointer is taken out
        // first.
        graphics.RemoveLayer(&layer);
        if (!ok) why = "cannot write " + file.string();
        return ok;
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

}  // namespace skyfangsim
