#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

TXiCoursGenantSession::TXiCoursGenantSession(TXiSessionConseil& ASessions, TXiCours& ACours)
    : FSessions(ASessions), FCours(ACours) {
  FIndexSessionCours = CreerIndex(true, {"NumeroSession", "NumeroCours"});
  FIndexCoursSession = CreerIndex(false, {"NumeroCours", "NumeroSession"});
  FIndexSessionPriorite = CreerIndex(false, {"NumeroSession", "Priorite", "NumeroCours"});
}

void TXiCoursGenantSession::DeclarerReferencements() {
  DeclarerReferencement("NumeroSession", &FSessions, false);
  DeclarerReferencement("NumeroCours", &FCours, false);
}

uint32_t TXiCoursGenantSession::ChercherCoursGenant(uint32_t ANumeroSession,
                                                    uint32_t ANumeroCours) {
  TypeCoursGenantSession cle;
  cle.NumeroSession = ANumeroSession;
  cle.NumeroCours = ANumeroCours;
  return FIndexSessionCours->ChercherNumero(cle);
}

std::vector<uint32_t> TXiCoursGenantSession::CoursGenantsDeCours(uint32_t ANumeroCours) {
  TypeCoursGenantSession cle;
  cle.NumeroCours = ANumeroCours;
  return FIndexCoursSession->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCoursGenantSession::CoursGenantsDeSession(uint32_t ANumeroSession) {
  TypeCoursGenantSession cle;
  cle.NumeroSession = ANumeroSession;
  return FIndexSessionPriorite->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCoursGenantSession::NumerosCoursGenants(uint32_t ANumeroSession) {
  TypeCoursGenantSession cle;
  cle.NumeroSession = ANumeroSession;
  std::vector<uint32_t> cours;
  for (uint32_t numero : FIndexSessionCours->NumerosPourCle(cle, 1))
    cours.push_back(Donnees(numero).NumeroCours);
  return cours;
}

void TXiCoursGenantSession::CoursCandidats(std::vector<uint32_t>& ACours) const {
  ACours.clear();
  for (uint32_t numero : FCours) {
    const TypeCours& cours = FCours.Donnees(numero);
    if (cours.StatutCours != ConseilDeClasse && cours.Parente != CoursPere)
      ACours.push_back(numero);
  }
}

TypePrioriteCoursGenant TXiCoursGenantSession::PrioriteDeCours(uint32_t ANumeroCours,
                                                               uint32_t ANumeroSession) {
  const uint32_t ligne = ChercherCoursGenant(ANumeroSession, ANumeroCours);
  return ligne == 0 ? pcgAnnule : Donnees(ligne).Priorite;
}

std::unique_ptr<TXiCoursGenantSession> TXiCoursGenantSession::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiCoursGenantSession>(TableDeBase<TXiSessionConseil>(ABase),
                                             TableDeBase<TXiCours>(ABase));
}

}  // namespace calvane
