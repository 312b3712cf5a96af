#pragma once

/// The numbers under which level files store the game's bubbles. Kinds that no rule has to recognise have a number only
/// in the bubble database ("Bubbles/Types").
namespace Vektal::BubbleType {

inline constexpr int Unsupported = 0;
inline constexpr int NormalColored = 1;
inline constexpr int ItemBubble = 2;
inline constexpr int ChompyBubble = 5;
inline constexpr int RainbowBubble = 6;
inline constexpr int StoneBubble = 8;
inline constexpr int PrimeExplodeBubble = 11;
inline constexpr int CoverBubble = 12;
inline constexpr int MorphBubble = 13;
inline constexpr int CloudBubble = 14;
inline constexpr int NpcBubble = 33;
/// The bomb super.
inline constexpr int SuperBubble = 42;
inline constexpr int BounceSuper = 43;
inline constexpr int NorthSuper = 44;
inline constexpr int VSplit = 45;
inline constexpr int IceBubble = 87;
inline constexpr int FreezeBall = 88;
inline constexpr int FoamBubble = 91;
inline constexpr int ButterflyBubble = 92;
inline constexpr int GhostBubble = 94;
inline constexpr int DoubleColorBubble = 95;
inline constexpr int FloatingFlower = 97;
/// The framework's bomb, which lies on the board.
inline constexpr int BombBubble = 98;
inline constexpr int SwampSludgeBubble = 99;
inline constexpr int DuplicatorBubble = 100;
inline constexpr int HorizontalZapBubble = 102;
inline constexpr int ColorClearBooster = 103;
inline constexpr int VerticalZapBubble = 104;
inline constexpr int RainbowRockBubble = 105;
inline constexpr int LillyPadBubble = 106;
inline constexpr int LillyPadBubbleDummy = 107;
inline constexpr int SuperFillBubble = 108;
inline constexpr int SuperDrainBubble = 109;
inline constexpr int BubbleSpawnerBubble = 110;
inline constexpr int DragonflyBubble = 111;

constexpr bool IsSuper(int type) {
    return type >= SuperBubble && type <= VSplit;
}

// The lists of kinds that the rules name. Each is kept here alone; whatever else needs one asks it.

/// The kinds that a level which is no collection cannot be won with on the board.
constexpr bool MustBeCleared(int type) {
    return type == NormalColored || type == CoverBubble || type == IceBubble || type == ButterflyBubble ||
           type == GhostBubble || type == DuplicatorBubble || type == DoubleColorBubble || type == FloatingFlower;
}

/// The kinds that a pop-the-bubbles level counts as its goal: on the HUD, which adds a ghost while it is hidden, in
/// the level's popup on the map, and in the level editor's test play, which adds every ghost.
constexpr bool IsTracked(int type) {
    return type == NormalColored || type == IceBubble || type == ButterflyBubble || type == DoubleColorBubble ||
           type == FloatingFlower || type == DuplicatorBubble;
}

/// The kinds that are only ever a shot, loaded by a super or a booster: no level places one, so the level editor has
/// no tool for them.
constexpr bool IsOnlyAShot(int type) {
    return IsSuper(type) || type == ColorClearBooster;
}

} // namespace Vektal::BubbleType
