/*
 * Declares the medical-file record and its table, which hands out an index on the Confidentiel
 * flag.
 */
#pragma once

// Pupils' medical files.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeDossierMedical {
  uint32_t Ident = 0;
  std::string NomMedecin;
  std::string TelephoneMedecin;
  bool HospitatlisationAutorise = false;
  std::string Commentaire;
  std::string CommentaireParent;
  bool Confidentiel = false;
};
// A field added to the struct has to be listed here too, or code that walks the description does
// not see it.
BOOST_DESCRIBE_STRUCT(TypeDossierMedical, (),
                      (Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise, Commentaire,
                       CommentaireParent, Confidentiel))

class TXiDossierMedical : public TXiMrv<TypeDossierMedical> {
  CALVANE_CLASSE(TXiDossierMedical, TXiMrv<TypeDossierMedical>)

 public:
  TXiDossierMedical();
  TIndex* IndexConfidentiel() const { return FIndexConfidentiel; }

 private:
  // Set in the constructor body; it has no other initialiser.
  TIndex* FIndexConfidentiel;
};

}  // namespace calvane
