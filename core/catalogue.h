#pragma once
// The shape of the built-in unit catalogue. Everything here is constant data with
// static storage: no allocation, no parsing at start-up.

#include <cstddef>
#include <span>
#include <string_view>

namespace orvex {

enum class ConversionMethod {
    ReferencePerUnit,   // factor = reference units in one unit; (source * value) / target
    UnitsPerReference,  // factor = units in one reference unit; (target / source) * value
    PairFactor,         // one factor per ordered pair: target units in one source unit
    TemperatureFormula, // fixed formulas through Kelvin
};

struct UnitEntry {
    std::string_view name;       // display text and lookup key
    std::string_view factorText; // decimal text with '.', empty for pair and formula categories
};

struct PairEntry {
    std::string_view from;
    std::string_view to;
    std::string_view factorText;
};

struct Category {
    std::string_view name;
    std::span<const UnitEntry> units; // display order
    ConversionMethod method = ConversionMethod::ReferencePerUnit;
    std::string_view note;            // lines separated by a single '\r'; mostly empty
    std::span<const PairEntry> pairFactors;
};

// The categories in the order of the category list.
class Catalogue {
public:
    class const_iterator {
    public:
        using value_type = Category;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        explicit const_iterator(const Category* const* p) : p_(p) {}
        const Category& operator*() const { return **p_; }
        const Category* operator->() const { return *p_; }
        const_iterator& operator++() { ++p_; return *this; }
        const_iterator operator++(int) { auto old = *this; ++p_; return old; }
        bool operator==(const const_iterator&) const = default;
    private:
        const Category* const* p_ = nullptr;
    };

    constexpr explicit Catalogue(std::span<const Category* const> order) : order_(order) {}
    const_iterator begin() const { return const_iterator(order_.data()); }
    const_iterator end() const { return const_iterator(order_.data() + order_.size()); }
    std::size_t size() const { return order_.size(); }
    const Category& operator[](std::size_t i) const { return *order_[i]; }

private:
    std::span<const Category* const> order_;
};

const Catalogue& catalogue();

// The category whose name equals `name` exactly, or nullptr.
const Category* findCategory(std::string_view name);

} // namespace orvex
