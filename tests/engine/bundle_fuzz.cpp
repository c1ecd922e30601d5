// A bundle comes from a host, so none of it is trusted: not its pack, nor its atlases' indexes, nor the
// pictures of their pages, which the frame decodes. Blind bytes rarely get past the pack's checksum, so most
// inputs are spliced into a sound index or picture and packed with the rest of a sound bundle.

#include <cstdint>
#include <iterator>
#include <set>

#include "engine/resources/files/pack.h"
#include "engine/resources/sprites/bundle.h"
#include "tests/core/fuzz_input.h"

namespace gh {
namespace {

// Two pages of three by two pixels.
constexpr const char* kIndex =
    "page 3 2\n"
    "sprite stool 0 0 2 2  0 0 2 2  2 2  0.5 0.5  0 0 0 0\n"
    "sprite lamp 2 0 1 2  1 1 1 2  4 4  0 1  1 0 0 1\n"
    "page 3 2\n"
    "sprite rug 0 0 3 2  0 0 3 2  3 2  0.5 0  0 0 0 0\n";

// Three by two pixels in the one form that the baker writes, which has a reader of its own.
constexpr unsigned char kBakedPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d,
    0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x1f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xfa,
    0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1b, 0x40, 0x14, 0x13, 0xc3, 0xff, 0xff, 0x0c, 0x22, 0x9a,
    0x36, 0x17, 0x18, 0x18, 0x18, 0xff, 0x03, 0x00, 0x78, 0x39, 0x08, 0xc8, 0x80, 0x93, 0x6a,
    0x70, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Decodes each page once, as drawing its sprites would.
void Open(const Bundle& bundle) {
    for (const SpriteAtlas& atlas : bundle.Atlases()) {
        std::set<const AtlasPage*> pages;
        for (const Sprite& sprite : atlas.Sprites()) {
            const AtlasPage& page = *sprite.Page();
            if (!pages.insert(&page).second) continue;
            const std::vector<std::uint8_t> pixels = page.Decode();
            Require(pixels.empty() || std::ssize(pixels) == std::int64_t{4} * page.width * page.height);
        }
    }
}

Bundle Packed(const std::string& index, const std::string& picture) {
    return Bundle::FromBytes(Pack({{"room.atlas", index}, {"room.0.png", picture}, {"room.1.png", picture}}));
}

}  // namespace
}  // namespace gh

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string kPicture(std::begin(gh::kBakedPng), std::end(gh::kBakedPng));
    // Spliced into what is refused already, no input would reach further than the pack.
    [[maybe_unused]] static const bool kIsSound = [] {
        const gh::Bundle bundle = gh::Packed(gh::kIndex, kPicture);
        gh::Require(bundle.GetSprite("rug").Page()->Decode().size() == 4 * 3 * 2 &&
                    bundle.Atlases().front().Sprites().size() == 3);
        return true;
    }();
    gh::FuzzInput input(data, size);
    switch (input.Byte() % 3) {
        case 0: gh::Open(gh::Bundle::FromBytes(input.Rest())); break;
        case 1: gh::Open(gh::Packed(input.SplicedInto(gh::kIndex), kPicture)); break;
        default: gh::Open(gh::Packed(gh::kIndex, input.SplicedInto(kPicture))); break;
    }
    return 0;
}
