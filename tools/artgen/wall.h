// A wall of hewn stone blocks, shared by the indoor room and the basketball court.
#pragma once

#include <QImage>

// Covers rows [0, height) of img with staggered courses of stone.
void stoneWall(QImage& img, int height, quint32 seed);
