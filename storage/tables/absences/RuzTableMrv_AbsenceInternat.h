/*
 * Declares one stored record and two table classes that read it, the older one differing only in
 * how it treats the motive. The current class converts in both directions, while the older one
 * overrides reading alone. InstancierTableStockee chooses between them from the version of the
 * base.
 */
#pragma once

// The stored form of the table "ABSENCEINTERNAT": boarding absences. Bases
// below 24 hold the same record but may lack the motive.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// Ident fields hold the stable identifiers of rows in other tables, not their row numbers, so they
// mean nothing until looked up.
struct TypeRuzAbsenceInternat {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  bool Reglee = false;
  uint32_t IdentLettreType = 0;
  TDateTime DateEcheance = 0;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
};
// Reflection sees only the fields named here, so a new field must be added to this list as well as
// to the struct.
BOOST_DESCRIBE_STRUCT(TypeRuzAbsenceInternat, (),
                      (Ident, IdentEleve, IdentMotif, DateDebut, DateFin, Reglee, IdentLettreType,
                       DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS))

class TRuzAbsenceInternat : public TRuzXiMrvType<TXiAbsenceInternat, TypeRuzAbsenceInternat> {
  CALVANE_CLASSE(TRuzAbsenceInternat, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAbsenceInternat& ARuz, TypeAbsenceInternat& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAbsenceInternat& AArticle, TypeRuzAbsenceInternat& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// A missing motive becomes the motive not yet known.
class TRuzAbsenceInternatAvant24
    : public TRuzXiMrvTypeAncien<TXiAbsenceInternat, TypeRuzAbsenceInternat> {
  CALVANE_CLASSE(TRuzAbsenceInternatAvant24, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzAbsenceInternat& ARuz, TypeAbsenceInternat& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiAbsenceInternat*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
