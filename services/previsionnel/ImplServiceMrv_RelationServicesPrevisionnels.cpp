/*
 * Builds and undoes the tree of forecast teaching services, one father → child link at a time.
 * Both ways of creating a link end in Lier, which inserts the row and then records the father on
 * the two services through ModifierPere. Supprimer does the reverse for the child only, and
 * SupprimerTableau repeats it through the standard array form.
 */
#include "services/previsionnel/ImplServiceMrv_RelationServicesPrevisionnels.h"

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"

namespace calvane {

namespace {

using TFormesServicesPrevisionnels = TFormesStandardLien<TXiRelationServicesPrevisionnels>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationServicesPrevisionnels::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationServicesPrevisionnels",
      &IServiceRelationServicesPrevisionnels::Table,
      &TableLien<TXiRelationServicesPrevisionnels>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationServicesPrevisionnels"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroServicePere", "NumeroServicePere", &TableLien<TXiServicePrevisionnel>, false,
          false},
         {"ANumeroServiceFils", "NumeroServiceFils", &TableLien<TXiServicePrevisionnel>, false,
          false}},
        TypeTestArticle::Aucun,
        {"NumeroServicePere", "NumeroServiceFils"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationServicesPrevisionnels",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

uint32_t TServiceRelationServicesPrevisionnels::Lier(TypeRelationServicesPrevisionnels& ALien) {
  auto& liens = TFormesServicesPrevisionnels(*this, Descripteur()).Table();
  auto& services = TableDeBase<TXiServicePrevisionnel>(Base());
  uint32_t cree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    cree = liens.Creer(ALien);
    const TRef<IServiceServicePrevisionnel> service = ServiceDe<IServiceServicePrevisionnel>(*this);
    // The father is read to see whether it already has a father of its own. Service 12 with none
    // becomes its own father, 12; if it already sits under grouping 5, it stays under 5 instead of
    // being torn out of it.
    TypeServicePrevisionnel pere;
    services.LireArticle(ALien.NumeroServicePere, pere);
    service->ModifierPere(
        ALien.NumeroServicePere, true,
        pere.NumeroServicePere != 0 ? pere.NumeroServicePere : ALien.NumeroServicePere);
    TypeServicePrevisionnel fils;
    services.LireArticle(ALien.NumeroServiceFils, fils);
    // EstPere is passed back as read, so a father placed under a grouping remains a father and an
    // ordinary child remains a child; only the father's number changes.
    service->ModifierPere(ALien.NumeroServiceFils, fils.EstPere, ALien.NumeroServicePere);
    return {};
  });
  return cree;
}

void TServiceRelationServicesPrevisionnels::CreerSurModele(
    TypeRelationServicesPrevisionnels& ARelationServicesPrevisionnels, uint32_t& ANumeroCree) {
  // Lier takes a modifiable row, so it works on a copy and the caller's model keeps its values.
  TypeRelationServicesPrevisionnels lien = ARelationServicesPrevisionnels;
  ANumeroCree = Lier(lien);
}

void TServiceRelationServicesPrevisionnels::Creer(uint32_t ANumeroServicePere,
                                                  uint32_t ANumeroServiceFils,
                                                  uint32_t& ANumeroCree) {
  auto& liens = TFormesServicesPrevisionnels(*this, Descripteur()).Table();
  TypeRelationServicesPrevisionnels lien = liens.NouvelArticle();
  lien.NumeroServicePere = ANumeroServicePere;
  lien.NumeroServiceFils = ANumeroServiceFils;
  ANumeroCree = Lier(lien);
}

void TServiceRelationServicesPrevisionnels::Supprimer(
    uint32_t ANumeroRelationServicesPrevisionnels) {
  auto& liens = TFormesServicesPrevisionnels(*this, Descripteur()).Table();
  liens.VerifierArticleExiste(ANumeroRelationServicesPrevisionnels, false);
  TypeRelationServicesPrevisionnels lien;
  liens.LireArticle(ANumeroRelationServicesPrevisionnels, lien);
  // The child becomes a father standing alone: unlinking child 20 from 12 gives 20 the father 20,
  // with EstPere set. The former father's count of children is not lowered here;
  // TServiceServicePrevisionnel::Supprimer does that after calling this method.
  EnTransaction([&]() -> TRef<IResultat> {
    ServiceDe<IServiceServicePrevisionnel>(*this)->ModifierPere(lien.NumeroServiceFils, true,
                                                                lien.NumeroServiceFils);
    liens.Supprimer(ANumeroRelationServicesPrevisionnels);
    return {};
  });
}

TRef<IResultat> TServiceRelationServicesPrevisionnels::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return TFormesServicesPrevisionnels(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
