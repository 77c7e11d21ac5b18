/*
 * Stores forecast classes and finds them by name or by level, each through its own index, while
 * NumeroNiveau reads the level straight from the row. The number of the empty class lives outside
 * the rows, so clearing the table has to reset it as well.
 */
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiClassePrev::TXiClassePrev(TXiNiveau& ANiveaux) : FNiveaux(ANiveaux) {
  FIndexNom = CreerIndex(true, {"Nom"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau"});
}

void TXiClassePrev::DeclarerReferencements() {
  DeclarerReferencement("NumeroNiveau", &FNiveaux, true);
}

void TXiClassePrev::Vider() {
  TXiClassePrev_Base::Vider();
  // Left at an old value, say 7, it would make ArticleModifiable and ArticleSupprimable refuse a
  // later row numbered 7.
  NumeroClassePrevVide = 0;
}

uint32_t TXiClassePrev::ClassePrevDeNom(const std::string& ANom) {
  return FIndexNom->ChercherNumero(TypeClassePrev{0, ANom, 0}, 1);
}

std::vector<uint32_t> TXiClassePrev::ClassesPrevDeNiveau(uint32_t ANiveau) {
  return FIndexNiveau->NumerosPourCle(TypeClassePrev{0, {}, ANiveau}, 1);
}

uint32_t TXiClassePrev::NumeroNiveau(uint32_t AClassePrev) const {
  VerifierArticleExiste(AClassePrev, false);
  return Donnees(AClassePrev).NumeroNiveau;
}

std::unique_ptr<TXiClassePrev> TXiClassePrev::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiClassePrev>(TableDeBase<TXiNiveau>(ABase));
}

}  // namespace calvane
