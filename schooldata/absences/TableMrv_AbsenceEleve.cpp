#include "schooldata/absences/TableMrv_AbsenceEleve.h"

#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAbsenceEleve::TXiAbsenceEleve(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs,
                                 TXiLettreType& ALettres, TXiSMSType& ASMS,
                                 TXiProfesseur& AProfesseurs)
    : FEleves(AEleves),
      FMotifs(AMotifs),
      FLettres(ALettres),
      FSMS(ASMS),
      FProfesseurs(AProfesseurs) {
  FIndexEleve = CreerIndex(false, {"NumeroEleve", "PlaceDebut"});
}

void TXiAbsenceEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMotif", &FMotifs, false);
  DeclarerReferencement("NumeroMotifParent", &FMotifs, false);
  DeclarerReferencement("NumeroLettreType", &FLettres, true);
  DeclarerReferencement("NumeroLettreTypeEntreprise", &FLettres, true);
  DeclarerReferencement("NumeroSMSType", &FSMS, true);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, true);
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesDEleve(uint32_t AEleve) {
  TypeAbsenceEleve cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_AbsenceEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAbsenceEleve>([](TBaseXi& ABase) {
    return CreerPossede<TXiAbsenceEleve>(
        TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMotifAbsenceEleve>(ABase),
        TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiSMSType>(ABase),
        TableDeBase<TXiProfesseur>(ABase));
  });
}

}  // namespace calvane
