/*
 * Links classes to a simulation and deletes such links one at a time. Creation checks both ends
 * itself before it fills a row and gives it to the table, and deletion checks the link first. The
 * link table is the only one written; those of classes and simulations are read for the checks and
 * to describe the parameters.
 */
#include "services/structure/ImplServiceMrv_RelationClasseSimulation.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"

namespace calvane {

namespace {

TXiRelationClasseSimulation& LiensSimulation(TBaseXi& ABase) {
  return TableDeBase<TXiRelationClasseSimulation>(ABase);
}

}  // namespace

void TServiceRelationClasseSimulation::Creer(uint32_t ANumeroCLasse, uint32_t ANumeroSimulation,
                                             uint32_t& ANumeroCree) {
  // Both checks come before the row is prepared, so a refusal leaves the link table untouched.
  TableDeBase<TXiSimulation>(Base()).VerifierArticleExiste(ANumeroSimulation, false);
  // The second argument is what lets class 0 through: simulation 4 with class 0 is accepted, while
  // simulation 0 is refused by the line above.
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroCLasse, true);
  TXiRelationClasseSimulation& liens = LiensSimulation(Base());
  TypeRelationClasseSimulation lien = liens.NouvelArticle();
  // The class comes first in the parameters but the simulation is handled first here; both are
  // plain integers, so the compiler would not notice a swap.
  lien.NumeroSimulation = ANumeroSimulation;
  lien.NumeroClasse = ANumeroCLasse;
  ANumeroCree = liens.Creer(lien);
}

void TServiceRelationClasseSimulation::Supprimer(uint32_t ANumeroRelationClasseSimulation) {
  TXiRelationClasseSimulation& liens = LiensSimulation(Base());
  liens.VerifierArticleExiste(ANumeroRelationClasseSimulation, false);
  liens.Supprimer(ANumeroRelationClasseSimulation);
}

void TServiceRelationClasseSimulation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationClasseSimulation>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceRelationClasseSimulation(), RuzBase(),
                          {{"RelationClasseSimulation", &LiensSimulation(Base())},
                           {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
                           {"Simulation", TableDeBaseSiPresente<TXiSimulation>(Base())}});
}

}  // namespace calvane
