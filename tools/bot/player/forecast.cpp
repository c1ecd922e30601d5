/*
 * Estimates what a swap is worth by playing it on a copy of the board. WorthOfSwap turns down
 * swaps that cannot be made, and Forecast::Swap then matches or combines the two pieces; the hits,
 * and the specials that they set off, change the copy and add to one sum. Nothing falls or
 * refills, so what would follow later is not counted, apart from a value for specials in hand. A
 * Forecast serves one swap only, because board and sum are used up.
 */
#include "tools/bot/player/forecast.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gh::bot {
namespace {

using enum QelGOType;

// Added when a new special would lie beside a free one, with which it could be combined later.
constexpr float kPairOfSpecials = 30;
// Any break keeps cans or tiles from spreading in that turn.
constexpr float kSpreadHeldBack = 6;

// Of having one on the board, for a later turn.
float WorthInHand(QelGOType special) {
    return special == Rainbow ? 60 : special == Bomb ? 36 : 20;
}

class Forecast {
public:
    explicit Forecast(const Sight& sight) : _sight(sight), _board(sight.board) {}

    std::optional<float> Swap(CellIndex from, CellIndex to) {
        SeenCell& a = At(from);
        SeenCell& b = At(to);
        // Must come before the pieces change places, since MoveLamp looks for the lamp in the cell
        // it leaves.
        MoveLamp(from, to);
        MoveLamp(to, from);
        // Only the piece and its colour move; floor, carpet, ice and chain belong to the cell.
        std::swap(a.piece, b.piece);
        std::swap(a.colour, b.colour);
        const bool hasRainbow = a.piece.Is(Rainbow) || b.piece.Is(Rainbow);
        if ((a.IsSpecial() && b.IsSpecial()) ||
            (hasRainbow && IsJewel(a.piece.type) && IsJewel(b.piece.type))) {
            Combine(from, to);
            return _worth;
        }
        // Match changes the board and must run for both cells. Its result for `to` is kept first,
        // so that the || below cannot skip either call.
        const bool isMatch = Match(to);
        return Match(from) || isMatch ? std::optional(_worth) : std::nullopt;
    }

private:
    SeenCell& At(CellIndex index) { return _board[index.GetIndex()]; }
    bool IsOnBoard(CellIndex index) { return index.IsOnGrid() && At(index).isVisible; }

    void MoveLamp(CellIndex from, CellIndex to) {
        if (!At(from).piece.Is(Lamp)) return;
        // From 5 steps to 3 is a gain of 2; a move away from the exit gives a negative one and
        // lowers the worth.
        const int gain = _sight.stepsToExit[from.GetIndex()] - _sight.stepsToExit[to.GetIndex()];
        _worth += _sight.lampStepWorth * static_cast<float>(gain);
    }

    // Adds the run through `centre` if it is long enough to match, and gives its length.
    int AddRun(CellIndex centre, CellIndex step, std::vector<CellIndex>& cells) {
        const std::size_t before = cells.size();
        for (const CellIndex way : {step, -step}) {
            for (CellIndex at = centre + way; at.IsOnGrid() && At(at).MatchColour() == At(centre).colour;
                 at = at + way) {
                cells.push_back(at);
            }
        }
        const int length = static_cast<int>(cells.size() - before) + 1;
        // Takes back only what this call added, as `cells` may already hold the other run. With
        // one match on one side and two on the other, three cells stay and the length is 4,
        // counting the centre.
        if (length < 3) cells.resize(before);
        return length;
    }

    bool Match(CellIndex centre) {
        if (At(centre).colour < 0) return false;
        std::vector<CellIndex> cells;
        const int across = AddRun(centre, CellIndex::Right, cells);
        const int upright = AddRun(centre, CellIndex::Up, cells);
        if (cells.empty()) return false;
        // AddRun leaves the centre out, so it is added once here and is hit once even where two
        // runs cross.
        cells.push_back(centre);

        // This and `beside` are worked out before the first hit, because hits break chains and lay
        // carpet and would change the answers. As a set, `beside` holds a cell once even if it
        // touches several matched ones.
        const bool spreads = std::ranges::any_of(cells, [&](CellIndex at) { return At(at).hasCarpet; });
        CellSet beside;
        for (const CellIndex at : cells) {
            for (const CellIndex side : CellIndex::FourDirection) {
                if (IsOnBoard(at + side) && !At(at).chain) beside.set((at + side).GetIndex());
            }
        }
        for (const CellIndex at : cells) Hit(at, spreads);
        for (int key = 0; key < kMapCells; ++key) {
            if (beside[key]) HitFromBeside(CellIndex::FromKey(key));
        }
        const int longest = std::max(across, upright);
        const bool isCorner = std::min(across, upright) >= 3;
        // Five in a row leave a Rainbow even if the runs also cross, two crossing runs of three or
        // four a Bomb, and a plain four a Transverse, whichever way it lies.
        if (longest >= 4 || isCorner) Leave(centre, longest >= 5 ? Rainbow : isCorner ? Bomb : Transverse);
        return true;
    }

