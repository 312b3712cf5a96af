#pragma once

#include "Blimks/Village/Placemat/IPlacematModel.h"
#include "Blimks/Village/Placemat/IPlacematNpcViewModel.h"

namespace Vektal {

/// The change notices of the placemat.
namespace PlacematNotice {
inline constexpr const char* Model = "Model";
inline constexpr const char* LocationId = "LocationId";
/// Raised every frame as well, so that the placemat view checks its item views.
inline constexpr const char* NpcViewModels = "NpcViewModels";
} // namespace PlacematNotice

/// The shown location's items, as the placemat view sees them.
class IPlacematViewModel : public PropertyNotifier {
public:
    [[nodiscard]] virtual int2 GridSize() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<IPlacematModel>& Model() const = 0;
    /// Always syncs the items with the model, even when it is the same one.
    virtual void SetModel(std::shared_ptr<IPlacematModel> model) = 0;
    /// In the order in which they were made.
    [[nodiscard]] virtual const std::vector<IPlacematNpcViewModel*>& NpcViewModels() const = 0;
    [[nodiscard]] virtual std::string LocationId() const = 0;
    /// Shows another location. The empty id shows nothing.
    virtual void SetLocationId(std::string locationId) = 0;
};

} // namespace Vektal
