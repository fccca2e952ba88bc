#include "platform/linux/clients/SizeHints.h"

#include <optional>

namespace kestrun {
namespace {

/// A pair of numbers in the property, and the flag that says it is set.
struct Field {
    std::uint32_t flag;
    std::size_t index;
};
constexpr Field minimumField{1 << 4, 5};
constexpr Field maximumField{1 << 5, 7};
constexpr Field stepField{1 << 6, 9};
constexpr Field baseField{1 << 8, 15};

SizeHints::Axis parseAxis(std::span<const std::uint32_t> items, std::size_t offset) {
    const auto read = [&](Field field) -> std::optional<int> {
        const std::size_t index = field.index + offset;
        if (index >= items.size() || !(items[0] & field.flag) || items[index] > SizeHints::longest)
            return std::nullopt;
        return static_cast<int>(items[index]);
    };
    // Minimum and base stand in for each other.
    SizeHints::Axis axis{.minimum = std::max(1, read(minimumField).value_or(read(baseField).value_or(1))),
                         .base = read(baseField).value_or(read(minimumField).value_or(0)),
                         .step = std::max(1, read(stepField).value_or(1))};
    if (const auto maximum = read(maximumField); maximum >= axis.minimum) axis.maximum = *maximum;
    return axis;
}

} // namespace

int SizeHints::Axis::fit(double length) const {
    const int bounded = static_cast<int>(std::clamp<double>(length, minimum, maximum));
    return std::max(minimum, bounded - std::max(0, bounded - base) % step);
}

SizeHints SizeHints::parse(std::span<const std::uint32_t> items) {
    return {parseAxis(items, 0), parseAxis(items, 1)};
}

Size SizeHints::fit(Size size) const {
    return {static_cast<double>(width.fit(size.width)), static_cast<double>(height.fit(size.height))};
}

bool SizeHints::isFixed() const {
    return width.minimum == width.maximum && height.minimum == height.maximum;
}

} // namespace kestrun
