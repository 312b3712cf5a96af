#pragma once

#include "engine/UI/Pointer/PointerHandlers.h"

namespace Vektal {

/// Opens an address when the button on its node is clicked.
class ClickToUri : public Component {
public:
    static void Describe(Fields<ClickToUri>& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();

    std::string m_uriToOpen;
};

/// Opens an address when it is told to.
class OpenURL : public Component {
public:
    static void Describe(Fields<OpenURL>& fields);

    void Open();

private:
    std::string m_url;
};

/// Keeps clicks on its node from the nodes above it.
class PointerClickDetector : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override {}
};

} // namespace Vektal
