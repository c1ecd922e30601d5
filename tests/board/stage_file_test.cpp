/*
 * Checks the whole way of a stage from source text through compiled bytes to a board ready to
 * play, and then the draw of its colours. SampleFile and kSampleSource describe one stage in two
 * forms: the compiler must turn the second into the first, and the reader tests change single
 * bytes of the first and look at the refusal. The StageLoading tests go further, through the
 * harness or a QelStage, so they need the world and the object pools, while the compiler, reader
 * and weight tests run without either.
 */
#include <set>

#include "tests/board/random_stage.h"
#include "tests/board/stage_world.h"
#include "tools/stage_compiler/stage_compiler.h"

namespace gh {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Written out by hand, so that the compiler and the reader cannot agree on a mistake.
Bytes SampleFile() {
    // A jewel byte follows the kind only in the first mission: kind 2, jewel 3, then 0, 0, 1, 2,
    // which is 1 * 256 + 2 = 258 with the high byte first. The other two are a kind and four bytes
    // of goal. The tests below change bytes by their place, so a byte put in or taken out here
    // shifts all of their numbers.
    Bytes bytes = {
        25,  // moves
        3,  2,    3,    0,  0,    1,    2,    4,    0,
        0,  0,    0,    5,  0,    0,    0,    2,     // 258 blue, the spoons, 2 lamps
        0,  1,    2,    3,  4,    8,                 // colour slots, from byte 18
        24, 0,    16,   16, 0,    7,                 // weights
        1,  0,    3,                                 // one map, of three cells, from byte 30
        0,  0x00, 0x49, 0,  0x01, 0xc0, 0x08, 0x90,  // a chained blue bomb on grass; a spawner and exit
        1,  0x02, 0x22, 0,  0x00, 0x00, 0x20, 0xe8,  // a spoon in ice, on ceramic; spawns, warps rightwards
        10, 0x20, 0x00, 0,  0x18, 0x00, 0x00, 0x50,  // a stone; an exit, upwards
        1,  0,    10,   0,  1,                       // the warp, from byte 57
        0,                                           // no normal outs
    };
    // The table starts at byte 63, after the 0 for the normal outs, and ends the file.
    Bytes flow(kMapCells);
    // A cell's place here is x * 9 + 8 - y, so columns follow one another and each runs from the
    // top down, unlike the cell keys, which are y * 9 + x. Cells 0,0 and 1,0 are at 8 and 17, and
    // cell 1,1 is at 16. The value is the group's number plus one, and 0 means no group.
    flow[8] = flow[9 + 8] = 1;
    flow[9 + 7] = 2;
    bytes.insert(bytes.end(), flow.begin(), flow.end());
    return bytes;
}

// Rows are written from the top, so the stone S4 is at 1,1 and has key 10, and the bomb is at 0,0.
// The capital letter marks where a warp starts and the small one where it ends: here from 1,0 to
// 1,1. No spawners are given, so they follow from the flow: 0,0 lies under a hole and nothing
// leads into 1,0, but the warp feeds the stone's cell.
constexpr char kSampleSource[] = R"(
title A sample  // with a comment
moves 25
colours red:24 green blue
goals blue 258, spoon, lamp 2
drops lamp:7
map
  #     S4
  b*+x2 U+i2
under
  #  .
  g3 t
gravity
  # ^
  . >
warps
  # a
  . A
)";

TEST(StageCompiler, WritesTheExactFile) {
    EXPECT_EQ(bake::CompileStage(kSampleSource), SampleFile());
}

// A cell spawns if no other cell feeds it. In the first case 18 and 19 are the top row and 1 lies
// under the hole at 10; `outer` drops the 1. With the gravity v < / v ^ jewels go 1, 10, 9, 0, so
// only 1 is left without a feeder. A link from 0 to 10 leaves 9 alone, and a picture of spawners
// replaces the derived ones.
TEST(StageCompiler, DerivesSpawnersFromTheFlow) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"map: . . / . # / . .", {1, 18, 19}},      {"map: . . / . # / . . ; spawners outer", {18, 19}},
        {"map: . . / . . ; gravity left", {1, 10}}, {"map: . . / . . ; gravity: v < / v ^", {1}},
        {"map: . . / . . ; links: . a / A .", {9}}, {"map: . . / . . ; spawners: . . / * .", {0}},
        {"map: . . / . . ; spawners none", {}},
    };
    for (const auto& [source, expected] : cases) {
        const MapRecord map = StageFromSource(TestSource(source)).maps.front();
        std::vector<int> spawners;
        for (int key = 0; key < kMapCells; ++key) {
            if (map.cells[key].isMakeBlock) spawners.push_back(key);
        }
        EXPECT_EQ(spawners, expected) << source;
    }
}

