#pragma once

// The stored form of the table "DOSSIERMEDICAL", the pupils' medical files:
// from 24 the row as it stands, before it the reader of bases written before
// the confidential flag existed.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzDossierMedicalMrvAvant24 {
  uint32_t Ident = 0;
  std::string NomMedecin;
  std::string TelephoneMedecin;
  bool HospitatlisationAutorise = false;
  std::string Commentaire;
  std::string CommentaireParent;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDossierMedicalMrvAvant24, (),
                      (Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise, Commentaire,
                       CommentaireParent))

// Read only: a file of such a base is not confidential.
class TRuzDossierMedicalMrvAvant24
    : public TRuzXiMrvTypeAncien<TXiDossierMedical, TypeRuzDossierMedicalMrvAvant24> {
  CALVANE_CLASSE(TRuzDossierMedicalMrvAvant24, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzDossierMedicalMrvAvant24& ARuz, TypeDossierMedical& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The files of bases before 24 are read through their older form.
TRuzXi* InstancierTableStockee(const TXiDossierMedical*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
