// The properties the headless host prints for `get` and `tree`, formatted as the tools and the
// tests read them: numbers with at most 6 digits after the point and no trailing zeros,
// booleans as true/false, colours as rrggbb; no value contains a space.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stage { class Node; }

namespace host {

std::string formatNumber(double v);
// The value of a property, or none for an unknown property name.
std::optional<std::string> nodeProperty(const stage::Node& node, std::string_view property);
// One line of the `tree` listing (without indentation).
std::string treeLine(const stage::Node& node);

}  // namespace host
