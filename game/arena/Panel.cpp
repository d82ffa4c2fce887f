/*
 * Switches a panel's objects together; the base class needs no setup.
 */
#include "game/arena/Panel.hpp"

#include "engine/core/Engine.hpp"
#include "game/arena/GameManager.hpp"

namespace skyfang {

void Panel::Initialization() {}

void Panel::IsActivePanel(bool active) {
    for (auto& p : panels)
        if (p) p->SetActive(active);
}

}  // namespace skyfang
