/*
 * Keeps the dragons on the field in step with the saved cell list. Saved, bought, owed and merged
 * dragons all go through CreateSkin, which marks the cell busy and listens to the new dragon's
 * events. A finished slide comes back as a merge event that puts the next level on the partner's
 * cell; when that beats the highest level reached, the showcase, the unlock panel and the open
 * cells follow. OnStart fills the shared save and table pointers first, and dragons hold pointers
 * into the saved cell list, so that list must not be resized while they stand.
 */
#include "game/hangar/MergeController.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/config/CellsSettings.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/GlobalFunctions.hpp"
#include "game/config/DragonNameTable.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/hangar/CellsController.hpp"
#include "game/hangar/Merge.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/services/AnalyticsEvents.hpp"

namespace skyfang {
namespace {

sf::Localize* LocalizeOf(sf::Text* text) {
    if (!text) return nullptr;
    auto* loc = text->gameObject().GetComponent<sf::Localize>();
    // The component is added when lacking, so a later term change has something to act on.
    return loc ? loc : &text->gameObject().AddComponent<sf::Localize>();
}

void DestroyChildren(sf::Engine& engine, sf::GameObject& holder) {
    for (auto* child : holder.transform().Children()) engine.Destroy(child->gameObject());
}

void Play(const sf::Handle<sf::ParticleSystem>& h, bool on) {
    if (auto* ps = h.Get()) on ? ps->Play() : ps->Stop(true);
}

void MoveMarker(const sf::Handle<sf::ParticleSystem>& h, sf::Vec3 at) {
    if (auto* ps = h.Get()) ps->transform().SetPosition(at);
}

}  // namespace

void MergeController::OnStart() {
    auto& res = engine().resources();
    scName = &res.Load<DragonNameTable>(DragonNameTable::Resource);
    auto* saver = DataSaver::Instance(engine());
    if (!saver) {
        sf::Log::Error("hangar: no save store, the hangar stays empty");
        return;
    }
    dataSaver = &saver->Saver;
    taskData = &dataSaver->TaskData;
    cellData = &dataSaver->CellData;
    // Runs before dragons are restored, because they keep addresses of cells in the list it
    // settles.
    if (auto* c = cells.Get()) c->Initialization();
    if (auto* s = shop.Get()) s->BuySkin.Add(this, &MergeController::BuySkin);
    localizeName = LocalizeOf(name.Get());
    localizeDescription = LocalizeOf(description.Get());
    skinsController = &res.Load<SkinsTable>(SkinsTable::Resource);
    cellsSettings = &res.Load<CellsSettings>(CellsSettings::Resource);
    // Needs the skins table loaded above, otherwise ModelRow gives -1 and the dragons come without
    // a look.
    RestoreDragons();
    UpdModel(dataSaver->SkinsData.IndexSkin);
    // Comes after the restore, so dragons created at their saved positions are moved to those of
    // the current layout.
    ChangeCells(dataSaver->SkinsData.IndexSkin);
    if (auto* b = closeUnlockedPanel.Get()) closeClick = b->onClick.Subscribe([this] { ClosePanel(); });
    for (auto& p : redPoints)
        if (auto* o = p.Get()) o->SetActive(false);
}

void MergeController::OnDestroy() {
    // The shop may outlive this controller, and its event would otherwise keep calling it.
    if (auto* s = shop.Get()) s->BuySkin.Remove(this, &MergeController::BuySkin);
    for (auto& h : merges)
        if (auto* m = h.Get()) {
            m->OnMerge.Remove(this, &MergeController::Merge);
        }
    closeClick.Reset();
}

// Only the cells the scene has take dragons: entries a longer saved list carries past
// them stay in the save as they are.
void MergeController::RestoreDragons() {
    const int sceneCells = cells.Get() ? cells.Get()->SceneCellCount() : static_cast<int>(cellData->Cells.size());
    // With 12 saved cells and 9 in the scene, only the first 9 are looked at.
    const int n = std::min(sceneCells, static_cast<int>(cellData->Cells.size()));
    for (int i = 0; i < n; ++i) {
        Cell& cell = cellData->Cells[static_cast<size_t>(i)];
        if (!cell.IsBusy) continue;
        if (cell.Index < 0) {
            sf::Log::Warn("hangar: saved cell {} has level index {}; it holds a level 1 dragon", i, cell.Index);
            // Written into the save itself, so the repair lasts; level indices count from 0.
            cell.Index = 0;
        }
        CreateSkin(cell.Index, cell);
    }
}

int MergeController::ModelRow(int index) const {
    const int count = skinsController ? skinsController->Count() : 0;
    // Callers take -1 as no model. Levels past the table wrap round: with 30 models, index 31 uses
    // row 1. Negative indices use row 0.
    if (count <= 0) return -1;
    if (index < 0) return 0;
    return index < count ? index : index % count;
}

void MergeController::BuySkin(int index, std::string) {
    if (!cellData) return;
    if (Cell* cell = CellsController::FirstFreeCell(*cellData)) {
        // Every dragon that comes onto the field other than by a merge passes here
        // (purchases, gifts, offers); tools/check-merge-saves.py counts these lines.
        sf::Log::Info("hangar: a level {} dragon is placed on the field", index + 1);
        // The cell is marked busy before this returns, so a second purchase in the same frame does
        // not land on it.
        CreateSkin(index, *cell);
        return;
    }
    // Given but with nowhere to stand: owed in the save, never dropped.
    Owe(*cellData, index);
}

void MergeController::Owe(CellData& cells, int index) {
    // Here cells is the saved data passed in, hiding the member handle of the same name. At the
    // limit the new dragon is refused and those already owed are kept.
    if (cells.Owed.size() >= CellData::MaxOwed) {
        sf::Log::Warn("hangar: {} dragons are already owed; a level {} dragon is not added", CellData::MaxOwed,
                      index + 1);
        return;
    }
    cells.Owed.push_back(std::max(index, 0));
    sf::Log::Info("hangar: no free cell for a level {} dragon; it is owed until one frees", index + 1);
}

// Owed dragons take cells as they free, oldest first.
void MergeController::Update() {
    // At most one owed dragon is placed per frame, so three owed dragons with three free cells
    // take three frames.
    if (!cellData || cellData->Owed.empty()) return;
    if (Cell* cell = CellsController::FirstFreeCell(*cellData)) {
        // Copied out before the erase, which destroys the element.
        const int index = cellData->Owed.front();
        cellData->Owed.erase(cellData->Owed.begin());
        sf::Log::Info("hangar: a level {} dragon is placed on the field (owed)", index + 1);
        CreateSkin(index, *cell);
    }
}

CellView& MergeController::ViewOf(const Cell& cell) {
    CellViews* views = CellViews::Of(engine());
    // Callers can read and write the result without a null check. The spare is wiped at each
    // failed lookup, so nothing stored in it lasts.
    if (!views || !cellData || cellData->IndexOf(cell) >= cellData->Cells.size()) return spareView = {};
    return views->At(cellData->IndexOf(cell));
}

skyfang::Merge* MergeController::CreateSkin(int index, Cell& cell) {
    const int row = ModelRow(index);
    sf::GameObject* obj = engine().Instantiate(bot, cell.CellGO, sf::Quat::Identity());
    auto* dragon = obj ? obj->GetComponent<skyfang::Merge>() : nullptr;
    // Returns before the cell is touched, so a missing template does not leave it busy with no
    // dragon.
    if (!dragon) {
        sf::Log::Error("hangar: dragon template '{}' is missing", bot);
        return nullptr;
    }
    // Must be set before the dragon's OnStart, which takes its level text and payout from it.
    dragon->Index = index;
    dragon->cell = &cell;
    dragon->controller = *this;
    dragon->trashHandle = trash;
    dragon->PsSelected = ViewOf(cell).psSelected;
    dragon->PsDeselected = ViewOf(cell).psDeselected;
    // In a merge this is the partner's cell and already busy. The partner is destroyed afterwards
    // without freeing it, so it stays taken for the new dragon.
    cell.IsBusy = true;
    // The real level is saved, not the wrapped model row, so levels beyond the table survive a
    // reload.
    cell.Index = index;
    if (row >= 0) {
        const std::string& skin = skinsController->Skins[static_cast<size_t>(row)];
        if (sf::GameObject* look = engine().Instantiate(skin, &obj->transform())) {
            // Higher levels stand a little larger on the field.
            look->transform().localScale = sf::Vec3{1, 1, 1} * (0.52f + 0.012f * static_cast<float>(row));
            // The dragon destroys this start effect one second after its own OnStart.
            dragon->PsStart = engine().Instantiate(ps, &look->transform());
            ViewOf(cell).dragonModel = look;
        }
    }
    ViewOf(cell).CurrentModel = obj;
    dragon->OnMerge.Add(this, &MergeController::Merge);
    // Raised when the dragon is dropped on the showcase. The cast picks the int overload over the
    // one taking a model name.
    dragon->OnUpdate.Add(this, static_cast<void (MergeController::*)(int)>(&MergeController::UpdModel));
    // Handles of dragons gone since are dropped here, so the list does not grow with each merge.
    std::erase_if(merges, [](const sf::Handle<skyfang::Merge>& h) { return !h.Get(); });
    merges.emplace_back(dragon);
    return dragon;
}

int MergeController::LayoutRow(const CellsSettings& settings, int index) {
    int row = 0;
    for (size_t r = 0; r < settings.NumberOfCells.size(); ++r)
        if (settings.NumberOfCells[r].Levels <= index + 1) row = static_cast<int>(r);
    return row;
}

void MergeController::ChangeCells(int index) {
    if (!cellData || !cellsSettings || cellsSettings->NumberOfCells.empty()) return;
    const auto& layout = cellsSettings->NumberOfCells[static_cast<size_t>(LayoutRow(*cellsSettings, index))];
    // All cells are closed first and the leading ones reopened below. Only IsOpen changes, so a
    // busy cell keeps its dragon in the save.
    for (auto& cell : cellData->Cells) {
        cell.IsOpen = false;
        Play(ViewOf(cell).psDeselected, false);
        Play(ViewOf(cell).psSelected, false);
    }
    const int sceneCells = cells.Get() ? cells.Get()->SceneCellCount() : static_cast<int>(cellData->Cells.size());
    // A layout of 12 cells with 9 in the scene and 10 saved opens 9.
    const int open = std::min({layout.CellsCount, sceneCells, static_cast<int>(cellData->Cells.size())});
    for (int k = 0; k < open; ++k) {
        Cell& cell = cellData->Cells[static_cast<size_t>(k)];
        cell.IsOpen = true;
        Play(ViewOf(cell).psDeselected, true);
        // A cell the layout gives no position for keeps the one it has.
        if (k < static_cast<int>(layout.Postions.size())) cell.CellGO = layout.Postions[static_cast<size_t>(k)];
        MoveMarker(ViewOf(cell).psDeselected, cell.CellGO);
        MoveMarker(ViewOf(cell).psSelected, cell.CellGO);
    }
    if (taskData) taskData->CellsAchievement = open;
    // Merging dragons are moved by their tweens and a held one by the pointer, so neither is
    // pulled away; a held one returns to the new position on release.
    for (auto* dragon : Dragons())
        if (dragon->cell && !dragon->IsMerging() && !dragon->IsHeld()) dragon->transform().SetPosition(dragon->cell->CellGO);
}

int MergeController::ModelForLevel(int level) const {
    if (scName && level >= 0 && level < static_cast<int>(scName->Sheet1.size())) {
        const std::string& names = scName->Sheet1[static_cast<size_t>(level)].NameEng;
        // The first model whose name occurs anywhere in the level's English name wins, so if one
        // model name is part of another, table order decides.
        for (int m = 0; m < skinsController->Count(); ++m)
            if (names.find(skinsController->Skins[static_cast<size_t>(m)]) != std::string::npos) return m;
    }
    // A names row that matches no model: the level's own row.
    return ModelRow(level);
}

// Called from inside the partner's last step: the partner still exists and is destroyed right
// after this returns.
void MergeController::Merge(int index, Cell* cell) {
    if (!cell || !dataSaver) return;
    int n = sf::SaturatingAdd(index, 1);
    // Uses the unwrapped level, so it must come before the modulo below. With 30 models, merging
    // index 29 creates a dragon of index 30, while n becomes 0 for the sound and the comparison
    // with the highest level.
    CreateSkin(n, *cell);
    const int count = skinsController->Count();
    if (n >= count) n %= count;
    taskData->MergeAchievement = sf::SaturatingAdd(taskData->MergeAchievement, 1);
    taskData->MergeDaily = sf::SaturatingAdd(taskData->MergeDaily, 1);
    if (auto* audio = AudioManager::Instance(engine())) audio->PlayByLevel(audio->MergeSoundsClips, n, count);
    SkinData& skins = dataSaver->SkinsData;
    // Ordinary merges end here; what follows happens only on a new highest level.
    if (skins.IndexSkin >= n) return;
    const int m = ModelForLevel(n);
    // Stored before the events below are raised, so their listeners already see the new level.
    skins.IndexSkin = n;
    sf::Log::Info("hangar: dragon level {} reached at {:.1f} s", n + 1, engine().time().time);
    UpdModel(m);
    // The overload taking a name fills the unlock panel and counts the unlock; the one above
    // changes the showcase.
    UpdModel(skinsController->Skins[static_cast<size_t>(m)]);
    // This is the controller's own event without arguments, not the dragon's event that led here.
    OnMerge.Raise();
    for (auto& p : redPoints)
        if (auto* o = p.Get()) o->SetActive(true);
    if (auto* panel = unlockedPanel.Get()) panel->SetActive(true);
    // Hidden while the panel shows; ClosePanel brings it back.
    if (auto* main = mainCanvas.Get()) main->SetActive(false);
    Play(psUnlockedPanel, true);
    if (auto* audio = AudioManager::Instance(engine())) audio->PlayStinger(audio->UnlockSoundsClips);
    const auto& rows = cellsSettings->NumberOfCells;
    if (rows.empty()) return;
    // The row is looked up by the level before the merge, the last row serving for levels past the
    // end. It only decides whether the field is laid out again: a last row with Levels 5 and index
    // 8 changes nothing. Which layout applies is chosen by LayoutRow inside ChangeCells.
    const auto& r = index < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index)] : rows.back();
    if (r.Levels > index) ChangeCells(n);
}

