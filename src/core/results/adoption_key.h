// The key by which the appraisal adopts one comparison instance of a pair: its class, the
// surface flags and distance differences of the two races, the positions, a date, the pair
// and the row number. The text form is the one the adopted instance is known by; the
// structured form orders exactly as the texts do, so the best row is found without writing
// a text for every candidate.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// The class of an instance row from its positions (a, b: A and the opponent in A's race;
// c, d: the opponent and B in B's race) and whether the two raw margins read alike: 'Z'
// for alike, else 'A'..'J' by the first position rule that applies; 0 when a position is 10
// or more or no rule applies (the row is not a candidate).
char AdoptionClass(int a, int b, int c, int d, bool sameRawMargin);

// The classes whose key leads with B's race (C, D, H, I, J: decided by the opponent's place
// in B's race); the others lead with A's.
bool LeadsWithB(char cls);

struct AdoptionKey {
    char cls = 0;
    int fa = 0;  // 1 when A's race was on the selected race's surface, else 2
    int da = 0;  // |selected race's distance - A's race's distance|, metres
    int fb = 0;  // the same of B's race
    int db = 0;
    int a = 0;              // A's position in its race
    int c = 0;              // the opponent's position in B's race
    std::string_view date;  // date text of A's race (or of B's when the key leads with B)
    int horseA = 0;         // horse numbers of the pair
    int horseB = 0;
    int row = 0;  // the instance's row in the comparison grid
};

// The pair as the adopted-data grid shows it: Format("%2d", A) + "x" + Format("%2d", B).
std::string PairText(int horseA, int horseB);

// The key text: the class; fa, da ("%4d"), fb, db ("%4d") in that order, or fb, db, fa, da
// when it leads with B; a and c ("%2d"); the date; the pair; the row ("%3d").
std::string AdoptionKeyText(const AdoptionKey& key);

// CompareText(AdoptionKeyText(x), AdoptionKeyText(y)) < 0, without writing the texts while
// every field has its fixed width (which it has for every row a race gives).
bool AdoptionKeyLess(const AdoptionKey& x, const AdoptionKey& y);

// The row number and the pair read back from the end of a key text, so that a date text of
// any length leaves them in place and a row number above 999 is read whole.
struct KeyTail {
    int row = 0;
    int horseA = 0;
    int horseB = 0;
    std::string pair;  // "%2dx%2d"
};
std::optional<KeyTail> ReadKeyTail(std::string_view key);

}  // namespace sorvane
