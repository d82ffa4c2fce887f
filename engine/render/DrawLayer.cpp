#include "engine/render/DrawLayer.hpp"

namespace sf {

DrawLayer::~DrawLayer() = default;

}  // namespace sf
