#pragma once

// Pupils' absences from the boarding house, between two dates: a pupil has at
// most one starting at a given date and time.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiSMSType;

struct TypeAbsenceInternat {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance = 0;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
};
BOOST_DESCRIBE_STRUCT(TypeAbsenceInternat, (),
                      (Ident, NumeroEleve, NumeroMotif, DateDebut, DateFin, Reglee,
                       NumeroLettreType, DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS))

class TXiAbsenceInternat : public TXiMrv<TypeAbsenceInternat> {
  CALVANE_CLASSE(TXiAbsenceInternat, TXiMrv<TypeAbsenceInternat>)

 public:
  static std::unique_ptr<TXiAbsenceInternat> CreerDansBase(TBaseXi& ABase);
  TXiAbsenceInternat(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs, TXiLettreType& ALettres,
                     TXiSMSType& ASMS);

  void DeclarerReferencements() override;
  // A new absence waits for its reason: the predefined reason not yet known.
  void InitialiserNouvelArticle(TypeAbsenceInternat& AArticle) const override;
  // The clock that gives today's date to the purge list; the system's local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // By ascending last date.
  std::vector<uint32_t> AbsencesDEleve(uint32_t AEleve);
  std::vector<uint32_t> AbsencesDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> AbsencesDeMotif(uint32_t AMotif);
  std::vector<uint32_t> AbsencesDeSMSType(uint32_t ASMSType);

  // False or 0 when the row is missing.
  bool EstReglee(uint32_t AAbsence) const;
  TDateTime DateDebutAbsence(uint32_t AAbsence) const;
  TDateTime DateFinAbsence(uint32_t AAbsence) const;

  TypeEnsembleCardinal AbsencesDEleveSelonReglee(uint32_t AEleve, bool AReglee);
  // The pupil's absences that meet the period from ADebut to AFin, by first date.
  std::vector<uint32_t> AbsencesDEleveEntre(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The first of those that hold ADate; 0 when none.
  uint32_t AbsenceDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  // Every pupil's absences by first date, those starting before ADate (up to it with
  // AInclusive); the walk stops at the first that does not.
  std::vector<uint32_t> AbsencesAvantDate(bool AInclusive, TDateTime ADate);
  // The absences starting on or before the day a year and a day ago, which the purge deletes.
  TypeEnsembleCardinal AbsencesAnciennes();

 private:
  std::vector<uint32_t> NumerosSelon(TIndex* AIndex, uint32_t TypeAbsenceInternat::*AChamp,
                                     uint32_t AValeur);

  std::function<TDateTime()> FMaintenant;
  TXiEleve& FEleves;
  TXiMotifAbsenceEleve& FMotifs;
  TXiLettreType& FLettres;
  TXiSMSType& FSMS;
  TIndex* FIndexEleveDebut;
  TIndex* FIndexEleveFin;
  TIndex* FIndexDebut;
  TIndex* FIndexLettreType;
  TIndex* FIndexMotif;
  TIndex* FIndexSMSType;
};

}  // namespace calvane
