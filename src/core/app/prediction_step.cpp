/*
 * Runs YosoWrite and turns a FileError into an error message naming its path, instead of passing
 * it on.
 */
#include "app/prediction_step.h"

#include "app/app_shell.h"
#include "base/sjis.h"
#include "output/yoso_write.h"

namespace sorvane {

void YosoWriteBtn(AppShell& shell) {
    try {
        YosoWrite(shell);
    } catch (const FileError& e) {
        shell.ui().ShowError(SjisFromUtf8(e.what()) + ": " + SjisFromPath(e.path()));
    }
}

}  // namespace sorvane
