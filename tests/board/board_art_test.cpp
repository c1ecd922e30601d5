/*
 * Checks what reaches the screen while a stage is played: how many draw calls a crowded board
 * costs, how long effects live, and that a bin stays visible during its throw. The tests load a
 * board from a text picture, and two of them play a swap with a callback on each frame that
 * gathers figures, which are judged once the turn is over.
 */
#include "board/objects/qel_particle.h"
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/draw/render/renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/template/template.h"
#include "tests/board/stage_world.h"

namespace gh {
namespace {

// Every obstacle and special, with a rainbow beside a line in the middle.
constexpr std::string_view kBusyBoard =
    "map: #    #    r    y-   g*   b|   p    #    #"
    "   / B    B2   y    g    b    p    r*   S    S3"
    "   / B3   r+x  g+x2 b+x4 r    y+i  p+i3 U+i2 T"
    "   / B5   y    b    r    y    g    b    L    T2"
    "   / b+g  g+g2 y+g  @    r-   p    r+c  g+c  y+c"
    "   / r+g3 p+g5 b    g    b    y    p+c  r+c  b+c"
    "   / y+t  r+t  g    #    p    r    g+c  b*   p|"
    "   / g+t  b+t  r    p    y    b    y    r    o"
    "   / #    C    W    y    r    g    P    F    #";

// Adds a main camera and a backdrop to the stage world; the camera stands at 380,-380, the point
// on which the first map is centred.
class BoardArt : public StageWorld {
protected:
    BoardArt() {
        Template::Parse(
            "View: pos=380,-380 tag=MainCamera\n"
            "  + Camera\n"
            "  Backdrop: use=Play/Backdrop\n")
            .Instantiate();
    }
};

TEST_F(BoardArt, ABusyBoardIsDrawnInFewCalls) {
    Load(kBusyBoard);
    Renderer renderer;
    int mostCalls = 0;
    int mostQuads = 0;
    harness.onFrame = [&] {
        // Capturing only every eighth frame samples the turn. The two maxima are kept apart and
        // may come from different frames.
        if (GetWorld().Frame() % 8 != 0) return;
        renderer.Capture();
        mostCalls = std::max(mostCalls, renderer.Statistics().drawCalls);
        mostQuads = std::max(mostQuads, renderer.Statistics().quads);
    };

    // This swaps the rainbow in the middle of the board with the line beside it.
    harness.Play({{3, 4}, CellIndex::Right});

    // Without this lower bound, a turn in which little was drawn would meet the limit on calls and
    // prove nothing.
    EXPECT_GT(mostQuads, 500) << "the board was never busy";
    EXPECT_LE(mostCalls, 30);
}

TEST_F(BoardArt, EachEffectIsOfItsOwnKindAndOnlyALookLastsForever) {
    using enum AnimationType;
    Load("map: r g b / g b r / r r y");
    for (int kind = 0; kind < ToInt(Cnt); ++kind) {
        const auto type = static_cast<AnimationType>(kind);
        const std::string_view name = NameOf(type);
        SCOPED_TRACE(name);
        const Ref<QelParticle> effect =
            Template::Find(fmt::format("Effects/{}", name)).Instantiate<QelParticle>();
        EXPECT_EQ(effect->Type(), type);

        const Ref<ParticleSystem> system = effect->GetNode().Get<ParticleSystem>();
        system->Play();
        GetWorld().StepFrames(150);
        // A name that ends in Make but holds no digit from 0 to 4 is expected to die out like the
        // rest.
        const bool isSpecial = name.ends_with("Make") && name.find_first_of("01234") != name.npos;
        EXPECT_EQ(system->IsAlive(), isSpecial || type == Output || type == GloveDownAnimation);
        effect->GetNode().Destroy();
    }
}

// The bin hides its own picture while it throws, and its throw must stand in for it all that time.
TEST_F(BoardArt, ABinStaysInSightWhileItThrows) {
    // The bin stands at {1, 2} with a jewel to its right for the throw to land on. Moving the red
    // at {3, 0} left makes a line of three, and b b y b still holds a move after that.
    Load("map: S W y # # # # # # / # # # # # # # # # / r r g r # b b y b ; spawners none");
    const QelCell& cell = Stage().CellAt({1, 2});
    const auto drawsBin = [&](const Node& node) {
        const auto isBin = [](const Sprite& sprite) { return sprite.Name() == "trash_can"; };
        for (const Ref<SpriteRenderer>& picture : node.GetAllInTree<SpriteRenderer>()) {
            if (picture->GetNode().IsActiveInTree() && isBin(picture->sprite)) return true;
        }
        for (const Ref<ParticleSystem>& system : node.GetAllInTree<ParticleSystem>()) {
            if (system->GetNode().IsActiveInTree() && system->IsAlive() &&
                std::ranges::any_of(system->sprites, isBin))
                return true;
        }
        return false;
    };
    int framesHidden = 0;
    bool threw = false;
    harness.onFrame = [&] {
        const QelGO* bin = cell.Find(QelGOType::TrashCan);
        // A failed ASSERT leaves only this callback, not the test, but it does keep the null bin
        // from being used below.
        ASSERT_NE(bin, nullptr);
        if (!drawsBin(bin->GetNode())) ++framesHidden;
        threw = threw || cell.Neighbour(CellIndex::Right)->IsConatinObjectType(QelGOType::Can);
    };

    harness.Play({{3, 0}, CellIndex::Left});

    // Had the bin not thrown, zero hidden frames would say nothing.
    EXPECT_TRUE(threw);
    EXPECT_EQ(framesHidden, 0);
}

}  // namespace
}  // namespace gh
