#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

TXiCoursGenantSession::TXiCoursGenantSession(TXiSessionConseil& ASessions, TXiCours& ACours)
    : FSessions(ASessions), FCours(ACours) {
  FIndexSessionCours = CreerIndex(true, {"NumeroSession", "NumeroCours"});
}

void TXiCoursGenantSession::DeclarerReferencements() {
  DeclarerReferencement("NumeroSession", &FSessions, false);
  DeclarerReferencement("NumeroCours", &FCours, false);
}

uint32_t TXiCoursGenantSession::CoursGenantDeSession(uint32_t ANumeroSession,
                                                     uint32_t ANumeroCours) {
  TypeCoursGenantSession cle;
  cle.NumeroSession = ANumeroSession;
  cle.NumeroCours = ANumeroCours;
  return FIndexSessionCours->ChercherNumero(cle);
}

std::vector<uint32_t> TXiCoursGenantSession::CoursGenantsDeSession(uint32_t ANumeroSession) {
  TypeCoursGenantSession cle;
  cle.NumeroSession = ANumeroSession;
  return FIndexSessionCours->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_CoursGenantSession(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiCoursGenantSession>([](TBaseXi& ABase) {
    return CreerPossede<TXiCoursGenantSession>(TableDeBase<TXiSessionConseil>(ABase),
                                               TableDeBase<TXiCours>(ABase));
  });
}

}  // namespace calvane