TEST(StageCompiler, NamesTheLineOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"map: . . / . q", "line 6: 'q' means nothing here"},
        {"map: . . / .", "line 6: the row has 1 cells, not 2"},
        {"map: B9", "line 5: '9' is not a number from 1 to 8"},
        {"map: . # ; under: g g", "line 7: 'g' lies on a hole"},
        {"map: . . ; over: i . / . .", "has 2 rows, its map 1"},
        {"map: . . ; warps: A .", "'A' has no other end"},
        {"map: . . ; gravity: > <", "line 4: jewels fall in a circle"},
        {"goals box ; map: . .", "line 4: the goal 'box' cannot be met"},
        {"colours 3 ; goals blue 2 ; map: . b", "'blue' cannot be met"},
        {"goals red ; map: .", "'red' needs a number"},
        {"goals lamp 1, teddy 1 ; map: .", "lamps or teddies, not both"},
        {"map: . ; map: .", "cannot span several maps"},
        {"under g", "a layer must follow its map"},
        {"", "the stage has no map"},
    };
    for (const auto& [source, message] : cases) {
        const std::string text = TestSource(source);
        EXPECT_THAT([&] { bake::CompileStage(text); },
                    ThrowsMessage<bake::StageSourceError>(HasSubstr(message)));
    }
}

using StageLoading = StageWorld;

// The number in the file's name is one more than the stage's index, hence 901 for 900.
TEST_F(StageLoading, AFileBecomesABoard) {
    const Bytes bytes = SampleFile();
    SetResource("MapData/901", std::string(bytes.begin(), bytes.end()));
    const Ref<QelStage> stage = QelStage::Create(harness);
    ASSERT_TRUE(stage->LoadStageData(900));

    EXPECT_EQ(PictureOf(stage->NowMap()), "# S4\nb*+g3+x2 U+t+i2\n");
    EXPECT_EQ(stage->MoveRetain(), 25);
    // The file holds 0 as the goal for spoons, and the board shows 1, the one spoon that lies on
    // the map.
    EXPECT_THAT(stage->MissionRetainValues(), ElementsAre(258, 1, 2));
    EXPECT_EQ(stage->CellAt({0, 0}).CellType(), CELL_TYPE::OUTPUT);
    EXPECT_TRUE(stage->CellAt({1, 0}).IsWarpTo() && stage->CellAt({1, 0}).IsBlockMake());
    EXPECT_EQ(stage->CellAt({1, 0}).BlockMoveDirection(), CellIndex::Right);
    EXPECT_TRUE(stage->CellAt({1, 1}).IsWarpFrom() && !stage->CellAt({1, 1}).IsBlockMake());

    const QelFlow flow = LoadStageFile(900).maps.front().flow;
    EXPECT_THAT(flow.Groups().at(0), ElementsAre(CellIndex(0, 0), CellIndex(1, 0)));
    EXPECT_THAT(flow.Groups().at(1), ElementsAre(CellIndex(1, 1)));
    stage->Dispose(true);
}

// Each change spoils one byte of a sound file, so the message can only come from that byte. The
// cell records are eight bytes long and start at 33, 41 and 49, so a 0 in byte 41 repeats the
// first record's cell. The 8 refused in byte 18 is accepted in byte 23, the last colour slot. With
// 0x00 in byte 56 the stone falls down to 1,0, whose warp brings it back to 1,1.
TEST(StageReader, RefusesWhatIsOutOfRangeAndSaysWhere) {
    const std::tuple<int, int, const char*> changes[] = {
        {1, 5, "byte 1: 5 is out of range for the number of missions"},
        {3, 9, "byte 3: 9 is out of range for a mission's jewel"},
        {4, 0x80, "for a goal"},
        {18, 8, "byte 18: 8 is out of range for a colour slot"},
        {30, 0, "for the number of maps"},
        {31, 4, "for a direction"},
        {33, 81, "byte 33: 81 is out of range for a cell"},
        {41, 0, "the cell is listed twice"},
        {40, 0x14, "unknown cell type"},
        {59, 200, "byte 59"},
        {56, 0x00, ""},  // the stone's cell falls back into the warp that feeds it
    };
    for (const auto& [place, value, message] : changes) {
        Bytes bytes = SampleFile();
        bytes[place] = static_cast<std::uint8_t>(value);
        // The empty message stands for the closed loop, whose text is too long for the table.
        const std::string expected =
            *message ? message : "map 1: gravity and warps lead from cell 1,0 into a closed loop";
        EXPECT_THAT(
            [&] { ReadStageFile(bytes, "sample"); },
            ThrowsMessage<StageError>(testing::AllOf(testing::StartsWith("sample: "), HasSubstr(expected))));
    }
    // Every shorter length must be refused, down to an empty file, so no part at the end is
    // optional.
    const Bytes whole = SampleFile();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(ReadStageFile(std::span(whole).first(size), "sample"), StageError) << size;
    }
}

