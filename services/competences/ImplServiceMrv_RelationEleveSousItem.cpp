#include "services/competences/ImplServiceMrv_RelationEleveSousItem.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/AuteursSelonGenre.h"
#include "services/competences/VerrouResultats.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationEleveSousItem& TServiceRelationEleveSousItem::Relations() const {
  return TableDeBase<TXiRelationEleveSousItem>(Base());
}

TDateTime TServiceRelationEleveSousItem::DateVerrouDuJour() const {
  return DateVerrouResultat(Base(), AujourdhuiResultats(FMaintenant));
}

void TServiceRelationEleveSousItem::Creer(uint32_t ANumeroEleve, uint32_t ANumeroSousItem,
                                          uint32_t ANumeroRelationElevePilier,
                                          uint32_t ANumeroNiveauDAcquisition, TDateTime ADate,
                                          TypeGenreIndividuAuteur AGenreIndividu,
                                          uint32_t ANumeroIndividu, uint32_t& ANumeroCree) {
  TypeRelationEleveSousItem relation = Relations().NouvelArticle();
  relation.NumeroEleve = ANumeroEleve;
  relation.NumeroSousItem = ANumeroSousItem;
  relation.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  relation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
  relation.Date = ADate;
  relation.DateVerrou = DateVerrouDuJour();
  relation.GenreIndividu = AGenreIndividu;
  relation.NumeroIndividu = ANumeroIndividu;
  ANumeroCree = Relations().Creer(relation);
}

void TServiceRelationEleveSousItem::ModifierSiNonVerrouillee(
    uint32_t ANumero, const std::function<void(TypeRelationEleveSousItem&)>& AChangement) {
  VerifierArticleModifiable(*this, Relations(), ANumero);
  ModifierResultatSiNonVerrouille(Base(), Relations(), ANumero, AujourdhuiResultats(FMaintenant),
                                  AChangement);
}

void TServiceRelationEleveSousItem::ModifierNiveauDAcquisition(
    uint32_t ANumeroRelationEleveSousItem, uint32_t ANumeroNiveauDAcquisition) {
  const TDateTime verrou = DateVerrouDuJour();
  ModifierSiNonVerrouillee(ANumeroRelationEleveSousItem, [&](TypeRelationEleveSousItem& ARelation) {
    ARelation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    ARelation.DateVerrou = verrou;
  });
}

TRef<IResultat> TServiceRelationEleveSousItem::ModifierNiveauDAcquisitionTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveSousItem, uint32_t ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauRelationsEleveSousItem, AOption, Relations(),
                                [&](uint32_t ARelation) {
                                  ModifierNiveauDAcquisition(ARelation, ANumeroNiveauDAcquisition);
                                });
}

void TServiceRelationEleveSousItem::ModifierDate(uint32_t ANumeroRelationEleveSousItem,
                                                 TDateTime ADate) {
  ModifierSiNonVerrouillee(ANumeroRelationEleveSousItem,
                           [&](TypeRelationEleveSousItem& ARelation) { ARelation.Date = ADate; });
}

TRef<IResultat> TServiceRelationEleveSousItem::ModifierDateTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveSousItem, TDateTime ADate,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauRelationsEleveSousItem, AOption, Relations(),
                                [&](uint32_t ARelation) { ModifierDate(ARelation, ADate); });
}

void TServiceRelationEleveSousItem::ModifierIndividu(uint32_t ANumeroRelationEleveSousItem,
                                                     TypeGenreIndividuAuteur AGenreIndividu,
                                                     uint32_t ANumeroIndividu) {
  ModifierSiNonVerrouillee(ANumeroRelationEleveSousItem, [&](TypeRelationEleveSousItem& ARelation) {
    ARelation.GenreIndividu = AGenreIndividu;
    ARelation.NumeroIndividu = ANumeroIndividu;
  });
}

TRef<IResultat> TServiceRelationEleveSousItem::ModifierIndividuTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveSousItem,
    TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelationsEleveSousItem, AOption, Relations(),
      [&](uint32_t ARelation) { ModifierIndividu(ARelation, AGenreIndividu, ANumeroIndividu); });
}

void TServiceRelationEleveSousItem::CreerListe(
    const std::vector<TypeRelationEleveSousItem>& ATableauRelationsEleveSousItem) {
  for (const TypeRelationEleveSousItem& modele : ATableauRelationsEleveSousItem) {
    TypeRelationEleveSousItem relation = modele;
    relation.DateVerrou = DateVerrouDuJour();
    Relations().Creer(relation);
  }
}

void TServiceRelationEleveSousItem::Supprimer(uint32_t ANumeroRelationEleveSousItem,
                                              bool ADeverrouiller) {
  VerifierArticleSupprimable(*this, Relations(), ANumeroRelationEleveSousItem);
  SupprimerResultatSiNonVerrouille(Base(), Relations(), ANumeroRelationEleveSousItem,
                                   ADeverrouiller, AujourdhuiResultats(FMaintenant));
}

TRef<IResultat> TServiceRelationEleveSousItem::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveSousItem, bool ADeverrouiller,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsEleveSousItem, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation, ADeverrouiller); });
}

void TServiceRelationEleveSousItem::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationEleveSousItem>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  DeclarerArticleService(description, "CreerListe", "ATableauRelationsEleveSousItem.Elements",
                         RuzBase(), relations);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), relations);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               &TableDeBase<TXiEleve>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroSousItem", RuzBase(),
                               &TableDeBase<TXiSousItem>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroRelationElevePilier", RuzBase(),
                               &TableDeBase<TXiRelationElevePilierDeCompetence>(base));
  for (const char* methode :
       {"Creer", "ModifierNiveauDAcquisition", "ModifierNiveauDAcquisitionTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveauDAcquisition", RuzBase(),
                                 &TableDeBase<TXiNiveauDAcquisition>(base));
  for (const char* methode :
       {"ModifierNiveauDAcquisition", "ModifierDate", "ModifierIndividu", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationEleveSousItem", RuzBase(),
                                 relations);
  for (const char* methode : {"ModifierNiveauDAcquisitionTableau", "ModifierDateTableau",
                              "ModifierIndividuTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauRelationsEleveSousItem.Elements",
                                 RuzBase(), relations);
  DeclarerAuteursSelonGenre(description, RuzBase(), base,
                            {"Creer", "ModifierIndividu", "ModifierIndividuTableau"});
}

}  // namespace calvane
