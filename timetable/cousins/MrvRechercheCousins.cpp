/*
 * Walks from a resource or a course to the course-resource relations that meet the given weeks,
 * appending a pair per match to the caller's list, which is never cleared here. The walk over a
 * course runs the walk over a resource once per relation; that one expands the resource into its
 * linked ones and filters each one's relations by weeks, existing course and status.
 * RessourcesDeCours works apart: it refills the one pooled dictionary and returns a reference to
 * it.
 */
#include "timetable/cousins/MrvRechercheCousins.h"

#include <memory>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The holder itself is returned by reference, so that Instance can fill it on first use and
// Liberer can empty it.
std::unique_ptr<UTPoolDomainePar>& Emplacement() {
  static std::unique_ptr<UTPoolDomainePar> pool;
  return pool;
}

void AjouterRelationsDeRessource(TBaseXiMrv& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TypeEnsembleStatut& AStatuts, const TypeDomaine& ADomaine,
                                 TypeListeCardinalDomaine& AListe,
                                 const std::vector<uint32_t>* ASiennes) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  auto& cours = TableDeBase<TXiCours>(ABase);
  std::vector<uint32_t> lues;
  // The index is read only when the caller brings no list; otherwise lues stays empty and the loop
  // runs over the caller's vector without copying it.
  if (!ASiennes) lues = relations.NumerosDeRessource(AGenre, ANumero);
  for (uint32_t relation : ASiennes ? *ASiennes : lues) {
    const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
    // Weeks common to both: a relation on weeks 1 to 10 asked for 8 to 12 is listed with 8 to 10.
    // The course is tested for existence before its status is read.
    const TypeDomaine semaines = ligne.DomaineRelation * ADomaine;
    if (semaines.EstVide() || !cours.ArticleExiste(ligne.NumeroCours)) continue;
    if (!AStatuts.Contient(cours.StatutCours(ligne.NumeroCours))) continue;
    AListe.Ajouter({relation, semaines});
  }
}

}  // namespace

UTPoolDomainePar& UTPoolDomainePar::Instance() {
  if (!Emplacement()) Emplacement() = std::make_unique<UTPoolDomainePar>();
  return *Emplacement();
}

// References obtained from Instance or RessourcesDeCours dangle after this; a later Instance
// builds a new, empty dictionary.
void UTPoolDomainePar::Liberer() {
  Emplacement().reset();
}

void RelationsCousinsDeRessource(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                 TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TypeEnsembleStatut& AStatuts, const TypeDomaine& ADomaine,
                                 bool AAvecLiees, TypeListeCardinalDomaine& AListe,
                                 const std::vector<uint32_t>* ASiennes) {
  TypeListeGenreRessourceEtNumero liees;
  if (auto* requetes = ABase.Requetes<TRequetesRessource>()) {
    // AAvecLiees changes the result only for a Salle; for the other genres this argument is true
    // whatever the caller asks.
    const bool parents = AGenre == Salle ? AAvecLiees : true;
    requetes->RessourcesLiees(ADateEffet, AGenre, ANumero, true, parents, false, false, liees);
  }
  // Without the query object, or when it lists nothing, the search falls back to the resource
  // alone.
  if (liees.Count() == 0) liees.Ajouter({AGenre, ANumero});
  for (int32_t i = 0; i < liees.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = liees.Element(i);
    // ASiennes describes the requested resource only, so the linked ones must read their own
    // relations from the index.
    const bool elle = ressource.Genre == AGenre && ressource.Numero == ANumero;
    AjouterRelationsDeRessource(ABase, ressource.Genre, ressource.Numero, AStatuts, ADomaine,
                                AListe, elle ? ASiennes : nullptr);
  }
}

// Crosses each part linked to the given one with each sibling course. The status of the sibling is
// not looked at, and the list is left as it was when there are no siblings.
void RelationsCousinsParElevesCommuns(TBaseXiMrv& ABase, uint32_t ANumeroPartie,
                                      uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                      TypeListeCardinalDomaine& AListe) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  const std::vector<uint32_t> freres = cours.CoursFreres(ANumeroCours);
  if (freres.empty()) return;
  auto* requetes = ABase.Requetes<TRequetesRessource>();
  if (!requetes) return;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  for (uint32_t partie : requetes->PartiesLiees(TypeDateEffet{}, ANumeroPartie))
    for (uint32_t frere : freres)
      for (uint32_t relation : relations.NumerosDeCoursEtRessource(frere, PartieDivision, partie)) {
        const TypeDomaine semaines = relations.Donnees(relation).DomaineRelation * ADomaine;
        if (!semaines.EstVide()) AListe.Ajouter({relation, semaines});
      }
}

void RelationsCousinsDeCours(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                             uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                             const TypeEnsembleStatut& AStatuts, bool AAvecLiees,
                             TypeListeCardinalDomaine& AListe) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  // Requested weeks outside the course's potential are searched for every resource, on top of the
  // relation's own weeks. Asked for 1 to 10 with a potential of 1 to 8, a relation on 1 to 4 is
  // searched on 1 to 4 and 9 to 10.
  const TypeDomaine horsPotentiel = ADomaine - cours.Donnees(ANumeroCours).DomainePotentiel;
  for (uint32_t relation : relations.NumerosDeCours(ANumeroCours)) {
    const TypeRelationCoursRessource ligne = relations.Donnees(relation);
    RelationsCousinsDeRessource(ABase, ADateEffet, ligne.GenreRessource, ligne.NumeroRessource,
                                AStatuts, (ligne.DomaineRelation * ADomaine) + horsPotentiel,
                                AAvecLiees, AListe);
  }
}

const TDomaineParRessource& RessourcesDeCours(TBaseXiMrv& ABase, uint32_t ANumeroCours,
                                              const TypeDomaine& ADomaine) {
  UTPoolDomainePar& pool = UTPoolDomainePar::Instance();
  // The pool still holds the previous answer; without this, the resources of the last course would
  // mix with those of this one.
  pool.Vider();
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  for (uint32_t relation : relations.NumerosDeCours(ANumeroCours)) {
    const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
    pool.Ajouter(ligne.GenreRessource, ligne.NumeroRessource, ligne.DomaineRelation * ADomaine);
  }
  return pool;
}

}  // namespace calvane
