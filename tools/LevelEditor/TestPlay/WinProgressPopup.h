#pragma once

#include "BubbleShooterFramework/Popups/AnimatorPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"

namespace Vektal {

class Text;

/// Ends a test play, won or lost, with the level's statistics.
class WinProgressPopup : public AnimatorPopup, public IPopupSample {
public:
    static constexpr std::string_view PopupKey = "WinProgressPopup";

    static void Describe(Fields<WinProgressPopup>& fields);

    void FillWithSampleData() override;

    /// For the way back to the editor.
    Event<> NextEvent;
    Event<> RetryEvent;

protected:
    void OnIntroStart() override;

private:
    void RefreshScreen() const;
    void Next() { NextEvent.Invoke(); }
    void RetryLevel() { RetryEvent.Invoke(); }
    void ResetStats();
    void ExportStats();

    Ref<Text> m_globalStatsText;
    Ref<Text> m_gameStatsText;
    Ref<Text> m_exportText;
};

} // namespace Vektal
