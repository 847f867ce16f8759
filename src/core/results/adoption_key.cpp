#include "results/adoption_key.h"

#include <array>

#include "base/collate.h"
#include "base/fields.h"
#include "base/text_format.h"

namespace sorvane {
namespace {

// Every field as wide as its format makes it for all values a race can give: numbers then
// order as their blank-padded texts do.
bool FixedWidth(const AdoptionKey& k) {
    auto in = [](int v, int hi) { return v >= 0 && v <= hi; };
    return k.cls >= 'A' && k.cls <= 'Z' && in(k.fa, 9) && in(k.fb, 9) && in(k.da, 9999) &&
           in(k.db, 9999) && in(k.a, 99) && in(k.c, 99) && in(k.horseA, 99) && in(k.horseB, 99) &&
           k.row >= 0;
}

std::array<int, 4> Lead(const AdoptionKey& k) {
    if (LeadsWithB(k.cls)) return {k.fb, k.db, k.fa, k.da};
    return {k.fa, k.da, k.fb, k.db};
}

int Sign(int x, int y) { return (x > y) - (x < y); }

// "%3d" texts order as numbers up to 999; a row of four digits or more orders as its text.
int CompareRows(int x, int y) {
    if (x <= 999 && y <= 999) return Sign(x, y);
    return CompareText(Format("%3d", x), Format("%3d", y));
}

}  // namespace

char AdoptionClass(int a, int b, int c, int d, bool sameRawMargin) {
    if (a >= 10 || b >= 10 || c >= 10 || d >= 10) return 0;
    if (sameRawMargin) return 'Z';
    if (a == 1) return 'A';
    if (a == 2) return 'B';
    if (c == 1) return 'C';
    if (c == 2) return 'D';
    if (a == 3) return 'E';
    if (a == 4) return 'F';
    if (a == 5) return 'G';
    if (c == 3) return 'H';
    if (c == 4) return 'I';
    if (c == 5) return 'J';
    return 0;
}

bool LeadsWithB(char cls) {
    return cls == 'C' || cls == 'D' || cls == 'H' || cls == 'I' || cls == 'J';
}

std::string PairText(int horseA, int horseB) {
    std::string s = Format("%2d", horseA);
    s += 'x';
    s += Format("%2d", horseB);
    return s;
}

std::string AdoptionKeyText(const AdoptionKey& k) {
    const std::array<int, 4> lead = Lead(k);
    std::string s(1, k.cls);
    s += std::to_string(lead[0]);
    s += Format("%4d", lead[1]);
    s += std::to_string(lead[2]);
    s += Format("%4d", lead[3]);
    s += Format("%2d", k.a);
    s += Format("%2d", k.c);
    s += k.date;
    s += PairText(k.horseA, k.horseB);
    s += Format("%3d", k.row);
    return s;
}

bool AdoptionKeyLess(const AdoptionKey& x, const AdoptionKey& y) {
    // Fields of other widths, or dates of two lengths, shift what follows: compare the texts.
    if (!FixedWidth(x) || !FixedWidth(y) || x.date.size() != y.date.size())
        return CompareText(AdoptionKeyText(x), AdoptionKeyText(y)) < 0;
    if (int c = CompareText(std::string_view(&x.cls, 1), std::string_view(&y.cls, 1))) return c < 0;
    const std::array<int, 4> lx = Lead(x);
    const std::array<int, 4> ly = Lead(y);
    for (size_t i = 0; i < lx.size(); ++i)
        if (int c = Sign(lx[i], ly[i])) return c < 0;
    if (int c = Sign(x.a, y.a)) return c < 0;
    if (int c = Sign(x.c, y.c)) return c < 0;
    if (int c = CompareText(x.date, y.date)) return c < 0;
    if (int c = Sign(x.horseA, y.horseA)) return c < 0;
    if (int c = Sign(x.horseB, y.horseB)) return c < 0;
    return CompareRows(x.row, y.row) < 0;
}

std::optional<KeyTail> ReadKeyTail(std::string_view key) {
    // The pair's "x" is the last one: only digits and blanks follow it.
    const size_t x = key.rfind('x');
    if (x == std::string_view::npos || x < 2 || x + 3 >= key.size()) return std::nullopt;
    const std::string_view rowText = TrimBlanks(key.substr(x + 3));
    if (rowText.empty() || !IsAllDigits(rowText)) return std::nullopt;
    KeyTail t;
    t.pair = std::string(key.substr(x - 2, 5));
    t.horseA = ToInt(key.substr(x - 2, 2));
    t.horseB = ToInt(key.substr(x + 1, 2));
    t.row = ToInt(rowText);
    return t;
}

}  // namespace sorvane
