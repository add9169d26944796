#include "upgrades/CatalogueNumbers.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

double CatalogueNumbers::ToTableDecimal(double value)
{
    if(!std::isfinite(value) || value == 0.)
        return value;
    // printf's %.15g and strtod are both correctly rounded in the C library, so this is the exact decimal
    // rounding, not an approximation through pow(10, n).
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

std::map<int, double> CatalogueNumbers::FromRuns(const std::vector<Run>& runs)
{
    std::map<int, double> rows;
    for(const Run& run : runs)
    {
        for(int row = run.firstRow; row <= run.lastRow; ++row)
        {
            double value = ToTableDecimal(run.from + run.step * (row - run.firstRow));
            [[maybe_unused]] bool added = rows.emplace(row, value).second;
            assert(added && "a table row is given twice");
        }
        [[maybe_unused]] double last = run.from + run.step * (run.lastRow - run.firstRow);
        assert(std::abs(last - run.to) <= 1e-9 * std::abs(run.to) && "a run does not end on its declared value");
    }
    return rows;
}
