#pragma once

// The binder being edited when a document is added: a homework-book entry or a progression
// folder, existing or to be made (the course and weeks of the entry, the progression of the
// folder).

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cahierdetexte/GenreClasseurEdition.h"

namespace calvane {

struct TypeClasseurEdition {
  TypeGenreClasseurEdition Genre = GCE_CahierDeTexte;
  uint32_t NumeroClasseur = 0;
  uint32_t CoursCDT = 0;
  TypeDomaine DomaineCDT;
  uint32_t ProgressionDOS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeClasseurEdition, (),
                      (Genre, NumeroClasseur, CoursCDT, DomaineCDT, ProgressionDOS))

}  // namespace calvane