TEST(StageReader, TakesWhatIsOddButDoesNoHarm) {
    Bytes strayPair = SampleFile();
    // With 3 in byte 58 the pair is dropped and its 255 does not matter, whereas a 200 in byte 59
    // beside the sample's 0 is refused.
    strayPair[58] = 3;
    strayPair[59] = 255;
    EXPECT_THAT(ReadStageFile(strayPair, "sample").pairs, testing::IsEmpty());

    // The stone's cell faces the hole that its warp starts from, so nothing can go round.
    Bytes warpFromAHole = SampleFile();
    // Key 19 is 2 * 9 + 1, the place above the stone's 10, and none of the three records lists it.
    warpFromAHole[61] = 19;
    EXPECT_NO_THROW(ReadStageFile(warpFromAHole, "sample"));

    Bytes jewelAndLamp = SampleFile();
    jewelAndLamp[35] = 0x05;
    // A byte after the flow table is ignored, not refused.
    jewelAndLamp.push_back(0xff);
    const CellContents cell = ReadStageFile(jewelAndLamp, "sample").maps.front().Contents().front();
    EXPECT_TRUE(cell.kinds.Has(QelGOType::Bomb) && cell.kinds.Has(QelGOType::Lamp));
}

TEST_F(StageLoading, ARefusedStageTakesNothingFromThePools) {
    const Ref<QelStage> stage = QelStage::Create(harness);
    EXPECT_FALSE(stage->LoadStageData(9999));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("MapData/10000")));
    // The fixture's destructor compares this with the number of errors logged. The loads refused
    // below throw instead of logging, so it stays at 1.
    expectedErrors = 1;
    stage->Dispose(true);

    // A fixed line, no room for a move, and too few colours.
    for (const char* map : {"r r r / . . . / . . .", ". / .", "g g . r r / . . . . . ; colours red"}) {
        // The faulty map comes second, after one that can be filled, so the count of the pools
        // also shows that nothing was taken for the first. The goal is given because the one that
        // TestSource fills in cannot span several maps.
        EXPECT_THAT([&] { Load(std::string("goals box ; map: B . . / . . . ; map: ") + map); },
                    ThrowsMessage<StageError>(HasSubstr("cannot be filled")));
        EXPECT_EQ(Pools().out, 0);
    }
    // The same three reds are allowed once the middle one is covered, since they then form no
    // line.
    Load("map: r r r / . . . / . . . ; over: . i . / . . . / . . .");
}

// The weight of 255 is capped at 40, which still gives red 40 of 42 draws, so a plain draw for
// each cell would nearly always make a line. Ten runs are made because the fill is random.
TEST_F(StageLoading, OneColourThatOutweighsTheRestStillFillsAMap) {
    std::string source = "colours red=255 green=1 blue=1 ; map";
    for (int y = 0; y < kMapSide; ++y) source += " / . . . . . . . . .";
    for (int run = 0; run < 10; ++run) {
        ASSERT_NO_THROW(Load(source));
        EXPECT_FALSE(HasLine(Stage().NowMap().Contents()));
    }
}

TEST_F(StageLoading, EachLoopOfTheStagesCutsTheMovesDownToAMinimum) {
    SetTable("Stage", "1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1\n");
    SetTable("LoopStage", "1,1,0,1,18\n");
    PatchTuning("LevelDesignSetting", R"({"InGameStageProperties": {"_loopStageReduceMove": 10}})");
    for (const auto& [stageIndex, moves] : {std::pair(0, 25), {2, 21}, {9, 18}}) {
        Player().SetInGameStageNum(stageIndex);
        Load("moves 25 ; map: r");
        EXPECT_EQ(Stage().MoveRetain(), moves);
    }
}

