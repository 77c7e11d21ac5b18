#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace calvane {

// The stored tables of a school base in the order of their registration,
// which is the order of their DATA blocks in a base image and the order in
// which their readers are made ready.
std::span<const std::string_view> OrdreChargementTables();

// The rank of a stored table in that order; the number of tables for a name
// the order does not hold.
std::size_t RangChargementTable(std::string_view ANomTable);

}  // namespace calvane
