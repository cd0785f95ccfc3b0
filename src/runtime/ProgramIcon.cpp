/*
 * Builds the program icon from four PNG files of 16, 32, 48 and 64 pixels under the program
 * folder's Resources\images, with the size in each file name.
 */
#include "runtime/ProgramIcon.h"

#include <string>

#include "platform/Platform.h"

namespace orvo {

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QString::fromStdString(platform::resolvePath(platform::programFolder() +
                                                                  "\\Resources\\images\\orvo-" +
                                                                  std::to_string(size) + ".png")));
    }
    return icon;
}

}  // namespace orvo
