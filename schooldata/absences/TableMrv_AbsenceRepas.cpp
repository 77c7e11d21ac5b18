#include "schooldata/absences/TableMrv_AbsenceRepas.h"

#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAbsenceRepas::TXiAbsenceRepas(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs,
                                 TXiLettreType& ALettres, TXiSMSType& ASMS)
    : FEleves(AEleves), FMotifs(AMotifs), FLettres(ALettres), FSMS(ASMS) {
  // One row per pupil and date.
  FIndexEleve = CreerIndex(true, {"NumeroEleve", "DateRepas"});
  FIndexDate = CreerIndex(false, {"DateRepas"});
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexMotif = CreerIndex(false, {"NumeroMotif"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiAbsenceRepas::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMotif", &FMotifs, false);
  DeclarerReferencement("NumeroLettreType", &FLettres, true);
  DeclarerReferencement("NumeroSMSType", &FSMS, true);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesDEleve(uint32_t AEleve) {
  TypeAbsenceRepas cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

uint32_t TXiAbsenceRepas::AbsenceRepasDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
  TypeAbsenceRepas cle;
  cle.NumeroEleve = AEleve;
  cle.DateRepas = ADate;
  return FIndexEleve->ChercherNumero(cle);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDEleveEntreDates(uint32_t AEleve,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : AbsencesDEleve(AEleve)) {
    const TDateTime date = Donnees(numero).DateRepas;
    if (date > AFin) break;
    if (date >= ADebut) absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasPrevuesDEleveAuRepas(uint32_t AEleve,
                                                                         TypeGenreRepasEleve ARepas,
                                                                         TDateTime ADate) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : AbsencesDEleve(AEleve)) {
    const TypeAbsenceRepas& absence = Donnees(numero);
    if (absence.DateRepas >= ADate && absence.GenreAbsenceRepas[ARepas].Contient(EAR_Prevue))
      absences.push_back(numero);
  }
  return absences;
}

void EnregistrerTableMrv_AbsenceRepas(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAbsenceRepas>([](TBaseXi& ABase) {
    return CreerPossede<TXiAbsenceRepas>(
        TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMotifAbsenceEleve>(ABase),
        TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiSMSType>(ABase));
  });
}

}  // namespace calvane
