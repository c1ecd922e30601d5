/*
 * Checks small widgets that several screens share: time texts, localized labels and pictures,
 * buttons, reward grids and the tooltip of a bundle. Each test builds its nodes from a short
 * template, changes one thing and reads back the sprite, colour, position or visible text. The
 * reward tests also replace the item tables, so that every icon shows a number that tells which
 * slot it came from.
 */
#include "core/texts/xml_localization.h"
#include "core/ui/rewards/item_grid.h"
#include "core/ui/rewards/reward_box_info_panel.h"
#include "core/ui/widgets/time_text.h"
#include "engine/draw/drawables/image.h"
#include "engine/ui/button.h"
#include "tests/core/ui/interface_test.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SharedWidgets : public InterfaceTest {
protected:
    // These four build the expected unit texts from the same localization entries as the widgets,
    // so the tests do not depend on the wording.
    static std::string D(int n) { return XmlLocalization::Format(21, n); }
    static std::string H(int n) { return XmlLocalization::Format(22, n); }
    static std::string M(int n) { return XmlLocalization::Format(23, n); }
    static std::string S(int n) { return XmlLocalization::Format(24, n); }
};

TEST_F(SharedWidgets, ACountdownShowsTwoUnitsAndADurationOne) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {176460, D(2) + " " + H(1), D(2)},
        {86400, D(1) + " " + H(0), D(1)},
        {3661, H(1) + " " + M(1), H(1)},
        {3599, M(59) + " " + S(59), M(59)},
        {60, M(1) + " " + S(0), M(1)},
        {59, S(59), S(59)},
        {0, S(0), S(0)},
        {-61, S(-1), S(-1)},
    };
    // If the units read alike, the comparisons below could not tell them apart.
    ASSERT_NE(D(1), H(1));
    for (const auto& [seconds, countdown, duration] : cases) {
        EXPECT_EQ(CountdownText(seconds), countdown);
        EXPECT_EQ(DurationText(seconds), duration);
    }
}

TEST_F(SharedWidgets, ATextIsFilledUnlessItsOwnerMustFormatIt) {
    EXPECT_EQ(TextOf(Make("T: use=Kit/Body text=99 value=x")), XmlLocalization::GetValue(99));
    // Text 21 takes a number, so the label leaves it to the owner and keeps its value. Id 0
    // likewise leaves the value alone.
    EXPECT_EQ(TextOf(Make("T: use=Kit/Body text=21 value=x")), "x");
    EXPECT_EQ(TextOf(Make("T: use=Kit/Body text=0 value=x")), "x");
}

TEST_F(SharedWidgets, APictureFollowsTheLanguage) {
    using enum XmlLocalization::Language;
    Node& node =
        Make("P:\n  + Image\n  + ImgLocalize _sprDefault=kit/coin _sprZht=kit/star _isSetNativeSize=true");
    // Hindi has no picture of its own here and gets the default, while English ends up with no
    // sprite at all.
    for (const auto& [language, name] : {std::pair{zht, "star"}, {hi, "coin"}, {en, ""}}) {
        XmlLocalization::Instance().m_GameLanguage = language;
        // The language is assigned directly, which tells nobody. Switching the node off and on
        // makes it choose its picture again.
        node.SetActive(false);
        node.SetActive(true);
        const Sprite& sprite = node.Get<Image>()->sprite;
        EXPECT_EQ(sprite.Name(), name);
        // An empty sprite has no size to compare with.
        if (sprite) EXPECT_EQ(node.Size(), sprite.Size());
    }
}

TEST_F(SharedWidgets, ADisabledButtonTurnsGreyWithItsLabelAndBack) {
    Node& node = Make("B: use=Kit/Button text=99");
    const Text& label = *node.Find("Label")->Get<Text>();
    const Color green = label.outlineColor;
    node.Get<Button>()->SetInteractable(false);
    // The repeat is deliberate: a second call must not store the grey outline as the one to
    // restore.
    node.Get<Button>()->SetInteractable(false);
    EXPECT_EQ(node.Get<Image>()->sprite.Name(), "button_grey");
    EXPECT_NE(label.outlineColor, green);
    node.Get<Button>()->SetInteractable(true);
    EXPECT_EQ(node.Get<Image>()->sprite.Name(), "button_green");
    EXPECT_EQ(label.outlineColor, green);
}

