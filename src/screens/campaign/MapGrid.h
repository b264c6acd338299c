#pragma once
// The campaign map's grid of 26 by 20 square cubes, row 0 at the top. Every cube index that comes
// from the configuration or the save file is checked here before it is used.

#include <vector>

namespace MapGrid {
inline constexpr int COLUMNS = 26;
inline constexpr int ROWS = 20;
inline constexpr int CUBES = COLUMNS * ROWS;
// Map units that one cube image covers.
inline constexpr float CUBE_SIZE = 100.0f;

inline bool isGridCube(int cube) { return cube >= 0 && cube < CUBES; }
// The cube under a point of the map (origin bottom-left, height in map units); -1 outside.
int cubeAt(float x, float y, float mapHeight);
// The cube itself when it is free, else the nearest free cube by rings around it (row by row
// within a ring); -1 when the cube is outside the grid or no cube is free.
int nearestFreeCube(int cube, const std::vector<bool>& taken);
}  // namespace MapGrid
