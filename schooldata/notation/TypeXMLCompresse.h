#pragma once

// An XML document kept in a row as a zlib stream of its UTF-16LE text; empty
// bytes mean no document. Rows only carry the bytes.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

namespace calvane {

struct TypeXMLCompresse {
  std::vector<uint8_t> FBuffer;

  friend bool operator==(const TypeXMLCompresse&, const TypeXMLCompresse&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeXMLCompresse, (), (FBuffer))

}  // namespace calvane
