#pragma once

// Pupils' absences from the noon or evening meal of one day.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/TableauParEnum.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiSMSType;

enum TypeEtatAbsenceRepas : uint8_t { EAR_Prevue, EAR_Effective, EAR_Validee };
BOOST_DESCRIBE_ENUM(TypeEtatAbsenceRepas, EAR_Prevue, EAR_Effective, EAR_Validee)

using TypeSetEtatAbsenceRepas = TEnsemble<TypeEtatAbsenceRepas>;
// The states of the absence for each meal, noon first.
using TypeGenreAbsenceRepas = TTableauParEnum<TypeGenreRepasEleve, TypeSetEtatAbsenceRepas>;

struct TypeAbsenceRepas {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateRepas = 0;
  TypeGenreAbsenceRepas GenreAbsenceRepas{};
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance = 0;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t NumeroMotif = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAbsenceRepas, (),
                      (Ident, NumeroEleve, DateRepas, GenreAbsenceRepas, Reglee, NumeroLettreType,
                       DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS, NumeroMotif))

class TXiAbsenceRepas : public TXiMrv<TypeAbsenceRepas> {
  CALVANE_CLASSE(TXiAbsenceRepas, TXiMrv<TypeAbsenceRepas>)

 public:
  static std::unique_ptr<TXiAbsenceRepas> CreerDansBase(TBaseXi& ABase);
  TXiAbsenceRepas(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs, TXiLettreType& ALettres,
                  TXiSMSType& ASMS);

  void DeclarerReferencements() override;
  // A new meal absence waits for its reason: the predefined reason not yet known.
  void InitialiserNouvelArticle(TypeAbsenceRepas& AArticle) const override;
  // The clock that gives today's date to the purge list; the system's local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // By ascending meal date.
  std::vector<uint32_t> AbsencesRepasDEleve(uint32_t AEleve);
  // The pupil's row of that date (date-times compared as stored), 0 when none.
  uint32_t AbsenceRepasDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  std::vector<uint32_t> AbsencesRepasDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> AbsencesRepasDeMotif(uint32_t AMotif);
  std::vector<uint32_t> AbsencesRepasDeSMSType(uint32_t ASMSType);

  // 0 or false when the row is missing.
  TDateTime DateRepas(uint32_t AAbsence) const;
  bool Reglee(uint32_t AAbsence) const;
  bool EstPrevueMidi(uint32_t AAbsence) const {
    return EtatAuRepas(AAbsence, RepasMidi, EAR_Prevue);
  }
  bool EstPrevueSoir(uint32_t AAbsence) const {
    return EtatAuRepas(AAbsence, RepasSoir, EAR_Prevue);
  }
  bool EstValideeMidi(uint32_t AAbsence) const {
    return EtatAuRepas(AAbsence, RepasMidi, EAR_Validee);
  }
  bool EstValideeSoir(uint32_t AAbsence) const {
    return EtatAuRepas(AAbsence, RepasSoir, EAR_Validee);
  }
  // The pupil's row of that date exists and plans the absence from that meal.
  bool EstAbsencePrevue(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate);

  // The pupil's rows with ADebut <= DateRepas <= AFin, by ascending date.
  std::vector<uint32_t> AbsencesRepasDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                      TDateTime AFin);
  // The pupil's rows from ADate on whose lunch or dinner is planned.
  std::vector<uint32_t> AbsencesRepasPrevuesDEleve(uint32_t AEleve, TDateTime ADate);
  // The pupil's rows from ADate on whose meal ARepas is planned.
  std::vector<uint32_t> AbsencesRepasPrevuesDEleveAuRepas(uint32_t AEleve,
                                                          TypeGenreRepasEleve ARepas,
                                                          TDateTime ADate);
  std::vector<uint32_t> AbsencesRepasDEleveReglees(uint32_t AEleve, bool AReglee);
  // Every pupil's rows by date, those of a day before ADate's (up to it with
  // AJusquA); the walk stops at the first row that is not.
  std::vector<uint32_t> AbsencesRepasAvant(bool AJusquA, TDateTime ADate);
  // The rows of a day before today a year ago, which the purge deletes.
  std::vector<uint32_t> AbsencesRepasDePlusDUnAn();
  // The pupil's rows with ADebut <= DateRepas <= AFin (date-times) where one
  // meal of ARepas holds AEtat.
  std::vector<uint32_t> AbsencesRepasDEleveSelonEtat(TypeEtatAbsenceRepas AEtat, uint32_t AEleve,
                                                     TypeRepasEleve ARepas, TDateTime ADebut,
                                                     TDateTime AFin);

 private:
  bool EtatAuRepas(uint32_t AAbsence, TypeGenreRepasEleve ARepas,
                   TypeEtatAbsenceRepas AEtat) const {
    return ArticleExiste(AAbsence) && Donnees(AAbsence).GenreAbsenceRepas[ARepas].Contient(AEtat);
  }
  std::vector<uint32_t> NumerosSelon(TIndex* AIndex, uint32_t TypeAbsenceRepas::*AChamp,
                                     uint32_t AValeur);

  std::function<TDateTime()> FMaintenant;
  TXiEleve& FEleves;
  TXiMotifAbsenceEleve& FMotifs;
  TXiLettreType& FLettres;
  TXiSMSType& FSMS;
  TIndex* FIndexEleve;
  TIndex* FIndexDate;
  TIndex* FIndexLettreType;
  TIndex* FIndexMotif;
  TIndex* FIndexSMSType;
};

}  // namespace calvane
