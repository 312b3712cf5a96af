#pragma once

#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "BubbleShooterFramework/Views/ViewModel.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

class Image;
class Text;
struct CollectionLocationData;

/// Says that a location's goal has been reached: its name, a line about it and its picture.
class LocationCompletedPopup : public ClosePopup, public IPopupSample {
public:
    struct LocationImageData {
        static void Describe(Fields<LocationImageData>& fields);

        std::string location;
        Sprite image;
    };

    static void Describe(Fields<LocationCompletedPopup>& fields);

    void SetElements(const std::string& locationId);
    void FillWithSampleData() override { SetElements("villageLocation"); }

private:
    Ref<Text> title;
    Ref<Text> zoneText;
    Ref<Image> zoneImage;
    std::vector<LocationImageData> imagesList;
};

/// What the new-location popup shows.
class INewLocationPopupViewModel {
public:
    static constexpr std::string_view LocalizedPrettyNameProperty = "LocalizedPrettyName";
    static constexpr std::string_view LocalizedSubTextProperty = "LocalizedSubText";

    virtual ~INewLocationPopupViewModel() = default;

    [[nodiscard]] virtual const std::string& LocalizedPrettyName() const = 0;
    [[nodiscard]] virtual const std::string& LocalizedSubText() const = 0;
    [[nodiscard]] virtual const Sprite& LocationThumbnailSprite() const = 0;
    virtual void SetLocationThumbnailSprite(Sprite sprite) = 0;
};

/// A location that has just opened: its name, the theme that it belongs to, and its thumbnail.
class NewLocationPopupViewModel : public BaseViewModel, public INewLocationPopupViewModel {
public:
    explicit NewLocationPopupViewModel(const CollectionLocationData& location);

    [[nodiscard]] const std::string& LocalizedPrettyName() const override { return _mLocalizedPrettyName; }
    void SetLocalizedPrettyName(std::string name);
    [[nodiscard]] const std::string& LocalizedSubText() const override { return m_localizedSubText; }
    void SetLocalizedSubText(std::string text);
    [[nodiscard]] const Sprite& LocationThumbnailSprite() const override { return m_thumbnail; }
    void SetLocationThumbnailSprite(Sprite sprite) override { m_thumbnail = std::move(sprite); }

private:
    std::string _mLocalizedPrettyName;
    std::string m_localizedSubText;
    Sprite m_thumbnail;
};

/// The popup "NewLocationPopup", which the unlock of a location opens with its view model.
class NewLocationPopupView : public ExtraClosePopup, public IPopupSample {
public:
    static void Describe(Fields<NewLocationPopupView>& fields);

    [[nodiscard]] INewLocationPopupViewModel* ViewModel() const { return m_viewModel.get(); }
    void SetViewModel(std::shared_ptr<INewLocationPopupViewModel> viewModel);
    void FillWithSampleData() override;

private:
    void Refresh() const;

    Ref<Text> m_locationPrettyNameText;
    Ref<Text> m_subText;
    Ref<Image> m_locationThumbnailImage;
    std::shared_ptr<INewLocationPopupViewModel> m_viewModel;
};

/// How a completed location pays: coins from its characters every day. It has no behaviour of its own.
class CoinFlowPopup : public ClosePopup {};

} // namespace Vektal
