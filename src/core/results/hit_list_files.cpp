/*
 * Places the hit-list files in the HPupload folder of the program folder: names are joined to the
 * folder name with a backslash and resolved by the folder's Path, the running list is read into a
 * HitTextList, and both lists are written back.
 */
#include "results/hit_list_files.h"

#include "shell/shell_context.h"

namespace sorvane {
namespace {

std::string InHitFolder(const std::string& name) {
    std::string relative = kHitFolder;
    relative += '\\';
    relative += name;
    return relative;
}

}  // namespace

std::string HitHtmlFileName(const std::string& yyyymmdd) {
    std::string name = "TK";
    name += yyyymmdd;
    name += ".txt";
    return name;
}

HitTextList ReadHitTextList(const ShellContext& shell) {
    std::vector<std::string> lines;
    // When ReadLines returns false, the seed line becomes the list's only line.
    if (!ReadLines(shell.folder().Path(InHitFolder(kHitTextFile)), lines)) lines = {" Sorvane"};
    return HitTextList::FromLines(std::move(lines));
}

fs::path WriteHitFiles(const ShellContext& shell, const std::string& yyyymmdd,
                       const std::vector<std::string>& html, const HitTextList& text) {
    const ProgramFolder& folder = shell.folder();
    if (!folder.EnsureFolder(kHitFolder))
        throw FileError("cannot create the folder HPupload", folder.Root());
    const fs::path htmlPath = folder.Path(InHitFolder(HitHtmlFileName(yyyymmdd)));
    // The HTML file is replaced first; if the running list's write then throws, the new HTML file
    // stays in place.
    WriteLinesAtomic(htmlPath, html);
    WriteLinesAtomic(folder.Path(InHitFolder(kHitTextFile)), text.Lines());
    return htmlPath;
}

}  // namespace sorvane
