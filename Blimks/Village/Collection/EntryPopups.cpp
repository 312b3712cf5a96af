/*
 * Keeps one count for the current entry, which `Begin` clears, `Take` raises and `Free` compares
 * with zero.
 */
#include "Blimks/Village/Collection/EntryPopups.h"

#include "engine/Core/PerRun.h"

namespace Vektal::EntryPopups {
namespace {

PerRun<int> taken{0};

} // namespace

void Begin() {
    *taken = 0;
}

bool Free() {
    return *taken == 0;
}

void Take() {
    ++*taken;
}

int Count() {
    return *taken;
}

} // namespace Vektal::EntryPopups
