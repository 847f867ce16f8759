/*
 * Builds the shared shell context. Settings come from sorvane.ini in the program root, and folder_
 * is initialized first by declaration order.
 */
#include "shell/shell_context.h"

#include <utility>

namespace sorvane {

ShellContext::ShellContext(ProgramFolder folder, ShellPorts ports)
    : folder_(std::move(folder)),
      ports_(ports),
      settings_(folder_.Root() / "sorvane.ini"),
      errorLog_(folder_, ports.clock) {}

}  // namespace sorvane
