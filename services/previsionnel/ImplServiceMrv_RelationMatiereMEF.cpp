#include "services/previsionnel/ImplServiceMrv_RelationMatiereMEF.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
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

TXiRelationMatiereMEF& TServiceRelationMatiereMEF::Relations() const {
  return TableDeBase<TXiRelationMatiereMEF>(Base());
}

void TServiceRelationMatiereMEF::ModifierRelationMere(uint32_t ANumeroRelationMatiereMEF,
                                                      uint32_t ANumeroRelationMere) {
  Relations().VerifierArticleExiste(ANumeroRelationMere, true);
  ModifierChampService(*this, Relations(), ANumeroRelationMatiereMEF,
                       [&](TypeRelationMatiereMEF& ARelation) {
                         ARelation.NumeroRelationMere = ANumeroRelationMere;
                       });
}

void TServiceRelationMatiereMEF::CreerSurModele(TypeRelationMatiereMEF& ARelationMatiereMEF,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = Relations().Creer(ARelationMatiereMEF);
}
void TServiceRelationMatiereMEF::Creer(uint32_t, uint32_t, uint32_t, bool, uint32_t, uint32_t&) {
  RefuserNonConstruite("Creer");
}
void TServiceRelationMatiereMEF::CreerUnSousService(uint32_t, uint32_t&) {
  RefuserNonConstruite("CreerUnSousService");
}
void TServiceRelationMatiereMEF::ModifierSurModele(uint32_t ANumeroRelationMatiereMEF,
                                                   TypeRelationMatiereMEF& ARelationMatiereMEF) {
  ModifierArticleService(*this, Relations(), ANumeroRelationMatiereMEF, ARelationMatiereMEF, false);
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
void TServiceRelationMatiereMEF::ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEF,
                                                      const TypeDuree& ADureeMinimum) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationMatiereMEF,
      [&](TypeRelationMatiereMEF& ARelation) { ARelation.DureeMinimum = ADureeMinimum; });
}
void TServiceRelationMatiereMEF::ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEF,
                                                      const TypeDuree& ADureeMaximum) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationMatiereMEF,
      [&](TypeRelationMatiereMEF& ARelation) { ARelation.DureeMaximum = ADureeMaximum; });
}
void TServiceRelationMatiereMEF::ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEF,
                                                        const TypeDuree& ADureeDedoublee) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationMatiereMEF,
      [&](TypeRelationMatiereMEF& ARelation) { ARelation.DureeDedoublee = ADureeDedoublee; });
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
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "ARelationMatiereMEF", RuzBase(), relations);
  for (const char* methode : {"CreerSurModele", "Creer", "CreerUnSousService"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), relations);
  for (const char* methode : {"Creer", "CreerUnSousService", "ModifierRelationMere"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationMere", RuzBase(), relations);
  for (const char* methode : {"ModifierSurModele",
                              "ModifierMatiere",
                              "ModifierPonderation",
                              "ModifierDiscipline",
                              "ModifierModaliteDElection",
                              "ModifierEffectif",
                              "ModifierEffectifParGroupe",
                              "ModifierDureeMinimum",
                              "ModifierDureeMaximum",
                              "ModifierDureeDedoublee",
                              "ModifierDureeClasseEtablissement",
                              "ModifierDureeDedoubleeEtablissement",
                              "ModifierDureeReduiteEtablissement",
                              "CreerSiNecessaireStructurePRVPourDureesDuGenre",
                              "CreerStructurePRVEtServicesPrevisionnels",
                              "ModifierRelationMere",
                              "ActualiserDureeDesStructuresPRV",
                              "GererActivation",
                              "Supprimer",
                              "SupprimerServicesPrevisionnel"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationMatiereMEF", RuzBase(),
                                 relations);
  for (const char* methode :
       {"ModifierPonderationTableau", "ModifierDisciplineTableau", "ModifierEffectifTableau",
        "ModifierEffectifParGroupeTableau", "GererActivationTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauRelations.Elements", RuzBase(),
                                 relations);
  const TXiClientServeur_* matieres = &TableDeBase<TXiMatiere>(base);
  for (const char* methode : {"Creer", "ModifierMatiere", "CreerManuelle"})
    DeclarerNumeroArticleService(description, methode, "ANumeroMatiere", RuzBase(), matieres);
  const TXiClientServeur_* mefs = &TableDeBase<TXiMEF>(base);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroMEF", RuzBase(), mefs);
  DeclarerNumeroArticleService(description, "CreerManuelle", "ATableauMEF.Elements", RuzBase(),
                               mefs);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEtablissement", RuzBase(),
                               &TableDeBase<TXiEtablissementBase>(base));
  const TXiClientServeur_* ponderations = &TableDeBase<TXiPonderation>(base);
  for (const char* methode : {"ModifierPonderation", "ModifierPonderationTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPonderation", RuzBase(),
                                 ponderations);
  const TXiClientServeur_* disciplines = &TableDeBase<TXiDiscipline>(base);
  for (const char* methode : {"ModifierDiscipline", "ModifierDisciplineTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDiscipline", RuzBase(), disciplines);
}

}  // namespace calvane
