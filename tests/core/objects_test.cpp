/*
 * Tests how managers and object pools look after the objects they own, together with two small
 * helpers, the reading of integers from bytes and the layer masks. PooledAcorn counts its calls of
 * Init and OnShown, and the pool tests read those counts to see whether an object was new or
 * reused. Destroyed nodes go only when the world steps, so the manager tests step before they
 * look.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/constants/constant_data.h"
#include "core/objects/bit_process.h"
#include "core/objects/object_pool.h"
#include "engine/template/declaration.h"

namespace gh {

struct PooledAcorn : Component {
    // The pool calls this at every hand-out, not only for a new object, and a returned object is
    // inactive until then.
    void Init() {
        GetNode().SetActive(true);
        ++inits;
    }
    void OnShown() override { ++shows; }
    int inits = 0;
    int shows = 0;
};
GH_COMPONENT(PooledAcorn);

struct Keeper : Manager<Keeper> {};

namespace {

TEST(Manager, FindsThePlacedOneAndReplacesADestroyedOne) {
    World world;
    Keeper& placed = world.CreateNode("Placed").Add<Keeper>();
    EXPECT_EQ(&Keeper::Instance(), &placed);

    placed.GetNode().Destroy();
    world.Step();
    // Find only looks, while Instance creates a manager when there is none and names its node
    // after the type.
    EXPECT_EQ(Keeper::Find(), nullptr);
    Keeper& created = Keeper::Instance();
    EXPECT_EQ(created.GetNode().Name(), "Keeper");
    EXPECT_EQ(&Keeper::Instance(), &created);
}

TEST(Manager, AKeptOneDestroysLaterCopies) {
    World world;
    const Ref<BitProcess> first = &BitProcess::Instance();
    const Ref<BitProcess> copy = &world.CreateNode("Copy").Add<BitProcess>();
    world.Step();
    // A Ref becomes empty when its object is destroyed, so this shows that the copy is gone, while
    // the first is still the instance.
    EXPECT_FALSE(copy);
    EXPECT_EQ(first, &BitProcess::Instance());
}

TEST(ObjectPool, HandsAnObjectOutOnceHoweverOftenItWasGivenBack) {
    World world;
    Node& owner = world.CreateNode("Owner");
    ObjectPool<PooledAcorn> pool;
    pool.Init(Template::Parse("Acorn:\n  + PooledAcorn"), &owner);
    const Node* container = owner.Find("AcornObjectPool");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->ChildCount(), 0);

    const Ref<PooledAcorn> acorn = pool.GetObject();
    // Moved out of the pool's container, so that the parent checked below can only be the work of
    // Dispose.
    acorn->GetNode().SetParent(nullptr);
    pool.Dispose(acorn);
    pool.Dispose(acorn);
    EXPECT_FALSE(acorn->GetNode().IsActive());
    EXPECT_EQ(acorn->GetNode().Parent(), container);

    EXPECT_EQ(pool.GetObject(), acorn);
    EXPECT_EQ(acorn->inits, 2);
    // Had the second Dispose put the acorn back twice, it would be handed out again here while
    // still in use.
    EXPECT_NE(pool.GetObject(), acorn);
    // The list counts hand-outs and not objects: the acorn twice and the new one once.
    EXPECT_EQ(pool.RunningObject().size(), 3u);
}

// What two pools do in a turn, as the serial numbers of the objects that they hand out with their counts of
// Init and OnShown, then the order of the pools' holders, which is the order of drawing. A pool is set up at
// its first use, as the board's are, or in advance with spares.
std::string HandOuts(bool isWarmed) {
    World world;
    Node& owner = world.CreateNode("Owner");
    std::optional<ObjectPool<PooledAcorn>> acorns, pips;
    const auto prepare = [&](std::optional<ObjectPool<PooledAcorn>>& pool, const char* name) {
        if (!pool) pool.emplace().Init(Template::Parse(fmt::format("{}:\n  + PooledAcorn", name)), &owner);
        return &*pool;
    };
    // The pools are warmed in the opposite order to their first use below. The holders must still
    // end up in the order of use, Pip before Acorn, as in a cold run.
    if (isWarmed) {
        prepare(acorns, "Acorn")->Warm(3);
        prepare(pips, "Pip")->Warm(2);
        const Node* spares = owner.Find("AcornObjectPool/Spares");
        EXPECT_TRUE(spares && !spares->IsActive() && spares->ChildCount() == 3);
        // A spare lies under an inactive node, so OnShown has not run; it must wait for the first
        // hand-out to give the same counts as a new object.
        EXPECT_EQ(spares->Child(0).Get<PooledAcorn>()->shows, 0);
        // Warm fills up to a number and does not add to it, so asking for 2 with 3 there changes
        // nothing.
        acorns->Warm(2);
        EXPECT_EQ(spares->ChildCount(), 3);
    }
    std::vector<Ref<PooledAcorn>> seen;
    std::string story;
    const auto take = [&](ObjectPool<PooledAcorn>* pool) {
        Ref<PooledAcorn> object = pool->GetObject();
        // An object's number is its place in the order of first hand-out, so both runs can be
        // compared though their objects differ.
        if (std::ranges::find(seen, object) == seen.end()) seen.push_back(object);
        story += fmt::format("{}:{}/{} ", std::ranges::find(seen, object) - seen.begin(), object->inits,
                             object->shows);
        return object;
    };
    const Ref<PooledAcorn> pip = take(prepare(pips, "Pip"));
    const Ref<PooledAcorn> first = take(prepare(acorns, "Acorn"));
    take(&*acorns);
    acorns->Dispose(first);
    take(&*acorns);
    pips->Dispose(pip);
    for (int i = 0; i < 4; ++i) take(&*acorns);
    take(&*pips);
    for (const auto& holder : owner.Children()) story += holder->Name() + ' ';
    return story;
}

TEST(ObjectPool, AWarmedOneHandsOutWhatAColdOneWouldInTheSameOrder) {
    const std::string cold = HandOuts(false);
    EXPECT_EQ(HandOuts(true), cold);
    // Returned objects go out before spares: the acorn given back is 1:2/2 although a spare is
    // left, and so is the pip at the end, 0:2/2. Acorns 1 to 3 use up the three spares of the
    // warmed run, so 4 to 6 are made on demand there too.
    EXPECT_EQ(cold, "0:1/1 1:1/1 2:1/1 1:2/2 3:1/1 4:1/1 5:1/1 6:1/1 0:2/2 PipObjectPool AcornObjectPool ");
}

TEST(ObjectPool, RefusesATemplateWithoutItsComponent) {
    World world;
    ObjectPool<PooledAcorn> pool;
    pool.Init(Template::Parse("Husk:"), nullptr);
    // Init accepts the template, and the missing component is noticed only when an object is asked
    // for.
    EXPECT_THROW(pool.GetObject(), std::logic_error);
}

// The arguments are the first byte and the length. Four bytes are read high byte first, so 0, 0,
// 1, 2 from place 3 give 258, and 0x80 in front gives the lowest int. Four bytes from place 4
// would need an eighth, and a length of 2 is refused wherever it starts.
TEST(BitProcess, ReadsOneUnsignedByteOrFourSignedOnes) {
    const std::uint8_t data[] = {0xFF, 0x80, 0, 0, 0, 1, 2};
    EXPECT_EQ(BitProcess::BytesToInt(data, 0, 1), 255);
    EXPECT_EQ(BitProcess::BytesToInt(data, 1, 4), std::numeric_limits<int>::min());
    EXPECT_EQ(BitProcess::BytesToInt(data, 3, 4), 258);
    EXPECT_THROW(BitProcess::BytesToInt(data, 4, 4), std::out_of_range);
    EXPECT_THROW(BitProcess::BytesToInt(data, -1, 1), std::out_of_range);
    EXPECT_THROW(BitProcess::BytesToInt(data, 0, 2), std::invalid_argument);
}

TEST(ConstantData, LayersHoldTheirKinds) {
    const std::array kMasks{31,    896,    768,    520287, 233536, 208960, 3072,   8224,  20511,
                            20480, 502880, 261216, 491328, 523391, 507744, 524256, 402400};
    // The arrays are compared place by place, so a right mask under the wrong layer fails too.
    EXPECT_EQ(ConstantData::LayerObjectTypesMask.values, kMasks);
}

}  // namespace
}  // namespace gh
