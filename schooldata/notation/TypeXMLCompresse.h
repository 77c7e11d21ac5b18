#pragma once

// An XML document kept in a row as a zlib stream (RFC 1950, default level) of
// its UTF-16LE text without byte order mark; empty bytes mean no document.

#include <boost/describe.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/serialisation/AttributsRTTI.h"

namespace calvane {

class TDocumentXml;

// A stored document never comes near this; a bigger stream is refused.
inline constexpr size_t kTailleMaxXMLCompresse = size_t{16} << 20;

struct TypeXMLCompresse {
  std::vector<uint8_t> FBuffer;

  void Clear() { FBuffer.clear(); }
  // The document, blank text kept; one holding only the declaration for an
  // empty field. Raises Exception for bytes that are not such a document
  // (bounded to kTailleMaxXMLCompresse once inflated).
  TDocumentXml LireDocument() const;
  // Stores the document's text; empties the field for a document without root.
  void EcrireDocument(const TDocumentXml& ADocument);

  friend bool operator==(const TypeXMLCompresse&, const TypeXMLCompresse&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeXMLCompresse, (), (FBuffer))

// The field in traces: the XML text of its document; empty for bytes that are none.
class TStringReprXMLCompresse : public TStringReprDecl {
 public:
  std::string ToStringRepr(const void* AContenu) const override;
};

template <>
struct AttributsRTTI<TypeXMLCompresse> {
  using DefaultStringRepr = TStringReprXMLCompresse;
};

}  // namespace calvane
