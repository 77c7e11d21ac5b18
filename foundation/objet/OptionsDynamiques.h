#pragma once

#include <string_view>

namespace calvane {

// Describes an option field of an option record; the option wrappers read these
// descriptions next to the record's field list.
struct DeclOption {
  constexpr explicit DeclOption(std::string_view ADescription) : FDescription(ADescription) {}
  std::string_view FDescription;
};

// Names a group of options.
struct DeclNomOptions : DeclOption {
  using DeclOption::DeclOption;
};

}  // namespace calvane
