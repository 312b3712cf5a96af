#pragma once

#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/SuperManager.h"
#include "services/CloudServices/CoreServices.h"
#include "tests/Support/LevelTest.h"

namespace Vektal {

/// `LevelTest` on the game's own board and shooter, with a super meter for pops to fly to.
class BlimksLevelTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        CoreServices::Create();
        m_boardPrefab = "Gameplay/BlimkBoard";
        m_shooterPrefab = "Gameplay/BlimksShooter";
        Instantiate(Prefab::Load("Gameplay/SandboxControls"));
    }

    [[nodiscard]] BlimksBubbleShooter& GameShooter() const { return dynamic_cast<BlimksBubbleShooter&>(Shooter()); }
    [[nodiscard]] BlimkBoard& GameBoard() const { return dynamic_cast<BlimkBoard&>(GetBoard()); }
    [[nodiscard]] SuperManager& Super() const { return *GameShooter().Super(); }
};

} // namespace Vektal
