#pragma once

#include <QImage>

namespace orvo::artwork {

// A lit planet: oceans, continents, ice caps and clouds on a sphere, with a soft
// terminator and an atmosphere rim, transparent around an antialiased disk that
// fills the square.
QImage renderPlanet(int size);

}  // namespace orvo::artwork
