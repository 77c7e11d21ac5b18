#pragma once

// The reply of a digital-workspace portal to the export of the base's
// identifiers: for each kind of person, the items that pair a login of this
// base with the login the portal's CAS server gives. Read from outside bytes:
// bounded in size and depth, a reply declaring a document type (and so
// entities) not read, sections and items
// found by their local names whatever the prefix the portal binds.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/xml/DocumentXml.h"

namespace calvane {

// In the order the reply's sections are handled.
enum class TypeGenrePersonneENT : uint8_t {
  Enseignant,
  Eleve,
  Responsable,
  MaitreStage,
  InspecteurPedagogique,
  Personnel
};

// One item: its two attribute nodes, "IdCalvane" and "IdCas".
struct TypeCoupleCle {
  TypeGenrePersonneENT Genre = TypeGenrePersonneENT::Enseignant;
  TNoeudXml NodeIdCalvane;
  TNoeudXml NodeIdENT;
};

// The largest reply read, in bytes.
inline constexpr size_t KTailleMaxReponseENT = size_t{16} << 20;

// The items holding both attributes, section after section; empty when the
// bytes do not load as XML or declare a document type.
std::vector<TypeCoupleCle> LireReponseRequetesENT(std::span<const uint8_t> AReponse);

}  // namespace calvane
