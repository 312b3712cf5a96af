#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"
#include "engine/Core/Task.h"
#include "platform/LiveOps/InAppMessage.h"

namespace Vektal {

class Button;
class Image;
class Text;

/// What a stand-in draws over the game in place of the real service's own screen. It outlives scene changes, and goes
/// when it is closed.
class StandInScreen : public Component {
public:
    /// What `Choice` gives for a screen that was closed, or left with the back key.
    static constexpr int NoChoice = -1;

    static void Describe(Fields<StandInScreen>& fields);
    /// Shows the prefab "StandIns/<name>", in place of any other of that name.
    static StandInScreen* Open(std::string_view name);
    /// The open screen of that name, or null.
    static StandInScreen* Find(std::string_view name);
    /// Null is ignored.
    static void Close(StandInScreen* screen);

    /// Gives the back key to the topmost screen, ahead of the game under it.
    static void TakeBackKey();

    /// Sets the title and the text, and the picture and buttons if the prefab leaves those open.
    void Fill(const MessagePage& page);
    void SetBackdrop(Color color);
    void SetProgress(float fraction);

    /// The index of the button that is pressed next.
    Task<int> Choice();
    void Choose(int index);

    void OnDestroy() override { Choose(NoChoice); }

private:
    Ref<Text> m_title;
    Ref<Text> m_text;
    Ref<Image> m_picture;
    std::vector<Ref<Button>> m_buttons;
    Ref<Image> m_backdrop;
    Ref<Image> m_progress;
    bool m_takesBackKey = true;
    /// Played as it opens, as a popup of the game's is.
    AudioClip m_showSound;
    TaskSource<int> m_choice;
};

} // namespace Vektal
