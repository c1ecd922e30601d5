/*
 * Holds one trial of themes: the piece, the theme chosen now and the one to restore, which
 * SetExtraValue must set before a button is used.
 */
#pragma once

#include <vector>

#include "core/ui/screens/ui_screen.h"
#include "home/house/furniture.h"

namespace gh {

class Image;
class ParticleSystem;

// Lets the player try the variants of an owned piece (extra1) in the room, and keep one.
class PopupThemeSelect final : public UIScreen {
public:
    static void Declare(Declaration<PopupThemeSelect>& d);
    void SetExtraValue(int extra1, int extra2) override;
    // Only returns true: it neither cancels nor puts the old theme back.
    bool Backkey() override { return true; }

    void SetThemeIndex(int index);
    void AcceptTheme();
    void Cancel();

private:
    void OnShown() override;
    void OnHidden() override;

    void ShowVariants(const Furniture& furniture);
    void PlaceTray(Vec2 piece);
    void MarkSelection();
    Routine Accept();
    void Finish();

    // These three lists run in parallel: entry i belongs to theme kFirstTheme + i.
    std::vector<Ref<Node>> _goThemeFrame;
    std::vector<Ref<Image>> _btnTheme;
    std::vector<Ref<Node>> _goSelected;
    Ref<Node> _rtTray;
    Ref<ParticleSystem> _eftAccept;
    AudioClip _soundAccept;

    int _selectFurnitureIndex = -1;
    int _selectThemeIndex = kFirstTheme;
    // The theme the piece had when the popup was given it, which Cancel restores.
    int _ogirinThemeIndex = kFirstTheme;
    RoutineHandle _acceptRoutine;
};

}  // namespace gh
