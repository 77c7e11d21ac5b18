/*
 * Announces course changes and the resources they touch on the base's publisher. AvantOperation
 * blocks the publisher, announces each course and silences its "after" path; ApresOperation
 * reactivates those paths, then reuses AvantOperation with cNotifGenerique to unblock and announce
 * the result. The two must therefore be called as a pair on the same publisher, as the framing
 * templates do.
 */
#include "services/cours/CrochetApiCours.h"

#include <any>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The current articles of the two course tables, saved around a subscriber's call so that
// what it browses does not move the caller's; restored also when it raises.
class TSauvegardeCourants {
 public:
  // Either pointer may be null, in which case that table is neither saved nor restored. Restoring
  // goes in the reverse order of saving.
  TSauvegardeCourants(TGestionCourant_* ACours, TGestionCourant_* ARelations)
      : FCours(ACours), FRelations(ARelations) {
    if (FCours) FCours->Sauver();
    if (FRelations) FRelations->Sauver();
  }
  ~TSauvegardeCourants() {
    if (FRelations) FRelations->Restaurer();
    if (FCours) FCours->Restaurer();
  }
  // A copy would restore the same saved position a second time.
  TSauvegardeCourants(const TSauvegardeCourants&) = delete;
  TSauvegardeCourants& operator=(const TSauvegardeCourants&) = delete;

 private:
  TGestionCourant_* FCours;
  TGestionCourant_* FRelations;
};

TypeSegments CheminCours(TypeOperation AGenre, uint32_t ANumero) {
  return TPublisherStd::EvenementApi(cEvenementApiCoursNormal, AGenre, ANumero);
}

}  // namespace

void TCrochetApiCours::AvantOperation(const std::vector<uint32_t>& AListe,
                                      TypeOperation AGenreApres, TypeOperation AGenreAnnonce) {
  if (FBase.EstEnSimulation()) return;
  TPublisherBaseXi& publisher = FBase.Publisher();
  if (AGenreApres != cNotifGenerique)
    publisher.BloquerApi();
  else
    publisher.DebloquerApi();
  auto& cours = TableDeBase<TXiCours>(FBase);
  auto* relations = TableDeBaseSiPresente<TXiRelationCoursRessource>(FBase);
  for (uint32_t numero : AListe) {
    TypeCours article = cours.ArticleParDefaut();
    // Set anew for each course, so that a missing one does not alter the next. After a
    // modification of 12 and 15 where 12 is gone, 12 is announced as deleted and 15 as modified.
    TypeOperation genre = AGenreAnnonce;
    if (!cours.LireArticleSiExistant(numero, article)) {
      // A course gone meanwhile is announced as deleted after a change, and skipped before.
      if (genre == cNotifApresModification)
        genre = cNotifApresSuppression;
      else if (genre != cNotifApresSuppression)
        continue;
    }
    {
      const TSauvegardeCourants sauvegarde(cours.GestionCourant(),
                                           relations ? relations->GestionCourant() : nullptr);
      // The subscriber receives a copy of the row, or the table's default article when a deleted
      // course can no longer be read.
      std::any argument = article;
      publisher.NotifierApi(cEvenementApiCoursNormal, genre, argument, numero);
    }
    // Silenced only after the "before" announcement. A course skipped above is not silenced.
    if (AGenreApres != cNotifGenerique)
      publisher.ActivationEvenement(CheminCours(AGenreApres, numero), false);
  }
}

void TCrochetApiCours::ApresOperation(const std::vector<uint32_t>& AListe,
                                      TypeOperation AGenreApres) {
  if (FBase.EstEnSimulation()) return;
  // Every path is reactivated before the first announcement; a path still silenced would lose its
  // "after" event.
  for (uint32_t numero : AListe)
    FBase.Publisher().ActivationEvenement(CheminCours(AGenreApres, numero), true);
  AvantOperation(AListe, cNotifGenerique, AGenreApres);
}

void TCrochetApiCours::NotifierRessources(TypeGenreRessource AGenre,
                                          const std::vector<uint32_t>& ARessources) {
  if (FBase.EstEnSimulation()) return;
  std::any argument = ARessources;
  FBase.Publisher().Notifier(
      {std::string(cEvenementApi), std::string(cEvenementRessource), TQSEvent::NomValeur(AGenre)},
      argument);
}

void TCrochetApiCours::NotifierRessourcesDesCours(const std::vector<uint32_t>& AListe,
                                                  const TypeDomaine& ADomaine) {
  if (FBase.EstEnSimulation()) return;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  // Merging in sets first means that a teacher shared by three courses is announced once, not
  // three times.
  TypeEnsemblesRessources ensembles;
  for (uint32_t numero : AListe)
    UnionEnsemblesRessources(ensembles, relations.RessourcesDeCoursParGenre(numero, ADomaine));
  // Only these five kinds are announced, in this order, and a kind without a resource sends no
  // event.
  for (TypeGenreRessource genre : {Professeur, Groupe, Classe, PartieDivision, Salle}) {
    const TypeEnsembleCardinal& ensemble = ensembles[genre];
    if (ensemble.Count() > 0) NotifierRessources(genre, ensemble.Items());
  }
}

}  // namespace calvane
