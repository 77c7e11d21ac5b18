#pragma once

// The index of a table whose key is exactly the given fields, in order, found
// among the table's hooks: what sorts the names of a formatter's lists as the
// table sorts them.

#include <initializer_list>
#include <string_view>

namespace calvane {

class TCustomXi;
class TIndexComparaison_;

// Null when the table has no such index.
TIndexComparaison_* IndexSurChampsVisu(const TCustomXi& AXi,
                                       std::initializer_list<std::string_view> AChamps);

}  // namespace calvane