TEST_F(StageLoading, EveryStageOfTheGameLoads) {
    const std::vector<std::string> files = Resources::Instance().List("MapData");
    ASSERT_FALSE(files.empty());
    // The name is cut after its slash, and a file whose name is no number fails the test through
    // value().
    for (const std::string& file : files) {
        const int number = ParseInt(file.substr(file.find('/') + 1)).value();
        EXPECT_NO_THROW(harness.Load(LoadStageFile(number - 1))) << file;
    }
}

// With the first four slots fixed, the result is the same for every seed: JEWELRY_4 and then
// JEWELRY_5.
TEST(SpawnWeights, RandomSlotsTakeFreeColoursButTheLast) {
    using enum ADD_JEWELRY_TYPE;
    for (int seed = 0; seed < 20; ++seed) {
        Random random(seed);
        BySlot<ADD_JEWELRY_TYPE> slots{JEWELRY_0, JEWELRY_1,      JEWELRY_2,
                                       JEWELRY_3, JEWELRY_RANDOM, JEWELRY_RANDOM};
        ChooseRandomColours(slots, random);
        EXPECT_THAT(std::span(slots).last(2), ElementsAre(JEWELRY_4, JEWELRY_5));
    }

    // The make slot's colour is left to the falling colours as well.
    bool isThreeDrawn = false;
    for (int seed = 0; seed < 20; ++seed) {
        Random random(seed);
        BySlot<ADD_JEWELRY_TYPE> slots;
        slots.fill(JEWELRY_RANDOM);
        slots.back() = JEWELRY_3;
        ChooseRandomColours(slots, random);
        EXPECT_EQ(slots.back(), JEWELRY_3);
        const std::set<ADD_JEWELRY_TYPE> drawn(slots.begin(), slots.begin() + kMakeSlot);
        // Five different values in the set mean that no colour was drawn twice.
        EXPECT_EQ(drawn.size(), 5u);
        EXPECT_LE(*drawn.rbegin(), JEWELRY_5);
        isThreeDrawn |= drawn.contains(JEWELRY_3);
    }
    EXPECT_TRUE(isThreeDrawn);
}

// The shares show the rules. Without the make slot its 9 does not count: 16 / 80. A falling
// colour's weight stops at 40, but the make slot's 64 counts in full: 16 / 128. Each destroyed
// jewel adds 3, up to 9: two give (16 + 6) / (64 + 6), and four give 25 / 73, not 28 / 76.
TEST(SpawnWeights, AreCappedAndFavourWhatWasDestroyed) {
    struct Case {
        BySlot<int> rates;
        int destroyedOfFirst;
        bool withMakeSlot;
        double shareOfFirst;
    };
    const Case cases[] = {
        {{16, 16, 16, 16, 16, 9}, 0, false, 1 / 5.0}, {{100, 1, 1}, 0, false, 40 / 42.0},
        {{16, 16, 16, 16}, 2, false, 22 / 70.0},      {{16, 16, 16, 16}, 4, false, 25 / 73.0},
        {{16, 16, 16, 16, 0, 64}, 0, true, 1 / 8.0},
    };
    Random random;
    for (const Case& c : cases) {
        const SpawnWeights weights(StageInfo{.JewelryRates = c.rates});
        constexpr int kDraws = 40'000;
        int hits = 0;
        for (int i = 0; i < kDraws; ++i) {
            // Made anew for each draw, because Draw takes one off the count of the slot that it
            // picks, though never below 0.
            BySlot<int> destroyed{c.destroyedOfFirst};
            const bool isFirst = weights.Draw(random, destroyed, c.withMakeSlot) == 0;
            hits += isFirst;
            ASSERT_EQ(destroyed[0], std::max(c.destroyedOfFirst - isFirst, 0));
        }
        // At 40,000 draws the standard deviation is at most about 0.0024, so the margin is over
        // three of them and still tells 25 / 73 from 28 / 76.
        EXPECT_NEAR(static_cast<double>(hits) / kDraws, c.shareOfFirst, 0.008);
    }
}

}  // namespace
}  // namespace gh
