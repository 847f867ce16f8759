// Pages to print as plain data: texts, lines and boxes placed in tenths of a millimetre from
// the page's top-left corner. The core builds them; a front end draws them on a printer, a PDF
// or an image, and tests read them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sorvane {

// The two faces the sheets are set in: a fixed-pitch gothic (every half-width character the
// same width, so columns of figures line up) and its proportional cut for names.
enum class PageFace { Gothic, PGothic };

// Line widths in tenths of a millimetre.
inline constexpr int kThinLine = 1;
inline constexpr int kNormalLine = 2;
inline constexpr int kThickLine = 5;

inline constexpr uint32_t kPageBlack = 0x000000;
inline constexpr uint32_t kPageWhite = 0xFFFFFF;

// A text whose top-left corner (the top of the font's ascent) is at x, y.
struct PageText {
    int x = 0;
    int y = 0;
    PageFace face = PageFace::Gothic;
    int points = 10;
    bool bold = false;
    uint32_t color = kPageBlack;
    std::string text;  // Shift-JIS
    bool operator==(const PageText&) const = default;
};

struct PageLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = kNormalLine;
    bool operator==(const PageLine&) const = default;
};

// A rectangle, filled when `filled`, framed with a line of frameWidth when that is above 0.
struct PageBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool filled = false;
    uint32_t fill = kPageBlack;
    int frameWidth = 0;
    bool operator==(const PageBox&) const = default;
};

using PageOp = std::variant<PageText, PageLine, PageBox>;

struct Page {
    int width = 2100;  // tenths of a millimetre (A4 portrait)
    int height = 2970;
    std::vector<PageOp> ops;

    void Text(int x, int y, int points, bool bold, std::string text,
              PageFace face = PageFace::Gothic, uint32_t color = kPageBlack) {
        ops.emplace_back(PageText{x, y, face, points, bold, color, std::move(text)});
    }
    void Line(int x1, int y1, int x2, int y2, int lineWidth = kNormalLine) {
        ops.emplace_back(PageLine{x1, y1, x2, y2, lineWidth});
    }
    void Box(int left, int top, int right, int bottom, bool filled, uint32_t fill, int frameWidth) {
        ops.emplace_back(PageBox{left, top, right, bottom, filled, fill, frameWidth});
    }
};

// A document whose pages are made when asked for, so that a preview shows its first page
// without making every other one first.
class PageSource {
  public:
    virtual ~PageSource() = default;
    virtual int PageCount() const = 0;
    virtual Page MakePage(int index) const = 0;  // index 0 .. PageCount() - 1
    // The document's title (Shift-JIS), for a PDF's properties and the print job.
    virtual std::string Title() const = 0;
};

}  // namespace sorvane
