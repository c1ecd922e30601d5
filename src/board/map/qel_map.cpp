/*
 * Builds one board of a stage from its record and then answers for its live state. Loading takes
 * frames and cells from the pools in key order, which lets CellAt and Contents go by place in the
 * list. A routine then fills the mask over many frames, from the codes the frames hold. Moves are
 * searched on plain copies of the cells, and a result stays until the next search or Dispose.
 */
#include "board/map/qel_map.h"

#include <glm/common.hpp>
#include <set>

#include "board/map/qel_frame.h"
#include "board/object_pool_manager.h"
#include "board/running_stage.h"
#include "core/game/design_data.h"
#include "engine/draw/drawables/sprite_mask.h"
#include "engine/draw/list/pictures_ahead.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr float kMapPitch = 2 * ConstantData::MAP_SIZE_WIDTH;
constexpr CellIndex kMiddleCell{kMapSide / 2, kMapSide / 2};

// Within the map: the middle of the box around its board cells.
Vec2 VisibleCentre(const MapContents& map) {
    // Each bound starts at the opposite corner, so the first visible cell replaces both. With no
    // visible cell the mean is still the middle of the grid.
    Vec2 least = CellIndex(kMapSide - 1, kMapSide - 1).LocalPosition();
    Vec2 most = CellIndex::Zero.LocalPosition();
    for (int key = 0; key < kMapCells; ++key) {
        if (!map[key].isVisible) continue;
        least = glm::min(least, CellIndex::FromKey(key).LocalPosition());
        most = glm::max(most, CellIndex::FromKey(key).LocalPosition());
    }
    return (least + most) / 2.0f;
}

}  // namespace

void QelMap::Declare(Declaration<QelMap>& d) {
    d.Field("_goBoard", &QelMap::_goBoard);
    d.Field("_mask", &QelMap::_mask);
}
GH_COMPONENT(QelMap);

void QelMap::Dispose(bool isForce) {
    // Both lists must end up empty, since loading only appends to them and a key is a place in the
    // list.
    for (const Ref<QelCell>& cell : std::exchange(_cells, {})) cell->Dispose(isForce);
    for (const Ref<QelFrame>& frame : std::exchange(_frames, {})) frame->Dispose(isForce);
    _matchCandidateIndex.clear();
    _mask->tiles.clear();
    ObjectPoolManager::Instance().ObjectPoolMap().Dispose(this);
}

void QelMap::LoadMapData(const MapRecord& record, CellIndex place) {
    const MapContents contents = record.Contents();
    const Vec2 centre = VisibleCentre(contents);
    // Puts the middle of the visible shape, not of the grid, at the map's place. With only columns
    // 0 to 3 visible the centre is at column 1.5, so the map shifts 2.5 cells right.
    SetPosition(Vec2(place.X(), place.Y()) * kMapPitch + kMiddleCell.LocalPosition() - centre);
    _goBoard->SetLocalPosition(centre);

    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    for (int key = 0; key < kMapPoints; ++key) {
        const CellIndex point = CellIndex::FromKey(key, true);
        _frames.push_back(pools.ObjectPoolFrame().GetObject());
        _frames.back()->InitFrame(GetNode(), point, FrameCode(contents, point));
    }
    for (int key = 0; key < kMapCells; ++key) {
        _cells.push_back(pools.ObjectPoolQelCell().GetObject());
        _cells.back()->InitCell(*this, CellIndex::FromKey(key));
        if (record.cells[key].isVisible) _cells.back()->LoadCellData(record.cells[key]);
    }
    std::set<QelGOType> kinds;
    // This is a second pass because, until the loop above has ended, CellAt throws for the keys
    // still to come.
    for (const Ref<QelCell>& cell : _cells) {
        for (const Ref<QelGO>& object : cell->QelGOs()) {
            object->ChangeSprite();
            kinds.insert(object->Type());
        }
    }
    // An obstacle shows another picture at each hit, and a blast hits many at once. A jewel keeps its own.
    for (const QelGOType kind : kinds) {
        if (IsJewel(kind)) continue;
        PicturesAhead::Instance().Add(QelGO::PicturesOfKind(kind));
    }
    _matchCandidateIndex = FindMove(contents);
    StartRoutine(MakeMaskSprite());
}

// One corner a frame, which also sets how long the loading cover stays.
Routine QelMap::MakeMaskSprite() {
    for (const Ref<QelFrame>& frame : _frames) {
        const Vec2 size(kCellSize);
        _mask->tiles.push_back({DesignData::Instance().MaskTexture2D(frame->Value()),
                                {frame->GetNode().LocalPosition() - size / 2.0f, size}});
        co_await NextFrame();
    }
    RunningStage::Current().Host().SetLoadingState(false);
}

QelCell& QelMap::CellAt(CellIndex index) const {
    // Without this check a column past the end would pass for a cell of the next row: (9, 0) has
    // key 9, which is (0, 1).
    if (!index.IsOnGrid()) throw std::out_of_range("a cell beyond the map");
    return *_cells.at(index.GetIndex());
}

MapContents QelMap::Contents() const {
    MapContents contents;
    std::ranges::transform(_cells, contents.begin(), &QelCell::Contents);
    return contents;
}

bool QelMap::IsExistMatchCandidate() {
    _matchCandidateIndex = FindMove(Contents());
    return !_matchCandidateIndex.empty();
}

void QelMap::SwapCell(CellIndex index1, CellIndex index2, bool isSetZero, bool isRainbowBomb) {
    QelCell& cell1 = CellAt(index1);
    QelCell& cell2 = CellAt(index2);
    // Both are taken off before either is added, because a cell has at most one object of a kind
    // and two plain jewels are the same kind. A cell with nothing movable gives null, which the
    // loop skips.
    QelGO* block1 = cell1.RemoveObject(cell1.GetMoveAbleType());
    QelGO* block2 = isRainbowBomb ? nullptr : cell2.RemoveObject(cell2.GetMoveAbleType());
    for (const auto& [block, cell] : {std::pair(block1, &cell2), std::pair(block2, &cell1)}) {
        if (!block) continue;
        cell->AddObject(*block);
        if (isSetZero) block->GetNode().SetLocalPosition({});
    }
}

}  // namespace gh
