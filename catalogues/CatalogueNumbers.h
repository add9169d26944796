#pragma once
// Helpers for building the upgrade level tables: the decimal form the tables are kept in, rows given as runs
// with a constant step, and the reading of a catalogue's saved levels.

#include <map>
#include <string_view>
#include <vector>

namespace crypta {

// The upgrade tables hold computed products and powers as decimal numbers of at most 15 significant digits
// (cooler 4 row 79 is 1.0394130166664e15, not the last bits of 9.860340252672e13 x 1.4^7).
class CatalogueNumbers {
public:
    // The value rounded to 15 significant decimal digits (to nearest), read back as the nearest double.
    static double ToTableDecimal(double value);

    // Rows firstRow..lastRow holding from, from + step, ... up to `to` (checked: the run ends exactly on it).
    struct Run {
        int firstRow;
        int lastRow;
        double from;
        double to;
        double step;
    };
    // A single row holding one value.
    static Run Row(int row, double value) { return Run{row, row, value, value, 0.}; }

    // The value of every row covered by the runs, keyed by row. Asserts that each run ends on its declared last
    // value and that no row is given twice.
    static std::map<int, double> FromRuns(const std::vector<Run>& runs);

    // How a catalogue names itself and one of its entries in its messages ("CoolerData", "cooler").
    struct CatalogueNames {
        std::string_view catalogue;
        std::string_view entry;
    };
    // The saved level of entry id (1-based) from the saved level list: a list too short to hold it reads the level
    // as 1 (logged), and a level outside 1 to highestLevel is logged and clamped into that range.
    static int SavedLevel(const std::vector<int>& levels, int id, int highestLevel, CatalogueNames names);
};

} // namespace crypta
