#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace gh {

// The base of every screen and popup. A subclass declares d.Base<UIScreen>(), which gives its template
// the handlers Close, CloseWithoutSound and BackkeyVoid.
class UIScreen : public Component {
public:
    static void Declare(Declaration<UIScreen>& d);

    // With the click sound.
    virtual void Close();
    // Closes whatever is on top of this view's stack, which need not be this view.
    virtual void CloseWithoutSound();
    // True when it has consumed the key.
    virtual bool Backkey();
    // The two numbers given to ShowPopup. They come after OnShown and before OnStarted.
    virtual void SetExtraValue(int /*extra1*/, int /*extra2*/) {}

    void BackkeyVoid() { Backkey(); }
    // A popup that closes itself after a time waits for this, lest it close one that has opened over it.
    bool IsOnTop() const;

    bool IsPopup = true;

protected:
    // A subclass that overrides this calls it too.
    void OnDestroyed() override;

    // ui/click and ui/popup, unless the template names others.
    AudioClip _soundButton = AudioClip::Find("ui/click");
    AudioClip _soundPopup = AudioClip::Find("ui/popup");
};

}  // namespace gh
