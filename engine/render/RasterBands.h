#pragma once
// Bands of rows for drawing one frame on several threads: a small pool of
// workers, started on first use, takes the bands of a frame while the calling
// thread takes its share too; ForEach returns once every band is drawn.
#include <functional>

namespace engine {

class RasterBands {
public:
    // Calls draw(y0, y1) once for each band of the rows [0, height); small frames are one band drawn here.
    static void ForEach(int width, int height, const std::function<void(int y0, int y1)>& draw);
    // Calls work(i) once for each i in [0, count) on the same threads; returns once every call is done.
    static void ForEachItem(int count, const std::function<void(int i)>& work);
    // Threads drawing bands, the calling one included.
    static int threads();
};

}  // namespace engine
