/*
 * Runs the real-time odds and result stores: one loop pumps UI events, checks cancellation, reads
 * link records with NVRead into a RecordStore of the chosen mode, and flushes them on any stop.
 * Link failures beep and go to DLlabel and the error log, while file failures show an error
 * message. The close functions end the link request and restore the default cursor.
 */
#include "store/realtime_store.h"

#include "base/sjis.h"
#include "shell/link_message.h"

namespace sorvane {
namespace {

// If the error log itself cannot be written, its file error is shown instead, so the report never
// throws.
void ReportLinkFailure(ShellContext& shell, const std::string& text) {
    shell.ui().Beep();
    shell.main().dlLabel = text;
    try {
        shell.errorLog().Append(text);
    } catch (const FileError& e) {
        shell.ui().ShowError(SjisFromUtf8(std::string(e.what()) + ": " + e.path().string()));
    }
}

RealtimeReadResult RunLoop(ShellContext& shell, const StoreRunState& run, StoreMode mode,
                           int bufferSize) {
    RealtimeReadResult result;
    std::u16string buffer;
    std::string fileName;
    try {
        StoreOptions options;
        options.mode = mode;
        RecordStore store(shell.folder(), options);
        for (;;) {
            shell.ui().ProcessEvents();
            if (run.cancelled) {
                result.end = RealtimeReadEnd::Cancelled;
                break;
            }
            // A positive r means a record is in buffer, 0 means end of data, -1 to -3 are read
            // again, and anything lower is a failure.
            int r = shell.link().NVRead(buffer, bufferSize, fileName);
            if (r > 0) {
                store.Put(RecordFromLink(buffer));
                continue;
            }
            if (r == 0) break;
            if (r >= -3) continue;
            result.end = RealtimeReadEnd::ReadFailed;
            result.code = r;
            ReportLinkFailure(shell, LinkMessage("NVRead", r));
            break;
        }
        // Flush runs after a cancel, an end of data or a read failure, so records already put are
        // written. A FileError from Put or Flush skips it and ends as FileFailed.
        store.Flush();
        result.tally = store.tally();
    } catch (const FileError& e) {
        result.end = RealtimeReadEnd::FileFailed;
        shell.ui().ShowError(SjisFromUtf8(std::string(e.what()) + ": " + e.path().string()));
    }
    return result;
}

}  // namespace

RealtimeReadResult RunRealtimeOddsStore(ShellContext& shell, const StoreRunState& run) {
    return RunLoop(shell, run, StoreMode::RealtimeOdds, kNvReadBufferBulk);
}

RealtimeReadResult RunRealtimeResultStore(ShellContext& shell, const StoreRunState& run) {
    return RunLoop(shell, run, StoreMode::RealtimeResults, kNvReadBufferResults);
}

void CloseRealtimeOdds(ShellContext& shell) {
    int r = shell.link().NVClose();
    shell.ui().SetCursor(CursorShape::Default);
    if (r != 0) ReportLinkFailure(shell, LinkMessage("NVClose", r));
}

void CloseRealtimeResults(ShellContext& shell) {
    int r = shell.link().NVClose();
    shell.ui().SetCursor(CursorShape::Default);
    if (r == 0)
        shell.ui().Beep();
    else
        ReportLinkFailure(shell, LinkMessage("NVClose", r));
}

}  // namespace sorvane
