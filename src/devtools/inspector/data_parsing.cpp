/*
 * Drives a screen that turns a sealed cloud record into editable rows and back. At the start each
 * kind of record gets its rows, in the order of RowsOf. Choosing a kind shows its group and sets
 * the state that both conversions go by. Decoding fills the rows and keeps the JSON in the group;
 * encoding writes the rows' texts over that JSON and seals the result.
 */
#include "devtools/inspector/data_parsing.h"

#include "core/constants/constant_data.h"
#include "core/save/save_document.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/input_field.h"
#include "platform/device/device.h"

namespace gh {
namespace {

constexpr char kLogSource[] = "DataParsing";
constexpr ParsingState kRecords[] = {ParsingState::Item, ParsingState::Housing, ParsingState::Others};

}  // namespace

void ParsingUI::Declare(Declaration<ParsingUI>& d) {
    d.Field("Label", &ParsingUI::Label);
    d.Field("IFText", &ParsingUI::IFText);
}
GH_COMPONENT(ParsingUI);

void ParsingGroup::Declare(Declaration<ParsingGroup>& d) {
    d.Field("_row", &ParsingGroup::_row);
    d.Field("_content", &ParsingGroup::_content);
}
GH_COMPONENT(ParsingGroup);

// Decoding and encoding match rows to keys by index alone, so ParsingList has to keep the order of
// these calls.
void ParsingGroup::AddRow(std::string_view label) {
    Node& row = _row.Instantiate(_content.Get());
    row.SetName(std::string(label));
    ParsingList.push_back(row.Get<ParsingUI>());
    ParsingList.back()->Label->SetPlainText(label);
}

void DataParsing::Declare(Declaration<DataParsing>& d) {
    d.Field("_inputText", &DataParsing::_inputText);
    d.Field("_resultText", &DataParsing::_resultText);
    d.Field("_itemParsingGroup", &DataParsing::_itemParsingGroup);
    d.Field("_housingParsingGroup", &DataParsing::_housingParsingGroup);
    d.Field("_othersParsingGroup", &DataParsing::_othersParsingGroup);
    d.Handler("OnClickItem", &DataParsing::OnClickItem);
    d.Handler("OnClickHousing", &DataParsing::OnClickHousing);
    d.Handler("OnClickOthers", &DataParsing::OnClickOthers);
    d.Handler("BytoToText", &DataParsing::BytoToText);
    d.Handler("TextToByte", &DataParsing::TextToByte);
    d.Handler("OnClickCopy", &DataParsing::OnClickCopy);
    d.Handler("OnClickClear", &DataParsing::OnClickClear);
    d.Handler("OnClickBack", &DataParsing::OnClickBack);
}
GH_COMPONENT(DataParsing);

void DataParsing::OnStarted() {
    for (const ParsingState record : kRecords) {
        for (const RecordRow& row : RowsOf(record)) GroupOf(record).AddRow(row.key);
    }
}

// Whatever is neither Item nor Housing gets the others group, None included, so both conversions
// rule out None before they call this.
ParsingGroup& DataParsing::GroupOf(ParsingState record) const {
    if (record == ParsingState::Item) return *_itemParsingGroup;
    return record == ParsingState::Housing ? *_housingParsingGroup : *_othersParsingGroup;
}

void DataParsing::Choose(ParsingState state) {
    _state = state;
    for (const ParsingState record : kRecords) GroupOf(record).GetNode().SetActive(record == state);
}

void DataParsing::BytoToText() {
    if (_state == ParsingState::None) return;
    // A text that cannot be unsealed becomes an empty string, which is no JSON object, so the one
    // check on `texts` covers both failures.
    const std::string json = UnsealCloudRecord(Trim(_inputText->GetText())).value_or("");
    const auto texts = ReadRows(_state, json);
    if (!texts) return DebugLogError(kLogSource, "That is no cloud record.");

    ParsingGroup& group = GroupOf(_state);
    // Set only after the whole record was read, so that the kept JSON and the rows belong
    // together. It also holds the members that no row shows, which encoding has to carry over.
    group.decoded = json;
    for (std::size_t i = 0; i < texts->size(); ++i) group.ParsingList.at(i)->IFText->SetText((*texts)[i]);
}

void DataParsing::TextToByte() {
    // With no record chosen the result is emptied, so no earlier one stays on show.
    if (_state == ParsingState::None) return _resultText->SetText({});
    const ParsingGroup& group = GroupOf(_state);
    std::vector<std::string> texts;
    for (const Ref<ParsingUI>& row : group.ParsingList) texts.push_back(row->IFText->GetText());

    // Until a first decoding `decoded` is empty. The record is then built from the rows alone, and
    // a flag row that is still empty makes this fail.
    const std::optional<std::string> json = WriteRows(_state, texts, group.decoded);
    if (!json) return DebugLogError(kLogSource, "A row holds no number or no flag where it needs one.");
    _resultText->SetText(SealCloudRecord(*json));
}

// An input field has no selection, so copying and emptying one take buttons.
void DataParsing::OnClickCopy() {
    World::Current().Service<Device>().SetClipboard(_resultText->GetText());
}

void DataParsing::OnClickClear() {
    _inputText->SetText({});
}

void DataParsing::OnClickBack() {
    UIManager::Instance().ChangeScene(ConstantData::SCENE_MAIN);
}

}  // namespace gh
