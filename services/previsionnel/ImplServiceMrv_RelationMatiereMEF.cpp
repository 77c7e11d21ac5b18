#include "services/previsionnel/ImplServiceMrv_RelationMatiereMEF.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

[[noreturn]] void RefuserNonConstruite(const char* AOperation) {
  throw EOperationNonApplicable(
      std::string("Opération non applicable : IServiceRelationMatiereMEF.") + AOperation);
}

}  // namespace

void TServiceRelationMatiereMEF::ModifierRelationMere(uint32_t ANumeroRelationMatiereMEF,
                                                      uint32_t ANumeroRelationMere) {
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
  relations.VerifierArticleExiste(ANumeroRelationMere, true);
  ModifierChampService(*this, relations, ANumeroRelationMatiereMEF,
                       [&](TypeRelationMatiereMEF& ARelation) {
                         ARelation.NumeroRelationMere = ANumeroRelationMere;
                       });
}

void TServiceRelationMatiereMEF::CreerSurModele(TypeRelationMatiereMEF&, uint32_t&) {
  RefuserNonConstruite("CreerSurModele");
}
void TServiceRelationMatiereMEF::Creer(uint32_t, uint32_t, uint32_t, bool, uint32_t, uint32_t&) {
  RefuserNonConstruite("Creer");
}
void TServiceRelationMatiereMEF::CreerUnSousService(uint32_t, uint32_t&) {
  RefuserNonConstruite("CreerUnSousService");
}
void TServiceRelationMatiereMEF::ModifierSurModele(uint32_t, TypeRelationMatiereMEF&) {
  RefuserNonConstruite("ModifierSurModele");
}
void TServiceRelationMatiereMEF::ModifierMatiere(uint32_t, uint32_t) {
  RefuserNonConstruite("ModifierMatiere");
}
void TServiceRelationMatiereMEF::ModifierPonderation(uint32_t, uint32_t) {
  RefuserNonConstruite("ModifierPonderation");
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierPonderationTableau(const std::vector<uint32_t>&,
                                                                       uint32_t,
                                                                       TypeOptionOperationTableau) {
  RefuserNonConstruite("ModifierPonderationTableau");
}
void TServiceRelationMatiereMEF::ModifierDiscipline(uint32_t, uint32_t) {
  RefuserNonConstruite("ModifierDiscipline");
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierDisciplineTableau(const std::vector<uint32_t>&,
                                                                      uint32_t,
                                                                      TypeOptionOperationTableau) {
  RefuserNonConstruite("ModifierDisciplineTableau");
}
void TServiceRelationMatiereMEF::ModifierModaliteDElection(uint32_t, TypeModaliteDElection) {
  RefuserNonConstruite("ModifierModaliteDElection");
}
void TServiceRelationMatiereMEF::ModifierEffectif(uint32_t, uint32_t) {
  RefuserNonConstruite("ModifierEffectif");
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierEffectifTableau(const std::vector<uint32_t>&,
                                                                    uint32_t,
                                                                    TypeOptionOperationTableau) {
  RefuserNonConstruite("ModifierEffectifTableau");
}
void TServiceRelationMatiereMEF::ModifierEffectifParGroupe(uint32_t, uint32_t) {
  RefuserNonConstruite("ModifierEffectifParGroupe");
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierEffectifParGroupeTableau(
    const std::vector<uint32_t>&, uint32_t, TypeOptionOperationTableau) {
  RefuserNonConstruite("ModifierEffectifParGroupeTableau");
}
void TServiceRelationMatiereMEF::ModifierDureeMinimum(uint32_t, const TypeDuree&) {
  RefuserNonConstruite("ModifierDureeMinimum");
}
void TServiceRelationMatiereMEF::ModifierDureeMaximum(uint32_t, const TypeDuree&) {
  RefuserNonConstruite("ModifierDureeMaximum");
}
void TServiceRelationMatiereMEF::ModifierDureeDedoublee(uint32_t, const TypeDuree&) {
  RefuserNonConstruite("ModifierDureeDedoublee");
}
void TServiceRelationMatiereMEF::ModifierDureeClasseEtablissement(uint32_t, const TypeDuree&) {
  RefuserNonConstruite("ModifierDureeClasseEtablissement");
}
void TServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement(uint32_t, const TypeDuree&) {
  RefuserNonConstruite("ModifierDureeDedoubleeEtablissement");
}
void TServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement(uint32_t, const TypeDuree&) {
  RefuserNonConstruite("ModifierDureeReduiteEtablissement");
}
void TServiceRelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre(
    uint32_t, TypeGenresDureePrev) {
  RefuserNonConstruite("CreerSiNecessaireStructurePRVPourDureesDuGenre");
}
void TServiceRelationMatiereMEF::CreerStructurePRVEtServicesPrevisionnels(uint32_t) {
  RefuserNonConstruite("CreerStructurePRVEtServicesPrevisionnels");
}
void TServiceRelationMatiereMEF::ActualiserDureeDesStructuresPRV(uint32_t, TypeGenreDureePrev,
                                                                 const TypeDuree&) {
  RefuserNonConstruite("ActualiserDureeDesStructuresPRV");
}
void TServiceRelationMatiereMEF::GererActivation(uint32_t, bool) {
  RefuserNonConstruite("GererActivation");
}
TRef<IResultat> TServiceRelationMatiereMEF::GererActivationTableau(const std::vector<uint32_t>&,
                                                                   bool,
                                                                   TypeOptionOperationTableau) {
  RefuserNonConstruite("GererActivationTableau");
}
void TServiceRelationMatiereMEF::CreerManuelle(uint32_t, const std::vector<uint32_t>&) {
  RefuserNonConstruite("CreerManuelle");
}
void TServiceRelationMatiereMEF::Supprimer(uint32_t) {
  RefuserNonConstruite("Supprimer");
}
void TServiceRelationMatiereMEF::SupprimerServicesPrevisionnel(uint32_t) {
  RefuserNonConstruite("SupprimerServicesPrevisionnel");
}
TRef<IResultat> TServiceRelationMatiereMEF::SupprimerTableau(const std::vector<uint32_t>&,
                                                             TypeOptionOperationTableau) {
  RefuserNonConstruite("SupprimerTableau");
}

void TServiceRelationMatiereMEF::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationMatiereMEF>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* relations = &TableDeBase<TXiRelationMatiereMEF>(Base());
  DeclarerNumeroArticleService(description, "ModifierRelationMere", "ANumeroRelationMatiereMEF",
                               RuzBase(), relations);
  DeclarerNumeroArticleService(description, "ModifierRelationMere", "ANumeroRelationMere",
                               RuzBase(), relations);
}

}  // namespace calvane
