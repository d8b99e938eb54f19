// The one palette every picture draws from.
#pragma once

#include <QRgb>

namespace pal {

// QRgb keeps alpha in the top byte; kClear has alpha 0, so blank() canvases and pixels set to it
// count as empty to solid() in pix.cpp, while each other constant here has alpha 0xff.
constexpr QRgb kClear = 0x00000000;
// kInk is outline()'s default edge colour, so most parts get this edge unless another ink is
// passed.
constexpr QRgb kInk = 0xff1a1c2c;  // outlines
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff101018;

// The pet.
constexpr QRgb kDinoDark = 0xff2f7a32;
// Families come as base with Light, Dark or Deep variants, which line up with shade()'s base,
// light and dark arguments.
constexpr QRgb kDino = 0xff55b040;
constexpr QRgb kDinoLight = 0xff8fd45a;
constexpr QRgb kBelly = 0xffe4f0a8;
constexpr QRgb kBellyDark = 0xffc2d67c;
constexpr QRgb kSpike = 0xffe8a33c;
constexpr QRgb kSpikeDark = 0xffb86e24;
constexpr QRgb kBlush = 0xfff08ca0;
constexpr QRgb kMouth = 0xffa0303c;
constexpr QRgb kSickGreen = 0xff9cbf6a;

// Sky and weather.
constexpr QRgb kSkyTop = 0xff4aa8f0;
// The three sky colours are ordered top to bottom, the order daytime scenes hand them to
// ditherBands, e.g. meadow blends Top, Mid, Low over rows 0 to 70.
constexpr QRgb kSkyMid = 0xff79c4f6;
constexpr QRgb kSkyLow = 0xffb4e2fc;
constexpr QRgb kDeepSky = 0xff3a8ee0;
constexpr QRgb kCloud = 0xfff4f8fc;
constexpr QRgb kCloudShade = 0xffc8dcf0;
constexpr QRgb kSun = 0xfffff060;
constexpr QRgb kSunGlow = 0xfffff8b0;
// Same top-to-bottom order for the night scenes moonNight and sleepSky.
constexpr QRgb kNightTop = 0xff0c1030;
constexpr QRgb kNight = 0xff182050;
constexpr QRgb kNightLow = 0xff28307a;
constexpr QRgb kMoon = 0xfffff4c8;
constexpr QRgb kMoonShade = 0xffe0d49c;
constexpr QRgb kStar = 0xfffff8d0;

// Ground.
constexpr QRgb kHillFar = 0xff8ccf9c;
constexpr QRgb kHill = 0xff79c84c;
constexpr QRgb kGrassLight = 0xff8ad850;
constexpr QRgb kGrass = 0xff5cb83c;
constexpr QRgb kGrassDark = 0xff3d9430;
constexpr QRgb kGrassDeep = 0xff2c7428;
// Night grass mirrors the four day grass shades slot for slot, so darkGrass can fill the same
// roles brightGrass fills with day colours.
constexpr QRgb kNightGrassLight = 0xff3f7a3c;
constexpr QRgb kNightGrass = 0xff2a5a30;
constexpr QRgb kNightGrassDark = 0xff1c4024;
constexpr QRgb kNightGrassDeep = 0xff122c1a;
constexpr QRgb kRockLight = 0xff8a8290;
constexpr QRgb kRock = 0xff6a6272;
constexpr QRgb kRockDark = 0xff4a4452;
constexpr QRgb kRockDeep = 0xff2e2a36;
// caveMouth lists kCave twice at the end of its dither, so the deepest part of the opening settles
// into this one colour.
constexpr QRgb kCave = 0xff141018;
// rockyGround draws its sparkles in kGlint around a white centre.
constexpr QRgb kGlint = 0xffc8f4ff;

// Flowers.
constexpr QRgb kRed = 0xffe04040;
// kYellow also colours candle flames and the flower centres of non-yellow petals.
constexpr QRgb kYellow = 0xfff8d838;
constexpr QRgb kPink = 0xfff898c8;
constexpr QRgb kPinkDark = 0xffd0608c;
constexpr QRgb kOrange = 0xfff08830;

// Wood, stone and tiles.
constexpr QRgb kWoodLight = 0xffd08c50;
constexpr QRgb kWood = 0xffa86434;
constexpr QRgb kWoodDark = 0xff74401e;
constexpr QRgb kBark = 0xff7a4a28;
constexpr QRgb kBarkDark = 0xff543018;
constexpr QRgb kLeafLight = 0xff7cc850;
constexpr QRgb kLeaf = 0xff3e9a3a;
constexpr QRgb kLeafDark = 0xff236a2e;
constexpr QRgb kStoneLight = 0xffb4aca0;
constexpr QRgb kStone = 0xff948c80;
constexpr QRgb kStoneDark = 0xff6c655c;
constexpr QRgb kMortar = 0xff4e4840;
constexpr QRgb kTileLight = 0xffa8dcf8;
constexpr QRgb kTile = 0xff78bcec;
constexpr QRgb kTileDark = 0xff4a8cd0;
constexpr QRgb kTileDeep = 0xff2c5ca0;
constexpr QRgb kFloorLight = 0xffd8a070;
constexpr QRgb kFloor = 0xffb87448;
constexpr QRgb kFloorDark = 0xff8a5030;
constexpr QRgb kMetalLight = 0xffe4e8ec;
constexpr QRgb kMetal = 0xffa8b0bc;
constexpr QRgb kMetalDark = 0xff6c7480;
constexpr QRgb kSheet = 0xfff0f4f8;
constexpr QRgb kSheetShade = 0xffc4d0e0;
constexpr QRgb kBlanket = 0xffd83838;
constexpr QRgb kBlanketDark = 0xff9c2028;
constexpr QRgb kBlanketLight = 0xfff06a5a;
constexpr QRgb kZ = 0xff4878f0;
constexpr QRgb kWater = 0xff68c8f8;
constexpr QRgb kWaterLight = 0xffc8f0ff;

// Food.
constexpr QRgb kHam = 0xffd8606c;
constexpr QRgb kHamDark = 0xffa83c4c;
constexpr QRgb kHamLight = 0xfff0909c;
constexpr QRgb kCrust = 0xff9c4a2c;
constexpr QRgb kBone = 0xfff4ecd8;
constexpr QRgb kBoneShade = 0xffc8bca0;

// People and signs.
constexpr QRgb kSkin = 0xfff4c49c;
constexpr QRgb kSkinDark = 0xffd0946c;
constexpr QRgb kHair = 0xff5a3820;
constexpr QRgb kHairLight = 0xff7c5030;
constexpr QRgb kShirt = 0xff3870c0;
constexpr QRgb kShirtDark = 0xff24508c;
// meadow's sun uses kSignYellow as its dark shade and kSignYellowDark as its ink.
constexpr QRgb kSignYellow = 0xfff8d030;
constexpr QRgb kSignYellowDark = 0xffd09810;
constexpr QRgb kSignRed = 0xffe03030;
constexpr QRgb kSignRedDark = 0xffa01c1c;
constexpr QRgb kBall = 0xffe87830;
constexpr QRgb kBallDark = 0xffb04c18;
constexpr QRgb kBallLight = 0xfff8a060;

}  // namespace pal
