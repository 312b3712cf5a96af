/*
 * Shows pending save notices one at a time in a popup. SaveNotice polls SaveHealth in Update,
 * fills the popup with text ids for the notice and opens it, holding the notice in m_showing
 * meanwhile. The popup's close event leads to Dismiss, which alone reports the notice as told.
 */
#include "BubbleShooterFramework/SaveNotice/SaveNoticePopup.h"

#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"

namespace Vektal {
namespace {

struct NoticeTexts {
    std::string_view title;
    std::string_view body;
};

NoticeTexts TextsOf(SaveHealth::Notice notice) {
    switch (notice) {
    case SaveHealth::Notice::Restored:
        return {"SaveNotice_RestoredTitle", "SaveNotice_RestoredBody"};
    case SaveHealth::Notice::Lost:
        return {"SaveNotice_LostTitle", "SaveNotice_LostBody"};
    case SaveHealth::Notice::Unsaved:
        // Leaves the switch for the return below it, so the function has a result for any value.
        break;
    }
    return {"SaveNotice_UnsavedTitle", "SaveNotice_UnsavedBody"};
}

} // namespace

void SaveNoticePopup::Describe(Fields<SaveNoticePopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("title", &SaveNoticePopup::m_title);
    fields.Add("body", &SaveNoticePopup::m_body);
}

void SaveNoticePopup::SetNotice(SaveHealth::Notice notice) const {
    const NoticeTexts texts = TextsOf(notice);
    m_title->SetId(std::string(texts.title));
    m_body->SetId(std::string(texts.body));
}

void SaveNotice::Describe(Fields<SaveNotice>& fields) {
    fields.Add("popup", &SaveNotice::m_popupKey);
}

void SaveNotice::Update() {
    IPopupService* service = NewPopupService::Instance();
    const auto untold = m_showing ? std::nullopt : SaveHealth::Untold();
    if ((!m_showing && !untold) || service == nullptr || service->IsTransitioning() || Scenes::ActiveName() == "Boot") {
        return;
    }
    auto* popup = service->GetPopup<SaveNoticePopup>(m_popupKey);
    if (popup == nullptr) {
        return;
    }
    if (m_showing) {
        // The popup went off without Dismiss. The notice is dropped here but not reported as told,
        // so a later Update can find it again.
        if (!popup->IsOn()) {
            m_showing.reset();
        }
        return;
    }
    m_showing = untold;
    popup->SetNotice(*untold);
    // A popup that went off without Dismiss still carries the old handler, which would otherwise
    // be added a second time.
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &SaveNotice::Dismiss);
    service->OpenAndGoToFrontOfQueue(popup);
}

void SaveNotice::Dismiss() {
    if (auto* popup = NewPopupService::Instance()->GetPopup<SaveNoticePopup>(m_popupKey)) {
        popup->CloseEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(popup);
    }
    // Emptying m_showing as it is read means that a second Dismiss reports nothing.
    if (const auto notice = std::exchange(m_showing, std::nullopt)) {
        SaveHealth::Told(*notice);
    }
}

} // namespace Vektal