void MergeController::UpdModel(int indexSkin) {
    if (!dataSaver) return;
    // Keeps the index as given; only the model lookup below wraps it.
    dataSaver->SkinsData.CurrentSkin = indexSkin;
    sf::GameObject* holder = model.Get();
    sf::GameObject* copy = nullptr;
    const int row = ModelRow(indexSkin);
    if (holder) {
        DestroyChildren(engine(), *holder);
        if (row >= 0) copy = engine().Instantiate(skinsController->Skins[static_cast<size_t>(row)], &holder->transform());
        if (auto* a = holder->GetComponent<sf::Animator>()) engine().Destroy(*a);
    }
    // Terms count from 1: index 4 asks for "Dragon 5" and "Dragon 5 Description".
    GlobalFunctions::SetTerm(localizeName.Get(), sf::Format("Dragon {0}", indexSkin + 1));
    GlobalFunctions::SetTerm(localizeDescription.Get(), sf::Format("Dragon {0} Description", indexSkin + 1));
    // Raised last, when the save and the showcase are up to date. The copy is null without a
    // holder or a model row, so listeners must allow for that.
    Upd.Raise(indexSkin, copy);
}

// The panel shows the dragon's picture (the icon of its model row) in place of the
// model itself: the panel is drawn over the world.
void MergeController::UpdModel(const std::string& dragonModel) {
    if (sf::GameObject* holder = unlockedPanelModel.Get()) {
        DestroyChildren(engine(), *holder);
        const auto& skins = skinsController->Skins;
        const auto it = std::find(skins.begin(), skins.end(), dragonModel);
        // Equals the table's size when the name is not found, and the bounds check below guards
        // the icon lookup.
        const size_t row = static_cast<size_t>(it - skins.begin());
        auto* graphics = engine().Get<sf::Graphics>();
        auto& copy = scene().CreateObject(dragonModel, &holder->transform());
        copy.AddComponent<sf::RectTransform>().Stretch();
        auto& image = copy.AddComponent<sf::Image>();
        image.preserveAspect = true;
        // The picture must not catch presses meant for the panel's controls.
        image.raycastTarget = false;
        if (graphics && row < skinsController->DragonsIcon.size())
            image.sprite = graphics->Sprites().Find(skinsController->DragonsIcon[row]);
        if (auto* label = unlockedName.Get())
            GlobalFunctions::SetTerm(LocalizeOf(label), sf::Format("Dragon {0}", static_cast<int>(row) + 1));
    }
    // Counted even when there is no panel to fill, and before the report, which sends this total.
    dataSaver->SkinsData.TotalIndexSkin = sf::SaturatingAdd(dataSaver->SkinsData.TotalIndexSkin, 1);
    ReportSkinUnlock();
}

void MergeController::ReportSkinUnlock() {
    AnalyticsEvents::SkinUnlock(engine(), dataSaver->SkinsData.TotalIndexSkin);
}

void MergeController::ClosePanel() {
    if (auto* panel = unlockedPanel.Get()) panel->SetActive(false);
    if (auto* main = mainCanvas.Get()) main->SetActive(true);
    // Raised after both canvases have switched, so a listener finds the main one active again.
    OnClosedPanel.Raise();
}

bool MergeController::PanelOpen() const {
    auto* panel = unlockedPanel.Get();
    return panel && panel->ActiveSelf();
}

std::vector<skyfang::Merge*> MergeController::FieldDragons() const {
    std::vector<skyfang::Merge*> out;
    for (auto* m : Dragons())
        if (m->gameObject().ActiveInHierarchy()) out.push_back(m);
    return out;
}

std::vector<skyfang::Merge*> MergeController::Dragons() const {
    std::vector<skyfang::Merge*> out;
    for (auto& h : merges)
        if (auto* m = h.Get(); m && !m->Destroyed()) out.push_back(m);
    return out;
}

}  // namespace skyfang
