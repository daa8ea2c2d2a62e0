#pragma once
// The built-in unit catalogue, and the conversion by category and unit names that the
// window runs. This layer stands on the core: it hands the core the category to convert in.

#include "core/convert.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace orvex {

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

// convertValue in the catalogue category named `category`; empty also for an unknown name.
std::optional<double> convertValue(std::string_view category, std::string_view from,
                                   std::string_view to, std::string_view valueText,
                                   const NumberSymbols& symbols);

} // namespace orvex
