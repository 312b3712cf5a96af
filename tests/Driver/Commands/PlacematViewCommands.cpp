// The placemat as the player sees and touches it: its items by id, on tiles, and what each shows.
#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/PlacematNpcView.h"
#include "Blimks/Village/PlacematView/PlacematView.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Sorting.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/VisibleSet.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Target.h"
#include "tools/VillageSandbox/VillageSandbox.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <set>

namespace Vektal {
namespace {

PlacematViewModel& Placemat() {
    auto* placemat = Scenes::FindComponent<PlacematViewModel>();
    if (placemat == nullptr) {
        throw DriverError("no placemat is shown");
    }
    return *placemat;
}

/// By its unique id, or else the last one of that catalogue id.
IPlacematNpcViewModel* FindNpc(std::string_view id) {
    PlacematViewModel& placemat = Placemat();
    IPlacematNpcViewModel* npc = placemat.GetUniqueNpc(id);
    return npc != nullptr ? npc : placemat.GetNpcOfType(id);
}

IPlacematNpcViewModel& Npc(std::string_view id) {
    IPlacematNpcViewModel* npc = FindNpc(id);
    if (npc == nullptr) {
        throw DriverError(fmt::format("no item {} is shown", id));
    }
    return *npc;
}

PlacematNpcView& ViewOf(std::string_view id) {
    const auto* placematView = Scenes::FindComponent<PlacematView>();
    PlacematNpcView* view = placematView != nullptr ? placematView->ViewOf(&Npc(id)) : nullptr;
    if (view == nullptr) {
        throw DriverError(fmt::format("the item {} has no view", id));
    }
    return *view;
}

/// Where a press lands on the item, once its figure is in place.
/// A point of the item's hit area that nothing lies over, such as a character walking in front of it or a button;
/// none while it is all covered.
std::optional<Vec2> UncoveredPointOf(const Node& target) {
    constexpr int Steps = 4;
    const Rect rect = target.LocalRect();
    // The middle first, then the rest of a grid over the area.
    std::vector<Vec2> points{rect.Center()};
    for (int row = 0; row <= Steps; ++row) {
        for (int column = 0; column <= Steps; ++column) {
            const Vec2 t{(0.5f + static_cast<float>(column)) / (Steps + 1),
                         (0.5f + static_cast<float>(row)) / (Steps + 1)};
            points.push_back(rect.min + (rect.max - rect.min) * t);
        }
    }
    for (const Vec2 point : points) {
        const Vec2 screen = EventSystem::LocalToScreen(target, point);
        const Node* hit = EventSystem::HitAt(screen);
        if (hit != nullptr && hit->IsInside(&target)) {
            return screen;
        }
    }
    return std::nullopt;
}

Vec2 PointOnItem(Driver& driver, std::string_view id) {
    const auto target = [&]() -> const Node& {
        const PlacematNpcView& view = ViewOf(id);
        return view.HitTarget() != nullptr ? *view.HitTarget() : *view.GetNode();
    };
    std::optional<Vec2> point;
    driver.WaitUntil(
        [&] {
            point = FindNpc(id) != nullptr && ViewOf(id).IsAnimLoaded() ? UncoveredPointOf(target()) : std::nullopt;
            return point.has_value();
        },
        fmt::format("{}, not all covered", id));
    return *point;
}

/// The screen point over which an item of that footprint would settle on the tile.
Vec2 PointOnTile(std::string_view id, int2 tile) {
    PlacematViewModel& placemat = Placemat();
    const int2 size = BlimkDatabase::Instance()->GetBasePlaceableData(Npc(id).NpcTypeId()).tileSize;
    // A little into the tile, since its centre lies on the edge of the next when the footprint is odd.
    const Vec2 into = placemat.GridUnitSize() * 0.25f;
    return View::Of(*placemat.NpcParentTransform()).WorldToScreen(placemat.GetWorldCenterPosition(tile, size) + into);
}

void MovePointer(Driver& driver, Vec2 from, Vec2 to, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Queue(InputEvents::PointerMove{Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        driver.Step();
    }
}

std::string Shown(const Node* node) {
    return node != nullptr && node->IsActiveInHierarchy() ? "shown" : "hidden";
}

std::string YesNo(bool yes) {
    return yes ? "yes" : "no";
}

/// `item.ID.NAME`: what an item shows.
std::string ReadItem(const std::string& detail) {
    const auto dot = detail.rfind('.');
    if (dot == std::string::npos) {
        throw DriverError("item.ID.NAME");
    }
    const std::string id = detail.substr(0, dot);
    const std::string name = detail.substr(dot + 1);
    IPlacematNpcViewModel* npc = FindNpc(id);
    if (npc == nullptr) {
        return "none";
    }
    const PlacematNpcView& view = ViewOf(id);
    Node* node = view.GetNode();
    const CollectNpcAnimController* figure = view.AnimController();
    const std::map<std::string, std::function<std::string()>, std::less<>> readings{
        {"id", [&] { return npc->UniqueNpcId(); }},
        {"tile", [&] { return fmt::format("{},{}", npc->TilePosition().x, npc->TilePosition().y); }},
        {"scale", [&] { return fmt::format("{:.2f}", node->LocalScale().x); }},
        {"held",
         [&] {
             return fmt::format("{:.2f}", figure != nullptr && figure->ArtScalerRoot() != nullptr
                                              ? figure->ArtScalerRoot()->LocalScale().x
                                              : 1.0f);
         }},
        {"tint", [&] { return npc->BlockedFromDropping() ? std::string("blocked") : std::string("normal"); }},
        {"picked", [&] { return YesNo(npc->IsPickedUp()); }},
        {"walking", [&] { return YesNo(npc->IsWalking()); }},
        {"celebrating", [&] { return YesNo(view.IsCelebrating()); }},
        {"loaded", [&] { return YesNo(view.IsAnimLoaded()); }},
        {"order", [&] { return std::to_string(view.SortingOrder()); }},
        {"store", [&] { return Shown(node->Find("Overlay/Store")); }},
        {"request", [&] { return Shown(node->Find("Overlay/Request")); }},
        {"request-tappable",
         [&] {
             // Standing, with its bubble's middle on the screen and over everything there, where a tap goes.
             const Node* bubble = node->Find("Overlay/Request");
             if (bubble == nullptr || !bubble->IsActiveInHierarchy() || npc->IsWalking()) {
                 return std::string("no");
             }
             const Node* hit = EventSystem::HitAt(EventSystem::LocalToScreen(*bubble, bubble->LocalRect().Center()));
             return YesNo(hit != nullptr && hit->IsInside(bubble));
         }},
        {"under-buttons",
         [&] {
             // Its figure's hit area on the screen against the HUD's buttons as they stand with the HUD in.
             const Node* area = view.HitTarget() != nullptr ? view.HitTarget() : node;
             const Rect local = area->LocalRect();
             const Vec2 a = EventSystem::LocalToScreen(*area, local.min);
             const Vec2 b = EventSystem::LocalToScreen(*area, local.max);
             const Rect drawn{glm::min(a, b), glm::max(a, b)};
             const auto* hud = Scenes::FindComponent<CollectionHudHider>();
             return YesNo(hud != nullptr && std::ranges::any_of(hud->ButtonsOnScreen(), [&](const Rect& button) {
                              return button.Overlaps(drawn);
                          }));
         }},
        {"coin", [&] { return Shown(node->Find("Overlay/Coin")); }},
        {"fulfilled", [&] { return Shown(node->Find("Overlay/Request/Fulfilled")); }},
        {"offscreen", [&] { return Shown(node->Find("Overlay/Offscreen")); }},
        {"building", [&] { return Shown(node->Find("Overlay/Building")); }},
        {"art",
         [&] {
             if (figure == nullptr) {
                 return std::string("none");
             }
             if (figure->SkeletonAnimator() != nullptr) {
                 return std::string("skeleton");
             }
             const auto* sprite = figure->GetNode()->GetComponentInChildren<SpriteRenderer>();
             return sprite != nullptr ? sprite->GetSprite().Id() : std::string("none");
         }},
    };
    const auto reading = readings.find(name);
    if (reading == readings.end()) {
        throw DriverError(fmt::format("an item has no reading '{}'", name));
    }
    return reading->second();
}

/// `stored.ID`: how many of that catalogue id are in storage.
std::string ReadStored(const std::string& npcId) {
    const auto& npcs = BlimksSaveService::Record().placematPositions.npcs;
    return std::to_string(std::ranges::count_if(npcs, [&](const NpcPlacematData& placement) {
        return placement.npcId == npcId && placement.location == LocationIds::Inventory;
    }));
}

/// `placed.ID`: where the record keeps the first item of that catalogue id, as "LOCATION COL,ROW", or "none"; in any
/// scene.
std::string ReadPlaced(const std::string& npcId) {
    const auto& npcs = BlimksSaveService::Record().placematPositions.npcs;
    const auto found = std::ranges::find(npcs, npcId, &NpcPlacematData::npcId);
    return found == npcs.end() ? "none"
                               : fmt::format("{} {},{}", found->location, found->tilePosition.x, found->tilePosition.y);
}

/// What `watch-village` saw.
struct Watched {
    int mostWalkers = 0;
    std::set<const IPlacematNpcViewModel*> walked;
    int walks = 0;
    int waves = 0;
    float fastest = 0;
    double shortestRest = 0;
    double longestRest = 0;
    bool behindInOrder = true;
    /// Frames in which a character that had walked, or a coin that one offered, lay under the HUD, and the
    /// first of them.
    int underButtons = 0;
    std::string firstUnderButtons = "none";
    /// The characters seen walking clear of the whole HUD.
    std::set<const IPlacematNpcViewModel*> outInTheOpen;
};
Watched watched;

/// The screen that the village HUD covers as it is drawn: every picture and text of its top, its bottom and its side
/// columns.
std::vector<std::pair<std::string, Rect>> HudButtonsDrawn() {
    std::vector<std::pair<std::string, Rect>> drawn;
    VisibleSet visible;
    for (const VisibleItem& item : visible.Collect()) {
        const std::string path = item.renderer->GetNode()->Path();
        const bool ofTheHud =
            std::ranges::any_of(std::array{"SafeArea/Top/", "SafeArea/Bottom/", "SafeArea/Left/", "SafeArea/Right/"},
                                [&](const char* group) { return path.find(group) != std::string::npos; });
        if (item.IsShowing() && ofTheHud) {
            drawn.emplace_back(path, item.ScreenRect());
        }
    }
    return drawn;
}

Rect ScreenRectOf(const Node& node) {
    const View view = View::Of(node);
    const Rect world = node.WorldRect();
    const Vec2 a = view.WorldToScreen(world.min);
    const Vec2 b = view.WorldToScreen(world.max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// Notes a frame in which a character, or the request bubble over its head, lies under the HUD by more than a
/// pixel each way, where a tap would take it, once it has walked out into the open (or, on its way to the decoration
/// that it asked for, been seen in the open); or a coin that any character offers does. One put under a button stands
/// there until its first walk takes it out.
void NoteWhatIsUnderTheButtons(const PlacematView& view, const std::vector<IPlacematNpcViewModel*>& npcs,
                               const std::vector<std::pair<std::string, Rect>>& buttons) {
    const auto under = [&](const Node& node) -> std::optional<std::string> {
        const Rect rect = ScreenRectOf(node);
        for (const auto& [button, drawn] : buttons) {
            const Vec2 shared = rect.Intersection(drawn).Size() / Screen::Scale();
            if (shared.x > 1 && shared.y > 1) {
                return button;
            }
        }
        return std::nullopt;
    };
    std::optional<std::string> fault;
    for (const IPlacematNpcViewModel* npc : npcs) {
        const PlacematNpcView* npcView = view.ViewOf(npc);
        if (npcView == nullptr) {
            continue;
        }
        if (const Node* figure = npcView->HitTarget();
            figure != nullptr && (watched.walked.contains(npc) || npc->IsInteractingWithDecor())) {
            const auto button = under(*figure);
            if (!button) {
                watched.outInTheOpen.insert(npc);
            } else if (watched.outInTheOpen.contains(npc)) {
                fault = fault.value_or(fmt::format("{}'s figure under {}", npc->UniqueNpcId(), *button));
            }
        }
        if (const Node* bubble = npcView->GetNode()->Find("Overlay/Request");
            bubble != nullptr && bubble->IsActiveInHierarchy() && watched.outInTheOpen.contains(npc)) {
            if (const auto button = under(*bubble)) {
                fault = fault.value_or(fmt::format("{}'s request under {}", npc->UniqueNpcId(), *button));
            }
        }
        if (const Node* coin = npcView->GetNode()->Find("Overlay/Coin");
            coin != nullptr && coin->IsActiveInHierarchy()) {
            if (const auto button = under(*coin)) {
                fault = fault.value_or(fmt::format("{}'s coin under {}", npc->UniqueNpcId(), *button));
            }
        }
    }
    if (fault && watched.underButtons++ == 0) {
        watched.firstUnderButtons = fmt::format("{} at {:.1f} s", *fault, Time::Now());
    }
}

/// Lets the village live for a while and notes, over every shown character, how many walk at once, which ever walk,
/// how many walks and waves start, the fastest step, the rests between a walk and the next start, and whether every
/// item further back is drawn behind every item further forward.
void WatchVillage(Driver& driver, const Words& words) {
    watched = {};
    PlacematViewModel& placemat = Placemat();
    std::map<const IPlacematNpcViewModel*, double> restingSince;
    std::map<const IPlacematNpcViewModel*, Vec2> lastPosition;
    const Ref<PlacematViewModel> owner = &placemat;
    std::vector<Ref<IPlacematNpcViewModel>> heard;
    for (IPlacematNpcViewModel* npc : placemat.NpcViewModels()) {
        // A walk under way counts as much as one that starts while the village is watched.
        if (npc->IsWalking()) {
            watched.walked.insert(npc);
        }
        heard.emplace_back(npc);
        npc->PropertyChanged.Add(owner.Get(), [npc, &restingSince](PropertyNotifier*, const std::string& name) {
            const double now = Time::Now();
            // A wave is played and cleared within its own notice, so it shows as a stop that is asked for.
            const bool waves = name == NpcNotice::ShouldNotWalk && npc->ShouldNotWalk();
            const bool starts = (name == NpcNotice::IsWalking && npc->IsWalking()) || waves;
            if (starts) {
                ++(waves ? watched.waves : watched.walks);
                if (!waves) {
                    watched.walked.insert(npc);
                }
                if (const auto rest = restingSince.find(npc); rest != restingSince.end()) {
                    const double seconds = now - rest->second;
                    watched.shortestRest =
                        watched.shortestRest == 0 ? seconds : std::min(watched.shortestRest, seconds);
                    watched.longestRest = std::max(watched.longestRest, seconds);
                    restingSince.erase(rest);
                }
            } else if (name == NpcNotice::IsWalking && !npc->IsWalking()) {
                restingSince[npc] = now;
            }
        });
    }
    const auto* placematView = Scenes::FindComponent<PlacematView>();
    const auto frames = static_cast<int>(words.Number(0) * 60);
    std::vector<std::pair<std::string, Rect>> buttons;
    for (int frame = 0; frame < frames; ++frame) {
        driver.Step();
        // The buttons come and go seldom; what stands under them is looked at every frame.
        constexpr int ButtonsEvery = 30;
        if (frame % ButtonsEvery == 0) {
            buttons = HudButtonsDrawn();
        }
        if (placematView != nullptr) {
            NoteWhatIsUnderTheButtons(*placematView, placemat.NpcViewModels(), buttons);
        }
        int walking = 0;
        for (const IPlacematNpcViewModel* npc : placemat.NpcViewModels()) {
            if (npc->IsWalking()) {
                ++walking;
                if (const auto last = lastPosition.find(npc); last != lastPosition.end()) {
                    watched.fastest =
                        std::max(watched.fastest, glm::distance(last->second, npc->PlacematLocalPosition()) * 60);
                }
            }
            lastPosition[npc] = npc->PlacematLocalPosition();
        }
        watched.mostWalkers = std::max(watched.mostWalkers, walking);
        // Depth: of two items on different rows, the lower row draws later.
        for (const IPlacematNpcViewModel* a : placemat.NpcViewModels()) {
            for (const IPlacematNpcViewModel* b : placemat.NpcViewModels()) {
                const PlacematNpcView* viewA = placematView != nullptr ? placematView->ViewOf(a) : nullptr;
                const PlacematNpcView* viewB = placematView != nullptr ? placematView->ViewOf(b) : nullptr;
                if (viewA != nullptr && viewB != nullptr && a->TilePosition().y < b->TilePosition().y &&
                    viewA->SortingOrder() <= viewB->SortingOrder()) {
                    watched.behindInOrder = false;
                }
            }
        }
    }
    for (const Ref<IPlacematNpcViewModel>& npc : heard) {
        if (npc && owner) {
            npc->PropertyChanged.RemoveAll(owner.Get());
        }
    }
}

std::string ReadWatched(const std::string& name) {
    const std::map<std::string, std::string, std::less<>> readings{
        {"most-walkers", std::to_string(watched.mostWalkers)},
        {"walkers", std::to_string(watched.walked.size())},
        {"walks", std::to_string(watched.walks)},
        {"waves", std::to_string(watched.waves)},
        {"wave-share", fmt::format("{:.2f}", watched.walks + watched.waves > 0
                                                 ? static_cast<double>(watched.waves) / (watched.walks + watched.waves)
                                                 : 0.0)},
        {"fastest", fmt::format("{:.0f}", watched.fastest)},
        {"shortest-rest", fmt::format("{:.1f}", watched.shortestRest)},
        {"longest-rest", fmt::format("{:.1f}", watched.longestRest)},
        {"depth-order", watched.behindInOrder ? "kept" : "broken"},
        {"under-buttons", watched.underButtons == 0
                              ? std::string("none")
                              : fmt::format("{} frames, first {}", watched.underButtons, watched.firstUnderButtons)},
    };
    const auto reading = readings.find(name);
    if (reading == readings.end()) {
        throw DriverError(fmt::format("watch-village saw no '{}'", name));
    }
    return reading->second;
}

VillageSandbox& Sandbox(Driver& driver) {
    driver.WaitUntil(
        [] {
            const auto* sandbox = Scenes::FindComponent<VillageSandbox>();
            return sandbox != nullptr && sandbox->IsReady();
        },
        "the village sandbox");
    return *Scenes::FindComponent<VillageSandbox>();
}

/// Gives the player an item where it says, saved: `place ID COL ROW [LOCATION]`, or `give ID` into storage.
void PlaceItem(Driver& driver, const std::string& npcId, const std::string& location, int2 tile) {
    driver.Game();
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (catalogue == nullptr || catalogue->TryGetBasePlaceableData(npcId) == nullptr) {
        throw DriverError(fmt::format("the catalogue has no {}", npcId));
    }
    const bool decoration = catalogue->HasDecorationData(npcId);
    NpcPlacematData placement(decoration ? NpcPlacematData::NewDecorationId(npcId) : npcId, npcId, location, tile,
                              decoration);
    if (auto* placemat = Scenes::FindComponent<PlacematViewModel>(); placemat != nullptr && placemat->Model()) {
        placemat->PlaceNpc(placement, nullptr, false);
    } else {
        auto& npcs = BlimksSaveService::Record().placematPositions.npcs;
        std::erase_if(npcs, [&](const NpcPlacematData& other) { return other.uniqueNpcId == placement.uniqueNpcId; });
        npcs.push_back(placement);
    }
    if (std::ranges::find(BlimksSaveService::Record().unlockedNPCs, npcId) ==
        BlimksSaveService::Record().unlockedNPCs.end()) {
        BlimksSaveService::Record().unlockedNPCs.push_back(npcId);
    }
    BlimksSaveService::Instance()->Save(false);
}

/// `fill-village COUNT`: adds decorations of the shown location to it, on free tiles from the bottom left, until it
/// holds that many items; saved.
void FillVillage(Driver& driver, const Words& words) {
    driver.Game();
    BlimksPlayerData& record = BlimksSaveService::Record();
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const std::string location = record.CurrentCollectionLocationId;
    std::vector<const DecorationData*> small;
    for (const DecorationData& decoration : catalogue->GetAllDecorations()) {
        if (decoration.npcUnlockLocation == location && decoration.tileSize.x <= 2 && decoration.tileSize.y <= 2) {
            small.push_back(&decoration);
        }
    }
    if (small.empty()) {
        throw DriverError(fmt::format("{} has no small decorations", location));
    }
    TileSet blocked;
    for (std::size_t index = 0;
         std::ranges::count(record.placematPositions.npcs, location, &NpcPlacematData::location) < words.Integer(0);
         ++index) {
        const DecorationData& decoration = *small[index % small.size()];
        BasePlacematGrid::FillBlockedTilePositions(blocked, &record.placematPositions, location);
        const auto tile = BasePlacematGrid::GetNearestVacantTilePosition(int2::zero, decoration.tileSize,
                                                                         BasePlacematGrid::DefaultGridSize, blocked);
        if (!tile) {
            throw DriverError("the location has no room left");
        }
        record.placematPositions.npcs.emplace_back(NpcPlacematData::NewDecorationId(decoration.id), decoration.id,
                                                   location, *tile, true);
    }
    BlimksSaveService::Instance()->Save(false);
    if (auto* placemat = Scenes::FindComponent<PlacematViewModel>(); placemat != nullptr && placemat->Model()) {
        placemat->SetModel(placemat->Model());
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    auto& commands = vocabulary.commands;
    commands["item-tap"] = [](Driver& driver, const Words& words) {
        TapAt(driver, PointOnItem(driver, words.Text(0)));
    };
    commands["item-press"] = [](Driver& driver, const Words& words) {
        const Vec2 point = PointOnItem(driver, words.Text(0));
        Input::Queue(InputEvents::PointerMove{point});
        Input::Queue(InputEvents::PointerButton{point, MouseButton::Left, true});
        driver.Wait(words.Number(1));
        Input::Queue(InputEvents::PointerButton{point, MouseButton::Left, false});
        driver.Step();
    };
    // Drags the item over a tile and holds it there; `release` lets go.
    commands["item-hold"] = [](Driver& driver, const Words& words) {
        const std::string id = words.Text(0);
        const Vec2 from = PointOnItem(driver, id);
        const Vec2 to = PointOnTile(id, {words.Integer(1), words.Integer(2)});
        Input::Queue(InputEvents::PointerMove{from});
        Input::Queue(InputEvents::PointerButton{from, MouseButton::Left, true});
        driver.Step();
        MovePointer(driver, from, to, 30);
        driver.Wait(0.5);
    };
    commands["item-drag"] = [](Driver& driver, const Words& words) {
        driver.Run(fmt::format("item-hold {} {} {}", words.Text(0), words.Integer(1), words.Integer(2)));
        driver.Run("release");
    };
    commands["place"] = [](Driver& driver, const Words& words) {
        driver.Game();
        PlaceItem(driver, words.Text(0),
                  words.Count() > 3 ? words.Text(3) : BlimksSaveService::Record().CurrentCollectionLocationId,
                  {words.Integer(1), words.Integer(2)});
    };
    commands["give"] = [](Driver& driver, const Words& words) {
        PlaceItem(driver, words.Text(0), LocationIds::Inventory, int2::zero);
    };
    commands["reward"] = [](Driver& driver, const Words& words) { Sandbox(driver).Grant(words.Text(0)); };
    commands["village-ready"] = [](Driver& driver, const Words& /*words*/) { Sandbox(driver); };
    commands["party"] = [](Driver& driver, const Words& /*words*/) {
        driver.Game();
        if (auto* view = Scenes::FindComponent<PlacematView>()) {
            view->PartyInTheVillage();
        }
    };
    commands["watch-village"] = WatchVillage;
    commands["fill-village"] = FillVillage;
    // As the location goal does once its mandatory decorations stand: the location is completed and gives gifts.
    commands["complete-location"] = [](Driver& driver, const Words& words) {
        driver.Game();
        BlimksSaveService::Record().CompletePlayerLocationRequest(words.Text(0));
        BlimksSaveService::Instance()->Save(false);
    };
    commands["expect-within"] = [](Driver& driver, const Words& words) {
        const std::string key = words.Text(0);
        driver.Run("print " + key);
        driver.Game();
        const auto [read, detail] = [&] {
            const auto dot = key.find('.');
            return std::pair(Vocabulary::Get().readings.at(key.substr(0, dot)), key.substr(dot + 1));
        }();
        const double value = std::stod(read(detail));
        if (value < words.Number(1) || value > words.Number(2)) {
            throw DriverError(
                fmt::format("{} is {}, not within {} and {}", key, value, words.Number(1), words.Number(2)));
        }
    };
    vocabulary.readings["item"] = ReadItem;
    vocabulary.readings["stored"] = ReadStored;
    vocabulary.readings["placed"] = ReadPlaced;
    vocabulary.readings["watched"] = ReadWatched;
});

} // namespace
} // namespace Vektal
