// One conversion as the window runs it (convertValue, then formatResult) in the largest
// category, beside a floor: the least work any converter must do for the same result.
#include "catalogue/catalogue.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

namespace {

using namespace orvex;

const Category& largestCategory()
{
    const Category* largest = &catalogue()[0];
    for (const Category& c : catalogue())
        if (c.units.size() > largest->units.size())
            largest = &c;
    return *largest;
}

// A unit pair by its texts, as the window hands them in, with the two factor texts.
struct Pair {
    std::string category, from, to, fromFactor, toFactor;
};

// The last two units of the largest category: the pair a walk through the list would
// reach last.
Pair worstPair()
{
    const Category& c = largestCategory();
    const UnitEntry& from = c.units[c.units.size() - 1];
    const UnitEntry& to = c.units[c.units.size() - 2];
    return {std::string(c.name), std::string(from.name), std::string(to.name),
            std::string(from.factorText), std::string(to.factorText)};
}

void BM_ConvertAndFormat(benchmark::State& state)
{
    if (largestCategory().units.size() < 2) {
        state.SkipWithError("the catalogue has no category with two units");
        return;
    }
    const Pair p = worstPair();
    const NumberSymbols symbols;
    const std::string value = "1234.5678";
    for (auto _ : state) {
        const auto result = convertValue(p.category, p.from, p.to, value, symbols);
        std::string text = formatResult(*result, ViewMode::Normal, symbols);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(p.category + ": " + p.from + " to " + p.to);
}
BENCHMARK(BM_ConvertAndFormat);

double parse(const std::string& s)
{
    double x = 0;
    std::from_chars(s.data(), s.data() + s.size(), x);
    return x;
}

void BM_Floor(benchmark::State& state)
{
    if (largestCategory().units.size() < 2) {
        state.SkipWithError("the catalogue has no category with two units");
        return;
    }
    const Pair p = worstPair();
    const std::string value = "1234.5678";
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.fromFactor.data());
        benchmark::DoNotOptimize(value.data());
        const double result = parse(p.fromFactor) * parse(value) / parse(p.toFactor);
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, result).ptr;
        std::string text(buf, end);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Floor);

} // namespace

BENCHMARK_MAIN();
