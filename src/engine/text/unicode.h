#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gh {

// The language of the run, as a BCP 47 tag: "en", "ja", "ko", "zh-Hans", "zh-Hant", "th", "vi"... It chooses
// the fonts, the forms of Chinese characters and the rules of line breaking.
void SetTextLanguage(std::string tag);
const std::string& TextLanguage();

// A byte that is not valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// The characters as a reader counts them (grapheme clusters), which is how Text counts them too.
std::vector<std::string> SplitCharacters(std::string_view text);
std::vector<std::u32string_view> SplitCharacters(std::u32string_view text);

}  // namespace gh
