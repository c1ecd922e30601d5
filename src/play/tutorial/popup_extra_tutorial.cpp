/*
 * Explains the kinds asked for one after another, with a text and with the cells that hold the
 * kind lit up. SetExtraValue stores the kinds and shows the first; Close shows the next one and
 * closes the screen only when none is left in _type.
 */
#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_screen.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "play/qel_stage_manager.h"
#include "turn/qel_stage.h"

namespace gh {

// Introduces the stone and the refrigerator to a player who meets them outside their own tutorials.
class PopupExtraTutorial final : public UIScreen {
public:
    static void Declare(Declaration<PopupExtraTutorial>& d) {
        d.Base<UIScreen>();
        d.Field("_txtDescript", &PopupExtraTutorial::_txtDescript);
    }

    // `kinds` is a sum of Type.
    void SetExtraValue(int kinds, int) override {
        _type = kinds;
        SetTutorial();
    }

    void Close() override {
        if (SetTutorial()) return;
        if (QelStageManager* manager = QelStageManager::Find()) manager->PutOutCells();
        UIScreen::Close();
    }

private:
    enum Type { Stone = 1, Refrigerator = 2 };

    // Shows the next kind; false when none is left.
    bool SetTutorial() {
        // The first kind shown ends the expression. For 3 this shows the stone, the first Close
        // brings the refrigerator, and the second finds 0 and closes.
        return SetTutoBlock(Stone, QelGOType::Stone, TEXT_TYPE::TUTO_19_1_STONE) ||
               SetTutoBlock(Refrigerator, QelGOType::Refrigerator, TEXT_TYPE::TUTO_20_1_REFRIGERATOR);
    }

    bool SetTutoBlock(Type type, QelGOType goType, TEXT_TYPE textId) {
        if ((_type & type) == 0) return false;
        _type &= ~type;
        _txtDescript->SetText(XmlLocalization::GetValue(textId));

        QelStageManager* manager = QelStageManager::Find();
        // Without a board the text alone counts as shown.
        if (!manager || !manager->Stage()) return true;
        std::vector<CellIndex> cells;
        for (const Ref<QelCell>& cell : manager->Stage()->NowCells()) {
            if (cell->IsConatinObjectType(goType)) cells.push_back(cell->Index());
        }
        // An empty list still puts out the cells of the kind before.
        manager->LightCells(cells);
        return true;
    }

    Ref<Text> _txtDescript;
    int _type = 0;
};
GH_COMPONENT(PopupExtraTutorial);

}  // namespace gh