// Item 1 is counted, 2 and 3 are timed, and the bundle 5000 + n holds n items.
class RewardWidgets : public SharedWidgets {
protected:
    RewardWidgets() {
        // The members declared below are initialised before this body runs, so the widgets exist
        // before these tables are set. The tables must therefore not be read until a reward is
        // shown.
        SetTable("Item", "1,0,0,0,0,0,1,7\n2,0,3600,0,0,0,1,4\n3,0,1800,0,0,0,1,5\n");
        std::string bundles;
        for (const int size : {4, 5, 8, 9, 12}) {
            bundles += std::to_string(5000 + size);
            // Slot i holds item 1 with the count i, so the badges of a bundle read 1, 2, 3 and so
            // on. Slots past the size have -1 as their item and must stay hidden.
            for (int i = 1; i <= 12; ++i) bundles += fmt::format(",{},{}", i <= size ? 1 : -1, i);
            bundles += ",1\n";
        }
        SetTable("ItemBundle", bundles);
    }
    // What each icon that is showing says.
    static std::vector<std::string> Badges(const Node& node) {
        std::vector<std::string> badges;
        for (const Ref<Text>& text : node.GetAllInTree<Text>()) {
            if (text->IsShown()) badges.push_back(text->GetText());
        }
        return badges;
    }

    // The order of these members matters: prize and info are looked up in screen, which must be
    // built first.
    Node& screen = Make(R"(
Screen: anchor=fill
  Prize: use=Kit/Reward info=Info
  Info: use=Kit/RewardInfo
)");
    Node& prize = *screen.Find("Prize");
    Node& info = *screen.Find("Info");
};

TEST_F(RewardWidgets, AGridKeepsTheRewardsOfItsType) {
    using enum ItemGrid::RewardType;
    const RewardInfo rewards[] = {{1, 100}, {2, 1}, {3, 1}, {1, 7}};
    // The index in last is included, so the grid has three places and the fourth reward is cut off
    // when all are asked for.
    Node& node = Make("Grid: use=Kit/Rewards last=2");
    const auto fill = [&](int start, ItemGrid::RewardType type) {
        node.Get<ItemGrid>()->SetRewards(rewards, start, type);
        return Badges(node);
    };
    // The timed items show their 3600 and 1800 seconds as a duration instead of the count of 1.
    EXPECT_THAT(fill(0, Time), ElementsAre(H(1), M(30)));
    // Starting at index 1 skips the reward of 100, so of the counted ones just the 7 remains.
    EXPECT_THAT(fill(1, Value), ElementsAre("7"));
    // A start past the end empties the grid, and the next call must fill it again.
    EXPECT_THAT(fill(9, All), IsEmpty());
    EXPECT_THAT(fill(0, All), ElementsAre("100", H(1), M(30)));
}

TEST_F(RewardWidgets, OnlyABundleOpensTheTooltipAndATapClosesIt) {
    prize.Get<RewardIcon>()->SetReward({1, 5});
    Press(prize);
    // Item 1 is a single item and not a bundle, so the press has nothing to open.
    EXPECT_FALSE(info.IsActive());
    prize.Get<RewardIcon>()->SetReward({5004, 1});
    Press(prize);
    EXPECT_THAT(Badges(info), ElementsAre("1", "2", "3", "4"));
    Tap({5, 5});
    EXPECT_FALSE(info.IsActive());
}

TEST_F(RewardWidgets, TheTooltipFitsTheBundleAndPointsAtTheIcon) {
    // The panel is the smallest that holds the bundle. It opens below the icon down to a height of
    // -319 and above it from -320. Sideways it stays centred until the icon is more than 120 away
    // and then follows: 300 gives 180, -200 gives -80, and 50 gives 0.
    const struct {
        int size;
        Vec2 icon;
        std::string panel;
        float panelX;
        bool isBelow;
    } cases[] = {{4, {300, 0}, "Panel4", 180, true},
                 {5, {-200, -319}, "Panel8", -80, true},
                 {8, {50, -320}, "Panel8", 0, false},
                 {9, {0, 500}, "Panel12", 0, true},
                 {12, {0, -500}, "Panel12", 0, false}};
    GetWorld().Step();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        prize.SetAnchoredPosition(c.icon);
        prize.Get<RewardIcon>()->SetReward({5000 + c.size, 1});
        prize.Get<RewardIcon>()->ShowBoxInfo();
        const Node& panel = *info.Find(c.panel);
        // Half the panel and a gap of 50 separate its centre from the icon.
        const float offset = panel.Size().y / 2 + 50;
        EXPECT_EQ(std::ssize(Badges(info)), c.size);
        EXPECT_EQ(panel.AnchoredPosition(), Vec2(c.panelX, c.icon.y + (c.isBelow ? -offset : offset)));
        EXPECT_EQ(panel.Find("Up")->IsActiveInTree(), c.isBelow);
        EXPECT_EQ(panel.Find("Down")->IsActiveInTree(), !c.isBelow);
        // The arrow makes up for the panel's shift, so it still points at the icon: 300 - 180 =
        // 120.
        EXPECT_EQ(panel.Find("Up")->AnchoredPosition().x, c.icon.x - c.panelX);
    }
}

}  // namespace
}  // namespace gh
