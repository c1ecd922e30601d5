#pragma once

#include <string>
#include <vector>

#include "devtools/inspector/record_rows.h"
#include "engine/template/template.h"

namespace gh {

class InputField;
class Text;

// One labelled value of a record.
class ParsingUI final : public Component {
public:
    static void Declare(Declaration<ParsingUI>& d);

    Ref<Text> Label;
    Ref<InputField> IFText;
};

// The rows of one record.
class ParsingGroup final : public Component {
public:
    static void Declare(Declaration<ParsingGroup>& d);
    void AddRow(std::string_view label);

    std::vector<Ref<ParsingUI>> ParsingList;
    // The JSON that the rows were last filled from.
    std::string decoded;

private:
    Template _row;
    Ref<Node> _content;
};

// The cloud-save inspector: decodes a stored record into rows, and encodes the edited rows again.
// Whatever does not parse is logged, and leaves the screen as it was.
class DataParsing final : public Component {
public:
    static void Declare(Declaration<DataParsing>& d);

private:
    void OnStarted() override;
    void OnClickItem() { Choose(ParsingState::Item); }
    void OnClickHousing() { Choose(ParsingState::Housing); }
    void OnClickOthers() { Choose(ParsingState::Others); }
    void BytoToText();
    void TextToByte();
    void OnClickCopy();
    void OnClickClear();
    void OnClickBack();

    void Choose(ParsingState state);
    ParsingGroup& GroupOf(ParsingState record) const;

    Ref<InputField> _inputText, _resultText;
    Ref<ParsingGroup> _itemParsingGroup, _housingParsingGroup, _othersParsingGroup;
    ParsingState _state = ParsingState::None;
};

}  // namespace gh
