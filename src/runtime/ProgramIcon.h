#pragma once

#include <QIcon>

namespace orvo {

// The program's icon, the planet, from its small pictures beside the executable (the
// planet picture itself is far larger than any icon and costs a long decode).
QIcon programIcon();

}  // namespace orvo