    // Adds the worth only. The special is not put on the board, so the rest of this swap cannot
    // set it off.
    void Leave(CellIndex index, QelGOType special) {
        _worth += WorthInHand(special) + _sight.WorthOfHit(special);
        const bool hasPartner = std::ranges::any_of(CellIndex::FourDirection, [&](CellIndex side) {
            return IsOnBoard(index + side) && At(index + side).IsSpecial() && At(index + side).IsFree();
        });
        if (hasPartner) _worth += kPairOfSpecials;
    }

    // One hit on a thing, which is cleared when its hits run out. PostBox and Refrigerator are not
    // counted down and so stay where they are.
    void Wear(Thing& thing, float extra = 0) {
        _worth += _sight.WorthOfHit(thing.type) + extra;
        // The exchange gives this bonus once in a forecast, however many cans or tiles are hit.
        if ((thing.Is(Can) || thing.Is(Ceramic)) && !std::exchange(_holdsBackSpread, true))
            _worth += kSpreadHeldBack;
        if (!thing.Is(PostBox) && !thing.Is(Refrigerator) && --thing.hits == 0) thing = {};
    }

    // Breaking what lies over a goal, or in a lamp's way, is a step towards it.
    float WorthOfUncovering(CellIndex index) {
        const SeenCell& cell = At(index);
        const float floor = cell.floor       ? _sight.WorthOfHit(cell.floor.type)
                            : cell.hasCarpet ? 0
                                             : _sight.carpetWorth;
        // A floor hit worth 10 counts as 7 here, since uncovering it does not yet break it.
        return 0.7f * floor + _sight.placeWorth[index.GetIndex()];
    }

    void HitCover(CellIndex index) {
        SeenCell& cell = At(index);
        const float piece = cell.piece && !IsJewel(cell.piece.type) ? _sight.WorthOfHit(cell.piece.type) : 0;
        // Ice is worn before a chain. A piece beneath that is not a jewel adds its worth too.
        Wear(cell.ice ? cell.ice : cell.chain, piece + WorthOfUncovering(index));
    }

    // A chain shields the cell from hits beside it, and ice takes them in place of the piece.
    // Otherwise only the kinds listed here react; jewels do not.
    void HitFromBeside(CellIndex index) {
        SeenCell& cell = At(index);
        if (cell.chain) return;
        if (cell.ice) return HitCover(index);
        for (const QelGOType type : {Can, TeddyBear, PostBox, Box, Refrigerator}) {
            if (cell.piece.Is(type)) Hit(index, false);
        }
    }

    void Hit(CellIndex index, bool spreadsCarpet) {
        if (!IsOnBoard(index)) return;
        SeenCell& cell = At(index);
        // A cover takes the whole hit, and so does a piece that is not a jewel further down. Only
        // a jewel or an empty cell lets it through to the floor.
        if (!cell.IsFree()) return HitCover(index);
        const QelGOType type = cell.piece.type;
        if (type == Lamp || type == TrashCan || type == Spoon) return;
        if (cell.piece && !IsJewel(type))
            return Wear(cell.piece, type == PostBox ? 0 : WorthOfUncovering(index));

        // Stands before the floor is worn, so a floor that this very hit breaks gets no carpet
        // from it. The exchange counts new carpet once.
        if (spreadsCarpet && !cell.floor && !std::exchange(cell.hasCarpet, true))
            _worth += _sight.carpetWorth;
        if (cell.floor) Wear(cell.floor);
        if (!cell.piece) return;
        // The jewel must be gone before it goes off: its own blast hits this cell again, and two
        // specials in reach of each other would otherwise go on without end. That is why `type`
        // was copied earlier.
        TakeJewel(index);
        SetOff(type, index, cell.hasCarpet);
    }

    void TakeJewel(CellIndex index) {
        SeenCell& cell = At(index);
        // Reads the piece before it is cleared below. For a Bomb, 0.4 of 36, or 14.4, is taken off
        // again.
        _worth += 1 + _sight.placeWorth[index.GetIndex()] + _sight.WorthOfHit(cell.piece.type);
        if (cell.colour >= 0) _worth += _sight.colourWorth.at(cell.colour);
        // A special is not thrown away on nothing, but neither is it hoarded.
        if (cell.IsSpecial()) _worth -= 0.4f * WorthInHand(cell.piece.type);
        cell.piece = {};
        cell.colour = -1;
    }

