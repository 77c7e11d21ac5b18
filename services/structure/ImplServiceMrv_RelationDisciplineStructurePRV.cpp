#include "services/structure/ImplServiceMrv_RelationDisciplineStructurePRV.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationDisciplineStructurePRV& LiensDisciplines(TBaseXi& ABase) {
  return TableDeBase<TXiRelationDisciplineStructurePRV>(ABase);
}

}  // namespace

void TServiceRelationDisciplineStructurePRV::Creer(uint32_t ANumeroStructure,
                                                   uint32_t AIndiceStructure,
                                                   uint32_t ANumeroDiscipline,
                                                   TypeGenreStructure AGenreStructure,
                                                   uint32_t& ANumeroCree) {
  TXiRelationDisciplineStructurePRV& liens = LiensDisciplines(Base());
  TypeRelationDisciplineStructurePRV lien = liens.NouvelArticle();
  lien.NumeroStructure = ANumeroStructure;
  lien.IndiceStructure = AIndiceStructure;
  lien.NumeroDiscipline = ANumeroDiscipline;
  lien.GenreStructure = AGenreStructure;
  ANumeroCree = liens.Creer(lien);
}

void TServiceRelationDisciplineStructurePRV::ModifierDiscipline(
    uint32_t ANumeroRelationDisciplineStructurePRV, uint32_t ANumeroDiscipline) {
  ModifierChampService(*this, LiensDisciplines(Base()), ANumeroRelationDisciplineStructurePRV,
                       [&](TypeRelationDisciplineStructurePRV& ALien) {
                         ALien.NumeroDiscipline = ANumeroDiscipline;
                       });
}

TRef<IResultat> TServiceRelationDisciplineStructurePRV::ModifierDisciplineTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroDiscipline,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelations, AOption, LiensDisciplines(Base()),
      [&](uint32_t ALien) { ModifierDiscipline(ALien, ANumeroDiscipline); }, false);
}

void TServiceRelationDisciplineStructurePRV::Supprimer(
    uint32_t ANumeroRelationDisciplineStructurePRV) {
  TXiRelationDisciplineStructurePRV& liens = LiensDisciplines(Base());
  liens.VerifierArticleExiste(ANumeroRelationDisciplineStructurePRV, false);
  liens.Supprimer(ANumeroRelationDisciplineStructurePRV);
}

TRef<IResultat> TServiceRelationDisciplineStructurePRV::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauRelations, AOption, LiensDisciplines(Base()),
      [this](uint32_t ALien) { Supprimer(ALien); }, false);
}

void TServiceRelationDisciplineStructurePRV::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationDisciplineStructurePRV>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationDisciplineStructurePRV(),
                          RuzBase(),
                          {{"RelationDisciplineStructurePRV", &LiensDisciplines(Base())},
                           {"StructurePRV", TableDeBaseSiPresente<TXiStructurePRV>(Base())},
                           {"Discipline", TableDeBaseSiPresente<TXiDiscipline>(Base())}});
}

}  // namespace calvane
