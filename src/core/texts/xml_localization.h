#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/constants/text_type.h"
#include "core/texts/format_text.h"
#include "engine/scene/component.h"

namespace gh {

// Every text that the player reads, in every language. The template Core/RunWide places it.
class XmlLocalization : public Component {
public:
    enum class Language { ko, en, ja, zhs, zht, de, it, es, fr, id, pt, vi, tr, th, ru, hi };
    static constexpr int kLanguageCount = 16;
    // As spelt above; empty for any other value.
    static std::string_view CodeOf(Language language);
    // For a locale text such as "zh_CN"; English when none fits.
    static Language LanguageOfLocale(std::string_view locale);

    // Throws when no scene has placed one.
    static XmlLocalization& Instance();
    static XmlLocalization* Find();
    static void Declare(Declaration<XmlLocalization>& d);

    // Sets m_GameLanguage and tells the text renderer. Without a table, or for no language, does nothing.
    static void SetLanguage(Language language);

    // In the current language; empty when there is no table, no such id or no such cell.
    static std::string GetValue(int id);
    static std::string GetValue(TEXT_TYPE id) { return GetValue(static_cast<int>(id)); }
    // Likewise, with the values in place of {0}, {1} and so on.
    template <class Id, class... Values>
    static std::string Format(Id id, const Values&... values) {
        return FormatText(GetValue(id), {TextValue(values)...});
    }

    // Replaces the table with m_TextAsset's. Throws ContentError at a bad row; those before it stay.
    void ParseTextAsset();

    Language m_GameLanguage = Language::en;
    std::string m_TextAsset = "Localization.xml";

private:
    void OnCreated() override;

    std::vector<std::string> _columns;
    std::unordered_map<int, std::vector<std::string>> _dicTable;
};

}  // namespace gh
