#pragma once
// Every help title and text of the program, in the order of the manual.
#include <QString>
#include <utility>
#include <vector>

namespace app {

std::vector<std::pair<QString, QString>> VociManuale();

}  // namespace app
