/*
 * Covers the baker's run as a whole: texts turned into a spreadsheet, names in templates checked,
 * the output folder guarded and work shared among threads. The tests run chosen steps and checks
 * on a content folder of their own and compare the list of faults or the files that come out.
 * Faults are expected together in one run, not just the first of them.
 */
#include <pugixml.hpp>

#include "tests/tools/bakery.h"
#include "tools/bake/template_check.h"
#include "tools/bake/texts.h"

namespace gh::bake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using BakeRun = Bakery;

TEST_F(BakeRun, TextsBecomeASpreadsheet) {
    // A text missing in one language is a fault, so the other fourteen need both ids as well, with
    // the same placeholder.
    for (const char* code :
         {"ko", "ja", "zhs", "zht", "it", "es", "fr", "id", "pt", "vi", "tr", "th", "ru", "hi"})
        Write(fmt::format("texts/{}.txt", code), "3 도토리\n7 ชา\u200B{0}\n");
    // Written with id 7 first, though the sheet must list 3 before 7. The ampersand and the tags
    // also have to be escaped, or the sheet would not load or read back the same.
    Write("texts/en.txt", "# Heading\n7 Tea & <color=#fff>cake</color>\\n{0}\n3 Acorn\n");
    // The carriage returns must not end up in the cells.
    Write("texts/de.txt", "3 Eichel\r\n7 {0} Tee\r\n");
    ASSERT_EQ(Run({BakeTexts}), "");

    pugi::xml_document sheet;
    ASSERT_TRUE(sheet.load_file((Output() / "Localization.xml").c_str()));
    const auto column = [&](int number) {
        std::vector<std::string> cells;
        // XPath counts cells from 1, so column 1 holds the ids.
        for (const auto& cell : sheet.select_nodes(fmt::format("//Row/Cell[{}]/Data", number).c_str())) {
            cells.emplace_back(cell.node().text().get());
        }
        return cells;
    };
    EXPECT_THAT(column(1), ElementsAre("ID", "int", "3", "7"));
    EXPECT_THAT(column(3), ElementsAre("en", "string", "Acorn", "Tea & <color=#fff>cake</color>\\n{0}"));
    EXPECT_THAT(column(7), ElementsAre("de", "string", "Eichel", "{0} Tee"));
}

TEST_F(BakeRun, EveryFaultInTheTextsIsToldAtOnce) {
    Write("texts/en.txt", "1 Level {0}\nMoves\n1 Stage {0}\n");
    Write("texts/de.txt", "1 Level\n2 Zug\n");
    Write("texts/fr.txt", "1 Niveau {0\n");
    Write("texts/ja.txt", "1 \U00013000{0}\n");
    Write("texts/ru.txt", "1 \xFF{0}\n");
    Write("texts/xx.txt", "");
    const std::string faults = Run({BakeTexts});
    // The last fault lists only languages with no line for text 1. French, Japanese and Russian
    // have one, and though it is faulty it is not also reported as missing.
    for (const char* fault :
         {"en.txt:2: expected an id", "en.txt:3: line 1 already has", "de.txt:1: the placeholders",
          "de.txt:2: there is no text 2", "xx.txt:1: the game has no such language",
          "fr.txt:1: the placeholders", "ja.txt:1: no font of the game has the character U+13000",
          "ru.txt:1: the text is not UTF-8",
          "en.txt:1: text 1 is missing in ko zhs zht it es id pt vi tr th hi"}) {
        EXPECT_THAT(faults, HasSubstr(fault));
    }
}

TEST_F(BakeRun, TemplatesMayNameOnlyWhatExists) {
    // A text id passes through two templates here: Button hands its text to Label as id, and Label
    // hands that to TextLocalize.
    Write("templates/Kit/kit.tpl", R"(Button:
  param text=""
  Face: use=Kit/Label id=$text
Label:
  param id size=20
  + TextLocalize _type=$id
)");
    // Much here must bring no complaint: a name completed by $n, a node path, quoted text, a
    // comment and a plain number such as size=77.
    Write("templates/popup.tpl", R"(Popup:
  + Image sprite=kit/dot other=kit/dot_$n node=Cards/First text="kit/quoted"  // kit/comment
  + Frames list=[kit/dot
      kit/gone] record={clip=ui/gone}
  Good: use=Kit/Button text=5 size=77
  Bad: use=Kit/Button
      text=6
  Count: use=Kit/Badge text=8
)");
    const auto define = [](Bake& bake) {
        bake.Define(NameKind::Sprite, "kit/dot");
        bake.Define(NameKind::Sprite, "Cards/fox");
        bake.Define(NameKind::Clip, "ui/click");
        bake.Define(NameKind::Text, "5");
    };
    EXPECT_THAT(Bake(Content(), Output(), CacheFolder())
                    .Run(std::array<Bake::Stage, 1>{define}, std::array{&CheckTemplateNames}),
                ElementsAre(EndsWith("popup.tpl:4: there is no sound ui/gone"),
                            EndsWith("popup.tpl:4: there is no sprite kit/gone"),
                            EndsWith("popup.tpl:7: there is no text 6")));
}

TEST_F(BakeRun, NothingIsRemovedFromAForeignFolderOrAfterAFault) {
    // A file that the baker did not make marks the folder as someone else's. The run then throws,
    // where a failing step only gives a fault.
    WriteFile(Output() / "letter.txt", "Dear Fen");
    EXPECT_THROW(Run({}), BakeError);
    ASSERT_TRUE(fs::remove(Output() / "letter.txt"));

    ASSERT_EQ(Run({BakeTexts}), "");
    // This run makes nothing, so clearing away what it did not make would delete the spreadsheet
    // of the run before.
    EXPECT_EQ(Run({[](Bake&) { throw BakeError("broken"); }}), "broken\n");
    EXPECT_TRUE(fs::exists(Output() / "Localization.xml"));
}

TEST(WorkersThreads, NestedLoopsDoEachItemOnceAndGatherTheFaults) {
    Workers workers;
    std::vector<int> visits(40 * 40);
    const auto visitRow = [&](std::size_t row) {
        workers.ForEach(40, [&](std::size_t column) {
            // Counts before it throws, so a full count shows that a fault stops no other item. The
            // items write to separate elements and need no lock.
            ++visits[row * 40 + column];
            if (column == 7 && row < 3) throw BakeError(row == 0 ? "first" : "second");
        });
    };
    // Rows 1 and 2 both throw "second", yet it is told once.
    EXPECT_THAT([&] { workers.ForEach(40, visitRow); },
                testing::ThrowsMessage<BakeError>(testing::StrEq("first\nsecond")));
    EXPECT_THAT(visits, testing::Each(1));
}

}  // namespace
}  // namespace gh::bake
