#pragma once

// The sources of automatic imports: which file feeds which data, and how the
// last import went.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/courriers/TableCP_LettreType.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeSourceImportAuto {
  uint32_t Ident = 0;
  std::string TypeDonnees;
  TDateTime DateDImport = 0;
  bool SansErreur = false;
  // Of the last import only; not stored.
  int32_t LignesOK = 0;
  std::string CauseErreur;
  std::string CheminFichier;
  std::string NomFichier;
  TDateTime DateModifFichier = 0;
  TypeProduitsMessage ProduitsUtilisateurs;
};
BOOST_DESCRIBE_STRUCT(TypeSourceImportAuto, (),
                      (Ident, TypeDonnees, DateDImport, SansErreur, LignesOK, CauseErreur,
                       CheminFichier, NomFichier, DateModifFichier, ProduitsUtilisateurs))

class TXiSourceImportAuto : public TXiMrv<TypeSourceImportAuto> {
  CALVANE_CLASSE(TXiSourceImportAuto, TXiMrv<TypeSourceImportAuto>)
};

void EnregistrerTableMrv_SourceImportAuto(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
