/*
 * Records which courses are kept during a class council, one table row per council and course.
 * Creation leaves the checks to the table, while deletion first asks whether the row may go. The
 * array deletion runs that same single deletion on its numbers, so both follow one rule.
 * DeclarerProxies ties the row numbers in the parameters to their tables.
 */
#include "services/structure/ImplServiceMrv_RelationConseilCoursMaintenu.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationConseilCoursMaintenu& LiensCoursMaintenus(TBaseXi& ABase) {
  return TableDeBase<TXiRelationConseilCoursMaintenu>(ABase);
}

}  // namespace

// The first number is a council and the second a course; both are plain integers, so swapped
// arguments would compile. Neither is checked before the table receives the row.
void TServiceRelationConseilCoursMaintenu::Creer(uint32_t ANumeroConseil,
                                                 uint32_t ANumeroCoursMaintenu,
                                                 uint32_t& ANumeroCree) {
  TXiRelationConseilCoursMaintenu& liens = LiensCoursMaintenus(Base());
  // Starting from NouvelArticle leaves the fields not set here to the table.
  TypeRelationConseilCoursMaintenu lien = liens.NouvelArticle();
  lien.NumeroConseil = ANumeroConseil;
  lien.NumeroCoursMaintenu = ANumeroCoursMaintenu;
  ANumeroCree = liens.Creer(lien);
}

void TServiceRelationConseilCoursMaintenu::Supprimer(uint32_t ANumeroRelationConseilCoursMaintenu) {
  TXiRelationConseilCoursMaintenu& liens = LiensCoursMaintenus(Base());
  // This asks whether the row can be deleted, not merely whether it exists, and takes the service
  // as well as the table. It must stay before the deletion, which would otherwise be tried on a
  // row that has to be kept.
  VerifierArticleSupprimable(*this, liens, ANumeroRelationConseilCoursMaintenu);
  liens.Supprimer(ANumeroRelationConseilCoursMaintenu);
}

TRef<IResultat> TServiceRelationConseilCoursMaintenu::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsConseilCoursMaintenu,
    TypeOptionOperationTableau AOption) {
  // The lambda calls Supprimer rather than the table, so the check on deletion is made for links
  // given in an array too.
  return SupprimerTableauService(ATableauRelationsConseilCoursMaintenu, AOption,
                                 LiensCoursMaintenus(Base()),
                                 [this](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationConseilCoursMaintenu::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationConseilCoursMaintenu>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceRelationConseilCoursMaintenu(), RuzBase(),
                          {{"RelationConseilCoursMaintenu", &LiensCoursMaintenus(Base())},
                           {"ConseilDeClasse", TableDeBaseSiPresente<TXiConseilDeClasse>(Base())},
                           {"Cours", TableDeBaseSiPresente<TXiCours>(Base())}});
}

}  // namespace calvane
