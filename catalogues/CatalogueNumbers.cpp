/*
 * Turns the catalogues' compact table notation into rows and guards the levels read back from a
 * save. FromRuns expands runs of constant step into a map and passes each value through
 * ToTableDecimal, so computed rows end up as the same short decimals a written table would hold.
 * SavedLevel stands apart from the tables and keeps no state.
 */
#include "catalogues/CatalogueNumbers.h"

#include "engine/Log.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <string>

namespace crypta {

double CatalogueNumbers::ToTableDecimal(double value)
{
    // Zero, infinities and NaN have no digits to round and pass through unchanged.
    if(!std::isfinite(value) || value == 0.)
        return value;
    // Whole numbers below 10^15 already are 15-digit decimals.
    if(std::abs(value) < 1e15 && std::trunc(value) == value)
        return value;
    // to_chars and from_chars are exact (correctly rounded) both ways, so this is the true decimal rounding.
    char text[40];
    std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

std::map<int, double> CatalogueNumbers::FromRuns(const std::vector<Run>& runs)
{
    std::map<int, double> rows;
    for(const Run& run : runs)
    {
        for(int row = run.firstRow; row <= run.lastRow; ++row)
        {
            // Multiplying from the run's start, not adding step by step, keeps rounding errors
            // from piling up along a long run.
            double value = ToTableDecimal(run.from + run.step * (row - run.firstRow));
            [[maybe_unused]] bool added = rows.emplace(row, value).second;
            assert(added && "a table row is given twice");
        }
        // The tolerance is relative, so a run declared to end on 0 must hit it exactly.
        [[maybe_unused]] double last = run.from + run.step * (run.lastRow - run.firstRow);
        assert(std::abs(last - run.to) <= 1e-9 * std::abs(run.to) && "a run does not end on its declared value");
    }
    return rows;
}

int CatalogueNumbers::SavedLevel(const std::vector<int>& levels, int id, int highestLevel, CatalogueNames names)
{
    const std::string catalogue(names.catalogue);
    const std::string entry(names.entry);
    // An id of 0 wraps to a huge index here, so the size check below catches it too.
    size_t element = static_cast<size_t>(id - 1);
    if(element >= levels.size())
    {
        Log::Warning(catalogue + ": the saved level list has no level for " + entry + " " + std::to_string(id) +
                     "; using 1.");
        return 1;
    }
    const int level = levels[element];
    if(level >= 1 && level <= highestLevel)
        return level;
    const int clamped = std::clamp(level, 1, highestLevel);
    Log::Error(catalogue + ": the saved level " + std::to_string(level) + " of " + entry + " " + std::to_string(id) +
               " is outside 1 to " + std::to_string(highestLevel) + "; using " + std::to_string(clamped) + ".");
    return clamped;
}

} // namespace crypta
