#pragma once

#include "Blimks/Characters/BaseNpcAnimationController.h"

namespace Vektal {

/// For a character that is only a picture so far. It says so in the log, and keeps nobody waiting.
class StubImageNpcAnimationController : public BaseNpcAnimationController {
public:
    void SetSkin(const std::string& /*skinName*/) override {
        Log::Error("StubImageNpcANimationController.SetSkin does nothing.");
    }
    void Idle() override { Warn(); }
    void Hit() override { Warn(); }
    void Miss() override { Warn(); }
    void Super() override { Warn(); }
    void Win() override { Warn(); }
    /// Never calls back: the lose step has a time limit of its own.
    void Lose(std::function<void()> /*finishedCallback*/) override { Warn(); }
    void LoopSuperBlimkAnim(const std::string& /*animClipName*/) override { Warn(); }
    void PlaySuperBlimkAnim(const std::string& /*animClipName*/, std::function<void()> finishedCallback) override {
        Warn();
        if (finishedCallback) {
            finishedCallback();
        }
    }

private:
    void Warn() const { Log::Warning("Need actual animations for {}", GetNode()->Name()); }
};

} // namespace Vektal