    void SetOff(QelGOType type, CellIndex index, bool spreads) {
        if (IsLine(type)) SweepLine(index, type == Length ? CellIndex::Up : CellIndex::Right, spreads);
        // A square of 3 by 3, hit twice, so that the second time reaches what the first uncovered.
        if (type == Bomb) SweepSquare(index, 1, 2, spreads);
        if (type == Rainbow) StrikeColour(CommonestColour(), Puzzle, spreads);
    }

    void SweepLine(CellIndex centre, CellIndex step, bool spreads) {
        Hit(centre, spreads);
        for (const CellIndex way : {step, -step}) {
            // Each arm starts afresh and spreads carpet from the first carpeted cell it meets
            // outwards. Cells off the board are passed over without ending the line.
            bool carries = spreads;
            for (CellIndex at = centre + way; at.IsOnGrid(); at = at + way) {
                carries |= At(at).hasCarpet;
                Hit(at, carries);
            }
        }
    }

    void SweepSquare(CellIndex centre, int reach, int times, bool spreads) {
        for (int time = 0; time < times; ++time) {
            for (int dx = -reach; dx <= reach; ++dx) {
                for (int dy = -reach; dy <= reach; ++dy) Hit(centre + CellIndex(dx, dy), spreads);
            }
        }
    }

    int CommonestColour() const {
        const auto count = [&](int colour) { return std::ranges::count(_board, colour, &SeenCell::colour); };
        // On a tie the lowest colour wins. Jewels already taken have colour -1 and are not
        // counted.
        return std::ranges::max({0, 1, 2, 3, 4}, {}, count);
    }

    // Each jewel of the colour goes off as that kind.
    void StrikeColour(int colour, QelGOType type, bool spreads) {
        // Targets are chosen from the board as it was, so a jewel that an earlier blast took still
        // goes off in its turn.
        const SeenBoard before = _board;
        for (int key = 0; key < kMapCells; ++key) {
            if (before[key].MatchColour() != colour) continue;
            const CellIndex at = CellIndex::FromKey(key);
            Hit(at, spreads);
            for (const CellIndex side : CellIndex::FourDirection) {
                if (IsOnBoard(at + side)) HitFromBeside(at + side);
            }
            // Lines alternate by cell: key 6 gives Length and key 7 Transverse. Other kinds go off
            // as they are.
            SetOff(IsLine(type) && key % 2 == 0 ? Length : IsLine(type) ? Transverse : type, at, spreads);
        }
    }

    void Combine(CellIndex from, CellIndex to) {
        const bool spreads = At(from).hasCarpet || At(to).hasCarpet;
        // The cases below rely on the enum having the lines before Bomb and Bomb before Rainbow. A
        // lesser of Rainbow then means two of them.
        const auto [lesser, greater] = std::minmax({At(from).piece.type, At(to).piece.type});
        // Read before TakeJewel sets the colours to -1. If one piece has no colour, the greater
        // value is that of the other.
        const int colour = std::max(At(from).colour, At(to).colour);
        TakeJewel(from);
        TakeJewel(to);
        // With a reach of the map's side, the square covers the whole board from any cell; Hit
        // ignores what lies outside.
        if (lesser == Rainbow) return SweepSquare(to, kMapSide, 1, spreads);
        if (greater == Rainbow) return StrikeColour(colour, lesser, spreads);
        if (lesser == Bomb) return SweepSquare(to, 2, 4, spreads);
        // A line with a Bomb sweeps three rows and three columns, two lines one of each.
        const int reach = greater == Bomb ? 1 : 0;
        for (int offset = -reach; offset <= reach; ++offset) {
            SweepLine(to + CellIndex(0, offset), CellIndex::Right, spreads);
            SweepLine(to + CellIndex(offset, 0), CellIndex::Up, spreads);
        }
    }

    const Sight& _sight;
    // Hits change this copy, while the worths in `_sight` stay as they were before the swap.
    SeenBoard _board;
    float _worth = 0;
    bool _holdsBackSpread = false;
};

}  // namespace

std::optional<float> WorthOfSwap(const Sight& sight, CellIndex from, CellIndex to) {
    const SeenCell& target = sight.board[to.GetIndex()];
    // A piece may also be moved into an empty cell, provided that the cell is free.
    const bool hasRoom = target.CanBeDragged() || (target.IsFree() && !target.piece);
    if (!sight.board[from.GetIndex()].CanBeDragged() || !hasRoom) return std::nullopt;
    return Forecast(sight).Swap(from, to);
}

}  // namespace gh::bot
