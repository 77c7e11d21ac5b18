/*
 * Creates, ranks, moves and deletes the links that put rooms in groups, and keeps the rooms'
 * availabilities in step. Joins go through Creer and departures through Supprimer, those of the
 * list verbs included, so the change of availabilities is written once for each direction.
 * Priorities are ranks that the list verbs number in the order of the list they are given.
 */
#include "services/salles/ImplServiceMrv_RelationSalles.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationSalles& LiensSalles(TBaseXi& ABase) {
  return TableDeBase<TXiRelationSalles>(ABase);
}

}  // namespace

// Only the group, the room and the priority of the model are used; the new link's other fields
// come from NouvelArticle in Creer.
void TServiceRelationSalles::CreerSurModele(TypeRelationSalles& ARelationSalles,
                                            uint32_t& ANumeroCree) {
  Creer(ARelationSalles.NumeroGroupe, ARelationSalles.NumeroSalle, ARelationSalles.PrioriteSalle,
        ANumeroCree);
}

void TServiceRelationSalles::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle,
                                   uint32_t APriorite, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiRelationSalles& liens = LiensSalles(Base());
    TypeRelationSalles lien = liens.NouvelArticle();
    lien.NumeroGroupe = ANumeroGroupe;
    lien.NumeroSalle = ANumeroSalle;
    lien.PrioriteSalle = APriorite;
    ANumeroCree = liens.Creer(lien);
    // A member room is available as its group is.
    const std::vector<uint32_t> propres =
        TableDeBase<TXiDisponibilite>(Base()).DisponibilitesDArticle(GA_Salle, ANumeroSalle);
    if (!propres.empty())
      ServiceDe<IServiceDisponibilite>(*this)->SupprimerTableau(propres, OOT_AnnulerSiErreur);
    return {};
  });
}

void TServiceRelationSalles::ModifierPrioriteSalle(uint32_t ANumeroRelationSalles,
                                                   uint32_t APriorite) {
  ModifierChampService(*this, LiensSalles(Base()), ANumeroRelationSalles,
                       [&](TypeRelationSalles& ALien) { ALien.PrioriteSalle = APriorite; });
}

// Ranks follow the position in the list, starting at 1: links {12, 7, 9} get priorities 1, 2 and 3
// whatever they had before.
TRef<IResultat> TServiceRelationSalles::MiseAJourPrioriteTableau(
    const std::vector<uint32_t>& ATableauRelationSalles, TypeOptionOperationTableau AOption) {
  uint32_t rang = 1;
  return ModifierTableauService(ATableauRelationSalles, AOption, LiensSalles(Base()),
                                [&](uint32_t ALien) {
                                  TypeRelationSalles lien;
                                  LiensSalles(Base()).LireArticle(ALien, lien);
                                  // A link already at its rank is not written again, though it
                                  // still uses up the rank.
                                  if (lien.PrioriteSalle != rang)
                                    ModifierPrioriteSalle(ALien, rang);
                                  // Reached only when the link was read and changed without
                                  // throwing, so a link that fails leaves its rank to the next one
                                  // handled.
                                  ++rang;
                                });
}

// Moves links by deleting and recreating them, so each room gets a new link. Supprimer first
// copies the old group's availabilities onto the room, then Creer drops the room's own, which
// leaves it to follow the new group.
TRef<IResultat> TServiceRelationSalles::RaccrochementGroupeTableau(
    const std::vector<uint32_t>& ATableauRelationSalles, uint32_t ANumeroGroupe,
    uint32_t APrioriteMax, TypeOptionOperationTableau AOption) {
  // APrioriteMax is the highest priority already taken in the group: with 4, three links get 5, 6
  // and 7 in list order.
  uint32_t rang = APrioriteMax;
  return ModifierTableauService(ATableauRelationSalles, AOption, LiensSalles(Base()),
                                [&](uint32_t ALien) {
                                  TypeRelationSalles lien;
                                  // Read before Supprimer, as the room's number is still needed
                                  // once the link is gone.
                                  LiensSalles(Base()).LireArticle(ALien, lien);
                                  Supprimer(ALien);
                                  ++rang;
                                  uint32_t cree = 0;
                                  Creer(ANumeroGroupe, lien.NumeroSalle, rang, cree);
                                });
}

void TServiceRelationSalles::Supprimer(uint32_t ANumeroRelationSalles) {
  TXiRelationSalles& liens = LiensSalles(Base());
  TypeRelationSalles lien;
  // The link is read ahead of its deletion because the copy needs both its group and its room.
  liens.LireArticle(ANumeroRelationSalles, lien);
  EnTransaction([&]() -> TRef<IResultat> {
    // What the room held through its group stays with it; the copy's failures are its own.
    ServiceDe<IServiceDisponibilite>(*this)->CopierArticle(GA_Salle, lien.NumeroGroupe,
                                                           lien.NumeroSalle, OOT_ContinuerSiErreur);
    liens.Supprimer(ANumeroRelationSalles);
    return {};
  });
}

TRef<IResultat> TServiceRelationSalles::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsSalles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsSalles, AOption, LiensSalles(Base()),
                                 [this](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationSalles::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationSalles>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationSalles(), RuzBase(),
                          {{"RelationSalles", &LiensSalles(Base())},
                           {"Salle", TableDeBaseSiPresente<TXiSalle>(Base())}});
  // CreerSurModele takes a whole link and not record numbers, so its argument is tied to the link
  // table itself.
  DeclarerArticleService(description, "CreerSurModele", "ARelationSalles", RuzBase(),
                         &LiensSalles(Base()));
}

}  // namespace calvane
