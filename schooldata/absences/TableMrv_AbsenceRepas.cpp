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
  FIndexEleve = CreerIndex(false, {"NumeroEleve", "DateRepas"});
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

void EnregistrerTableMrv_AbsenceRepas(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAbsenceRepas>([](TBaseXi& ABase) {
    return CreerPossede<TXiAbsenceRepas>(
        TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMotifAbsenceEleve>(ABase),
        TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiSMSType>(ABase));
  });
}

}  // namespace calvane
