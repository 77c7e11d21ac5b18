#pragma once

// The sources of automatic imports: which file feeds which data, and how the
// last import went.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypeProduitsMessage.h"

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

// One import per kind of data, outcome and instant.
class TXiSourceImportAuto : public TXiMrv<TypeSourceImportAuto> {
  CALVANE_CLASSE(TXiSourceImportAuto, TXiMrv<TypeSourceImportAuto>)

 public:
  TXiSourceImportAuto();

  // The imports of that kind and outcome, the latest first.
  std::vector<uint32_t> ImportsDeType(const std::string& ATypeDonnees, bool ASansErreur) {
    TypeSourceImportAuto cle;
    cle.TypeDonnees = ATypeDonnees;
    cle.SansErreur = ASansErreur;
    return FIndexType->NumerosPourCle(cle, 2);
  }

 private:
  TIndex* FIndexType;
};

}  // namespace calvane
