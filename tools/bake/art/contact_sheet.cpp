/*
 * Shows chosen sprites on one picture, in rows, with a label under each. The sprites are drawn
 * first, because the layout needs the sizes of their pictures, and the background needs the
 * layout. That background is itself an SVG drawn like a sprite; the pictures are then blended over
 * it, and the result can be turned grey.
 */
#include "tools/bake/art/contact_sheet.h"

#include <algorithm>

#include "tools/bake/art/drawing.h"
#include "tools/bake/run/workers.h"

namespace gh::bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 10;
constexpr int kLabelHeight = 18;
// A monospace letter is about 0.6 of its font size wide, so near 7 pixels at the 11.5 that
// DrawBackground sets. Change the two together.
constexpr int kLetterWidth = 7;

// Filled in steps: Choose gives the sprite, DrawToFit the picture and LayOut the cell. The cell is
// as high as the picture, and the label lies below it.
struct Exhibit {
    SpriteSource sprite;
    Bitmap picture;
    Area cell;
};

std::vector<Exhibit> Choose(const fs::path& sources, const std::string& filter) {
    std::vector<Exhibit> exhibits;
    for (const fs::path& file :
         fs::is_directory(sources) ? FilesBelow(sources, ".svg") : std::vector{sources}) {
        for (SpriteSource& sprite : ReadSprites(file)) {
            // The filter is sought in "file/sprite", so it may span the slash, and an empty one
            // matches everything.
            if ((file.stem() / sprite.name).string().find(filter) != std::string::npos) {
                exhibits.push_back({std::move(sprite), Bitmap()});
            }
        }
    }
    if (exhibits.empty()) throw BakeError(sources.string() + ": no sprite to show");
    return exhibits;
}

Bitmap DrawToFit(SpriteSource sprite, const SheetOptions& options) {
    Vec2 shown = sprite.size;
    // What is left after trimming is known only by drawing. As sourceRect is in units, a draft at
    // half scale will do to measure it.
    if (sprite.isTrimmed) {
        sprite.scale = 0.5f;
        shown = Draw(sprite).sourceRect.size;
    }
    // With a scale of 1.5 and a largest side of 480, a sprite of 400 units is drawn at 1.2, while
    // one of 200 keeps 1.5.
    sprite.scale = std::min(options.scale, static_cast<float>(options.largest) / std::max(shown.x, shown.y));
    return Draw(sprite).bitmap;
}

// Gives the size of the sheet.
Vec2 LayOut(std::vector<Exhibit>& exhibits) {
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (Exhibit& exhibit : exhibits) {
        const int width =
            std::max(exhibit.picture.Width(), kLetterWidth * static_cast<int>(exhibit.sprite.name.size()));
        // The first test keeps a picture that is wider than the sheet from leaving an empty row
        // before it; the sheet grows wider instead.
        if (x > kGap && x + width + kGap > kSheetWidth) {
            x = kGap;
            // The lowest end so far, label and gap included: after a tallest picture of 80 in the
            // first row, the next row starts at 10 + 80 + 18 + 10 = 118.
            y = bottom;
        }
        exhibit.cell = {x, y, width, exhibit.picture.Height()};
        x += width + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + exhibit.cell.height + kLabelHeight + kGap);
    }
    return {right, bottom};
}

Bitmap DrawBackground(const std::vector<Exhibit>& exhibits, Vec2 size, const std::string& colour) {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="monospace" font-size="11.5">)"
        R"(<rect width="100%" height="100%" fill="{}"/>)",
        size.x, size.y, colour);
    for (const auto& [sprite, picture, cell] : exhibits) {
        // A faint box behind the picture, then a darker strip as wide as the cell for the name.
        // CDATA lets the name hold & or < unescaped.
        svg += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" opacity=".1"/>)"
                           R"(<rect x="{0}" y="{4}" width="{5}" height="{6}" opacity=".6"/>)"
                           R"(<text x="{0}" y="{4}" dy="13" fill="#fff"><![CDATA[{7}]]></text>)",
                           cell.x, cell.y, picture.Width(), cell.height, cell.y + cell.height, cell.width,
                           kLabelHeight, sprite.name);
    }
    // At scale 1 a unit is a pixel, so the boxes fall where Overlay puts the pictures.
    return Draw({.name = "sheet", .svg = svg + "</svg>", .size = size, .scale = 1}).bitmap;
}

void Overlay(Bitmap& sheet, const Exhibit& exhibit) {
    for (int y = 0; y < exhibit.picture.Height(); ++y) {
        for (int x = 0; x < exhibit.picture.Width(); ++x) {
            const Pixel& over = exhibit.picture.At(x, y);
            Pixel& under = sheet.At(exhibit.cell.x + x, exhibit.cell.y + y);
            // The sheet counts as opaque and its alpha is left alone. 200 at alpha 51 over 100
            // gives (200 * 51 + 100 * 204) / 255 = 120.
            for (int c = 0; c < 3; ++c) under[c] = (over[c] * over[3] + under[c] * (255 - over[3])) / 255;
        }
    }
}

void MakeGrey(Bitmap& sheet) {
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            Pixel& pixel = sheet.At(x, y);
            // The weights add up to 1000, so white stays 255. Only three channels are filled,
            // which keeps the alpha.
            std::fill_n(pixel.begin(), 3, (299 * pixel[0] + 587 * pixel[1] + 114 * pixel[2]) / 1000);
        }
    }
}

}  // namespace

Bitmap DrawContactSheet(const fs::path& sources, const SheetOptions& options) {
    std::vector<Exhibit> exhibits = Choose(sources, options.filter);
    Workers().ForEach(exhibits.size(),
                      [&](std::size_t i) { exhibits[i].picture = DrawToFit(exhibits[i].sprite, options); });
    const Vec2 size = LayOut(exhibits);
    Bitmap sheet = DrawBackground(exhibits, size, options.background);
    for (const Exhibit& exhibit : exhibits) Overlay(sheet, exhibit);
    if (options.isGrey) MakeGrey(sheet);
    return sheet;
}

}  // namespace gh::bake
