/*
 * Gives one in-memory table two stored layouts, one with a confidentiality flag and one without.
 * The current class converts both ways, the older one overrides only the reading side, and the
 * factory function at the end chooses between them from the version of the base.
 */
#pragma once

// The stored form of the table "RELATIONDOSSIERINFOMEDICAL": the medical
// information of medical files. Bases before 24 have no confidentiality.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationDossierInfoMedical {
  uint32_t Ident = 0;
  uint32_t IdentDossierMedical = 0;
  uint32_t IdentInfoMedicale = 0;
  TDateTime DateRappel = 0;
  bool Confidentiel = false;
};
// Reflection sees only the members named here, so a new field also needs an entry in this list.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDossierInfoMedical, (),
                      (Ident, IdentDossierMedical, IdentInfoMedicale, DateRappel, Confidentiel))

struct TypeRuzRelationDossierInfoMedicalMrvAvant24 {
  uint32_t Ident = 0;
  uint32_t IdentDossierMedical = 0;
  uint32_t IdentInfoMedicale = 0;
  TDateTime DateRappel = 0;
};
// The same list without Confidentiel, which a base of this age does not store.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDossierInfoMedicalMrvAvant24, (),
                      (Ident, IdentDossierMedical, IdentInfoMedicale, DateRappel))

class TRuzRelationDossierInfoMedical
    : public TRuzXiMrvType<TXiRelationDossierInfoMedical, TypeRuzRelationDossierInfoMedical> {
  CALVANE_CLASSE(TRuzRelationDossierInfoMedical, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationDossierInfoMedical& ARuz,
                      TypeRelationDossierInfoMedical& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationDossierInfoMedical& AArticle,
                      TypeRuzRelationDossierInfoMedical& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Overrides only the conversion from record to article, where the flag missing from the record is
// filled in as false.
class TRuzRelationDossierInfoMedicalMrvAvant24
    : public TRuzXiMrvTypeAncien<TXiRelationDossierInfoMedical,
                                 TypeRuzRelationDossierInfoMedicalMrvAvant24> {
  CALVANE_CLASSE(TRuzRelationDossierInfoMedicalMrvAvant24, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationDossierInfoMedicalMrvAvant24& ARuz,
                      TypeRelationDossierInfoMedical& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The unnamed pointer only selects this overload by table type; its value is not used.
TRuzXi* InstancierTableStockee(const TXiRelationDossierInfoMedical*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
