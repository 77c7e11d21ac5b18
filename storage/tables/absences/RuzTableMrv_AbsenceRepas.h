#pragma once

// The stored form of the table "ABSENCEREPAS": meal absences. Bases below 24
// stored no motive; after such a base is read every meal absence gets the
// motive not yet known.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAbsenceRepasAvant24 {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateRepas = 0;
  TypeGenreAbsenceRepas GenreAbsenceRepas{};
  bool Reglee = false;
  uint32_t IdentLettreType = 0;
  TDateTime DateEcheance = 0;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAbsenceRepasAvant24, (),
                      (Ident, IdentEleve, DateRepas, GenreAbsenceRepas, Reglee, IdentLettreType,
                       DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS))

struct TypeRuzAbsenceRepas : TypeRuzAbsenceRepasAvant24 {
  uint32_t IdentMotif = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAbsenceRepas, (TypeRuzAbsenceRepasAvant24), (IdentMotif))

class TRuzAbsenceRepas : public TRuzXiMrvType<TXiAbsenceRepas, TypeRuzAbsenceRepas> {
  CALVANE_CLASSE(TRuzAbsenceRepas, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAbsenceRepas& ARuz, TypeAbsenceRepas& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAbsenceRepas& AArticle, TypeRuzAbsenceRepas& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Leaves the motive at 0 for the converter below.
class TRuzAbsenceRepasAvant24
    : public TRuzXiMrvTypeAncien<TXiAbsenceRepas, TypeRuzAbsenceRepasAvant24> {
  CALVANE_CLASSE(TRuzAbsenceRepasAvant24, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzAbsenceRepasAvant24& ARuz, TypeAbsenceRepas& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The meal-absence services are not in this program yet: each motive is set
// on the table itself and recorded; one absence that fails does not stop the
// others.
class TConvertisseurAbsenceRepasAvant24 : public TObjetInterfacable,
                                          public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurAbsenceRepasAvant24, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurAbsenceRepasAvant24(TRuzBaseMrv& ABase) : FBase(ABase) {}
  void Executer(TRef<IErreur>& AErreur) override;
  // "ModifierMotif n m" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TRuzBaseMrv& FBase;
  std::vector<std::string> FJournal;
};

inline constexpr const char* kNomConvertisseurAbsenceRepas = "C_Cvt_AbsenceRepasAvant24";
TRuzXi* InstancierTableStockee(const TXiAbsenceRepas*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
