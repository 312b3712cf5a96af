/*
 * Fills two popups about village locations from the location database and the localized texts.
 * LocationCompletedPopup is filled directly from a location id, while the new-location popup goes
 * through a view model: its constructor resolves the texts and the thumbnail, and the view puts
 * them into its widgets when SetViewModel hands the model over. Each widget is tested before use,
 * so a layout that lacks one just leaves that part out.
 */
#include "Blimks/Village/Goals/LocationPopups.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Format.h"
#include "model/Village/CollectionLocationDatabase.h"

namespace Vektal {

namespace {

// Keeps its closing slash, because the file name is appended directly: a ThumbnailFilename of
// "beach" is looked up as "CollectionBackgrounds_Thumbs/beach".
constexpr std::string_view ThumbnailFolder = "CollectionBackgrounds_Thumbs/";

} // namespace

void LocationCompletedPopup::LocationImageData::Describe(Fields<LocationImageData>& fields) {
    fields.Add("location", &LocationImageData::location);
    fields.Add("image", &LocationImageData::image);
}

void LocationCompletedPopup::Describe(Fields<LocationCompletedPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("title", &LocationCompletedPopup::title);
    fields.Add("zoneText", &LocationCompletedPopup::zoneText);
    fields.Add("zoneImage", &LocationCompletedPopup::zoneImage);
    fields.Add("imagesList", &LocationCompletedPopup::imagesList);
}

// An id that the database does not know leaves both texts as they were, but the picture is still
// looked up, since imagesList is searched separately by the same id.
void LocationCompletedPopup::SetElements(const std::string& locationId) {
    if (const CollectionLocationData* location = CollectionLocationDatabase::Instance()->GetLocationData(locationId)) {
        const std::string name = Localization::GetText(location->NameLocalizationId);
        if (title) {
            title->SetText(name);
        }
        if (zoneText) {
            zoneText->SetText(Format(Localization::GetText("LocationCompletedBody"), name));
        }
    }
    if (imagesList.empty() || !zoneImage) {
        return;
    }
    for (const LocationImageData& entry : imagesList) {
        // The search does not stop at a match, so the last of several entries for one location
        // wins. Without a match the image keeps the sprite it had.
        if (entry.location == locationId) {
            zoneImage->SetOverrideSprite(entry.image);
        }
    }
}

// Everything is resolved here, once, and no reference to `location` is kept, so the view model may
// outlive it.
NewLocationPopupViewModel::NewLocationPopupViewModel(const CollectionLocationData& location) {
    SetLocalizedPrettyName(Localization::GetText(location.NameLocalizationId));
    const CollectionLocationDatabase& catalogue = *CollectionLocationDatabase::Instance();
    const CollectionThemeData* theme = catalogue.GetThemeData(catalogue.GetThemeByLocationId(location.Id));
    // A location without a known theme gets an empty line instead of a sentence with a gap in it.
    SetLocalizedSubText(theme != nullptr ? Format(Localization::GetText("NewLocation_subtext"),
                                                  Localization::GetText(theme->NameLocalizationId))
                                         : std::string());
    SetLocationThumbnailSprite(Sprite::Find(std::string(ThumbnailFolder) + location.ThumbnailFilename));
}

void NewLocationPopupViewModel::SetLocalizedPrettyName(std::string name) {
    SetProperty(_mLocalizedPrettyName, std::move(name), std::string(LocalizedPrettyNameProperty));
}

void NewLocationPopupViewModel::SetLocalizedSubText(std::string text) {
    SetProperty(m_localizedSubText, std::move(text), std::string(LocalizedSubTextProperty));
}

void NewLocationPopupView::Describe(Fields<NewLocationPopupView>& fields) {
    fields.Base<ExtraClosePopup>();
    fields.Add("m_locationPrettyNameText", &NewLocationPopupView::m_locationPrettyNameText);
    fields.Add("m_subText", &NewLocationPopupView::m_subText);
    fields.Add("m_locationThumbnailImage", &NewLocationPopupView::m_locationThumbnailImage);
}

// The widgets are written only here, through Refresh. A view model that changes afterwards does
// not reach the screen until it is set again, and setting null leaves the old contents standing.
void NewLocationPopupView::SetViewModel(std::shared_ptr<INewLocationPopupViewModel> viewModel) {
    m_viewModel = std::move(viewModel);
    Refresh();
}

void NewLocationPopupView::Refresh() const {
    if (!m_viewModel) {
        return;
    }
    if (m_locationPrettyNameText) {
        m_locationPrettyNameText->SetText(m_viewModel->LocalizedPrettyName());
    }
    if (m_locationThumbnailImage) {
        m_locationThumbnailImage->SetSprite(m_viewModel->LocationThumbnailSprite());
    }
    if (m_subText) {
        m_subText->SetText(m_viewModel->LocalizedSubText());
    }
}

// Goes through the same view model as a real unlock; if the database lacks this id, the popup
// stays as it is.
void NewLocationPopupView::FillWithSampleData() {
    if (const CollectionLocationData* location =
            CollectionLocationDatabase::Instance()->GetLocationData("winterLocation")) {
        SetViewModel(std::make_shared<NewLocationPopupViewModel>(*location));
    }
}

} // namespace Vektal
