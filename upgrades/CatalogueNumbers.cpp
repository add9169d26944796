/*
 * Expands compact runs of evenly spaced values into a table keyed by row. Each value is computed
 * from the start of its run, not from the row before, so rounding errors do not add up, and is
 * then rounded to 15 significant digits.
 */
#include "upgrades/CatalogueNumbers.h"

#include <cassert>
#include <charconv>
#include <cmath>

double CatalogueNumbers::ToTableDecimal(double value)
{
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
            // With from 0.1 and step 0.1, the third row computes as 0.30000000000000004 and is
            // stored as 0.3.
            double value = ToTableDecimal(run.from + run.step * (row - run.firstRow));
            [[maybe_unused]] bool added = rows.emplace(row, value).second;
            assert(added && "a table row is given twice");
        }
        [[maybe_unused]] double last = run.from + run.step * (run.lastRow - run.firstRow);
        // The tolerance is relative to the declared end, so a run declared to end on 0 must reach
        // it exactly.
        assert(std::abs(last - run.to) <= 1e-9 * std::abs(run.to) && "a run does not end on its declared value");
    }
    return rows;
}
