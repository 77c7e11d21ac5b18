#include "schooldata/absences/TableMrv_AbsenceInternat.h"

#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAbsenceInternat::TXiAbsenceInternat(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs,
                                       TXiLettreType& ALettres, TXiSMSType& ASMS)
    : FEleves(AEleves), FMotifs(AMotifs), FLettres(ALettres), FSMS(ASMS) {
  FIndexEleve = CreerIndex(false, {"NumeroEleve", "DateDebut"});
}

void TXiAbsenceInternat::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMotif", &FMotifs, false);
  DeclarerReferencement("NumeroLettreType", &FLettres, true);
  DeclarerReferencement("NumeroSMSType", &FSMS, true);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesDEleve(uint32_t AEleve) {
  TypeAbsenceInternat cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_AbsenceInternat(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAbsenceInternat>([](TBaseXi& ABase) {
    return CreerPossede<TXiAbsenceInternat>(
        TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMotifAbsenceEleve>(ABase),
        TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiSMSType>(ABase));
  });
}

}  // namespace calvane
