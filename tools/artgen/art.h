// Every picture of the game, one function each.
#pragma once

#include <QImage>

// Habitat scenes and action backgrounds, 215 x 111.
QImage meadow();
QImage cloudySky();
QImage moonNight();
QImage caveMouth();
QImage sleepSky();
QImage bathroom();
QImage stoneRoom();

// Ground strips, 215 x 23, two frames each (frame 0 or 1).
QImage brightGrass(int frame);
QImage darkGrass(int frame);
QImage rockyGround(int frame);

// Things that stand in the scene.
QImage tree(int size);  // 1 small, 2 middle, 3 large; 59 x 100
QImage cake();          // 59 x 58

// Action frames.
QImage eating(int frame);     // 1..6, 108 x 90
QImage treatment(int frame);  // 1..5, 108 x 90
QImage sleeping(int frame);   // 1..2, 76 x 92
QImage bathing(int frame);    // 1..2, 108 x 93

// The basketball window.
QImage court();               // 250 x 300
QImage ball();                // 40 x 40
QImage hoop();                // 60 x 60
QImage marker(bool upright);  // 10 x 50 or 50 x 10

// Icons, square at the given size.
QImage smiley(int size);
QImage attention();  // 32 x 32
QImage warning();    // 32 x 32
QImage happyFace();  // 32 x 32

// The about window's portrait, 90 x 111.
QImage portrait();
