#pragma once

// The stored form of a document's link, shared by the document tables: the
// nature is a two-byte word, the file an Ident of the external files.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/fichiers/LienExterne.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzLienExterne {
  uint16_t NatureDocument = 0;
  std::string LibellePublie;
  std::string AdressePhysique;
  uint32_t IdentFichierExterne = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLienExterne, (),
                      (NatureDocument, LibellePublie, AdressePhysique, IdentFichierExterne))

// The nature is the low byte of the word; the file is optional.
void LireLienExterne(const TRuzXiMrv& ATable, const TypeRuzLienExterne& ARuz,
                     TypeLienExterne& ALien, TRef<IErreur>& AErreur);
void EcrireLienExterne(const TRuzXiMrv& ATable, const TypeLienExterne& ALien,
                       TypeRuzLienExterne& ARuz, TRef<IErreur>& AErreur);

}  // namespace calvane
