#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Button;
class Text;

/// One level on a `BaseWorldMap`.
class IMapLevelButton {
public:
    virtual ~IMapLevelButton() = default;

    virtual void Init() = 0;
    /// From 0.
    [[nodiscard]] virtual int LevelIndex() const = 0;
    virtual void SetLevelIndex(int levelIndex) = 0;
    [[nodiscard]] virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool locked) = 0;
    [[nodiscard]] virtual int StarCount() const = 0;
    virtual void SetStarCount(int starCount) = 0;

    Event<IMapLevelButton*> ClickEvent;
};

/// Shows a level's number and stars. While it is locked it has no number and ignores clicks.
class BaseMapLevelButton : public Component, public IMapLevelButton {
public:
    static void Describe(Fields<BaseMapLevelButton>& fields);

    void OnDestroy() override { Unbind(); }

    void Init() override;
    [[nodiscard]] int LevelIndex() const override { return m_levelIndex; }
    void SetLevelIndex(int levelIndex) override;
    [[nodiscard]] bool IsLocked() const override { return m_locked; }
    void SetLocked(bool locked) override;
    [[nodiscard]] int StarCount() const override { return m_starCount; }
    void SetStarCount(int starCount) override;

protected:
    virtual void Bind();
    virtual void Unbind();

private:
    void OnButtonClicked();

    Ref<Button> m_button;
    Ref<Text> m_levelNumberText;
    /// Each shows a whole count: the first one star, the second two.
    std::vector<Ref<Node>> m_stars;
    int m_levelIndex = 0;
    int m_starCount = 0;
    bool m_locked = false;
};

} // namespace Vektal
