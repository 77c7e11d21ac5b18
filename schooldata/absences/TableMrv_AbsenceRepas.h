#pragma once

// Pupils' absences from the noon or evening meal of one day.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/TableauParEnum.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"

namespace calvane {

class TCatalogueTablesMrv;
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
  TXiAbsenceRepas(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs, TXiLettreType& ALettres,
                  TXiSMSType& ASMS);

  void DeclarerReferencements() override;

  // By ascending meal date.
  std::vector<uint32_t> AbsencesDEleve(uint32_t AEleve);
  // The pupil's row of that date (date-times compared as stored), 0 when none.
  uint32_t AbsenceRepasDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  // The pupil's rows with ADebut <= DateRepas <= AFin, by ascending date.
  std::vector<uint32_t> AbsencesRepasDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                      TDateTime AFin);
  // The pupil's rows from ADate on whose meal ARepas is planned.
  std::vector<uint32_t> AbsencesRepasPrevuesDEleveAuRepas(uint32_t AEleve,
                                                          TypeGenreRepasEleve ARepas,
                                                          TDateTime ADate);

 private:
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

void EnregistrerTableMrv_AbsenceRepas(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
