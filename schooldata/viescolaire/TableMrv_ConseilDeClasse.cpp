#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

namespace {
// The system colour of button faces.
constexpr TColor kCouleurFaceBoutonConseil = static_cast<TColor>(0xFF00000Fu);
}  // namespace

TXiConseilDeClasse::TXiConseilDeClasse(TXiSessionConseil& ASessions, TXiCours& ACours)
    : FSessions(ASessions), FCours(ACours) {
  FIndexSessionCours = CreerIndex(false, {"NumeroSession", "NumeroCours"});
  FIndexCours = CreerIndex(true, {"NumeroCours"});
  FIndexSessionExtrait = CreerIndex(false, {"NumeroSession", "!EstExtrait"});
}

void TXiConseilDeClasse::DeclarerReferencements() {
  DeclarerReferencement("NumeroSession", &FSessions, false);
  DeclarerReferencement("NumeroCours", &FCours, false);
}

void TXiConseilDeClasse::InitialiserNouvelArticle(TypeConseilDeClasse& AArticle) const {
  TXiMrv<TypeConseilDeClasse>::InitialiserNouvelArticle(AArticle);
  AArticle.EstExtrait = true;
  AArticle.CouleurConseil = kCouleurFaceBoutonConseil;
}

uint32_t TXiConseilDeClasse::ConseilDeCours(uint32_t ANumeroCours) {
  TypeConseilDeClasse cle;
  cle.NumeroCours = ANumeroCours;
  return FIndexCours->ChercherNumero(cle);
}

std::vector<uint32_t> TXiConseilDeClasse::ConseilsDeSession(uint32_t ANumeroSession) {
  TypeConseilDeClasse cle;
  cle.NumeroSession = ANumeroSession;
  return FIndexSessionExtrait->NumerosPourCle(cle, 1);
}

uint32_t TXiConseilDeClasse::SessionDeConseil(uint32_t ANumeroConseil) const {
  const TypeConseilDeClasse* conseil = ANumeroConseil == 0 ? nullptr : Article(ANumeroConseil, 0);
  return conseil ? conseil->NumeroSession : 0;
}

uint32_t TXiConseilDeClasse::CoursDeConseil(uint32_t ANumeroConseil) const {
  const TypeConseilDeClasse* conseil = ANumeroConseil == 0 ? nullptr : Article(ANumeroConseil, 0);
  return conseil ? conseil->NumeroCours : 0;
}

std::unique_ptr<TXiConseilDeClasse> TXiConseilDeClasse::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiConseilDeClasse>(TableDeBase<TXiSessionConseil>(ABase),
                                          TableDeBase<TXiCours>(ABase));
}

}  // namespace calvane
