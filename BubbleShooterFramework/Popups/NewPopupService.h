#pragma once

#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "BubbleShooterFramework/Popups/PopupCommand.h"
#include "BubbleShooterFramework/Popups/PopupConfig.h"
#include "engine/Core/Singleton.h"

#include <deque>

namespace Vektal {

class Animator;

/// The popup service of the running game, made from the prefab "PopupService" at start-up and kept across scenes.
class NewPopupService : public Component, public IPopupService, public Singleton<NewPopupService> {
public:
    static void Describe(Fields<NewPopupService>& fields);
    static void CreateInstance();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    [[nodiscard]] std::vector<std::string> GetKeys() const override;
    void OpenAndGoToFrontOfQueue(IPopup* popup) override;
    void OpenAndCloseOthers(IPopup* popup) override;
    void ClosePopup(IPopup* popup) override;
    void CloseAllPopups() override { Enqueue({nullptr, PopupAction::CloseAllReset}); }
    void ResetQueue() override { m_popupCommandQueue.clear(); }
    void SetDestroyOnHide(IPopup* popup, bool state) override;
    [[nodiscard]] IPopup* ActivePopup() const override;
    [[nodiscard]] bool IsTransitioning() const override { return m_isStartingToProcess || m_processing.IsRunning(); }
    [[nodiscard]] bool LoadingIndicatorVisible() const override;
    void SetLoadingIndicatorVisible(bool visible) override;
    [[nodiscard]] Camera* PopupupCamera() const override;
    [[nodiscard]] Node* AttachPoint() const override { return m_attachPoint ? m_attachPoint.Get() : GetNode(); }

    /// The key's popup with its view model set; null if it shows no `T`.
    template <class T>
    IPopupView<T>* GetPopupView(std::string_view popupKey, T* viewModel) {
        auto* view = dynamic_cast<IPopupView<T>*>(GetPopup(popupKey));
        if (view != nullptr) {
            view->SetViewModel(viewModel);
        }
        return view;
    }
    /// Null for a popup that it did not make.
    [[nodiscard]] const PopupConfig* GetPopupConfig(const IPopup* popup) const;
    /// Hides every popup at once and forgets the stack and the queue, as on each scene unload.
    void ResetPopups();

private:
    /// A key's configuration, with its instance if there is one.
    struct Entry {
        PopupConfig config;
        Ref<IPopup> instance;
    };
    enum class Stack { Keep, Leave };

    Node* GetPopupNode(std::string_view popupKey, bool (*isWanted)(const Node&), bool useParentAttachPoint) override;
    Node* Create(Prefab prefab, Node* parent) const;
    void CachePopups(const std::string& scene);
    [[nodiscard]] std::optional<std::size_t> IndexOf(const IPopup* popup) const;
    void MoveToTop(IPopup* popup);
    void DimFor(const IPopup* popup);

    void Enqueue(PopupCommand command);
    Routine ProcessCommands();
    Routine Execute(PopupCommand command);
    Routine CloseWholeStack();
    Routine Close(Ref<IPopup> popup, Stack stack);
    Routine PutOnTop(Ref<IPopup> popup);
    Routine Show(Ref<IPopup> popup);
    Routine Turn(Ref<IPopup> popup, bool on);

    Prefab m_dimPopupPrefab;
    Prefab m_loadingIndicatorObject;
    Ref<Node> m_loadingIndicatorAttachParent;
    Ref<Camera> m_popupCamera;
    Ref<Node> m_attachPoint;
    Ref<Node> m_attachPointParent;

    std::vector<Entry> m_entries;
    Ref<Animator> m_loadingAnimator;
    Ref<IPopup> m_scrim;
    /// The top is last.
    std::vector<Ref<IPopup>> m_popupStack;
    std::deque<PopupCommand> m_popupCommandQueue;
    RoutineHandle m_processing;
    /// The routine's first steps run before there is a handle to it.
    bool m_isStartingToProcess = false;
};

} // namespace Vektal
