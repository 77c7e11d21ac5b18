/*
 * Resolves the chosen grade base from an index and walks the pupils of the current class. The walk
 * gathers the pupil numbers before it moves any current row, then makes each pupil current for the
 * action.
 */
#include "schooldata/notation/BaseCouranteNotes.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TSingletonBaseCouranteNotes& TSingletonBaseCouranteNotes::Instance() {
  static TSingletonBaseCouranteNotes instance;
  return instance;
}

TSingletonBaseCouranteNotes::TBaseNotes TSingletonBaseCouranteNotes::Courante() const {
  if (FIndice < 0 || static_cast<size_t>(FIndice) >= FBases.size()) return {};
  return FBases[static_cast<size_t>(FIndice)];
}

bool PourElevesDeClasseCourante(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                void* ADonnees, TDateTime AD1, TDateTime AD2) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  auto& membres = TableDeBase<TXiRelationRessourceEleve>(ABase);
  const uint32_t classe = classes.Courant().NumeroArticleCourant();
  // Being a set, it holds a pupil with two matching memberships once, so the action runs once for
  // that pupil.
  TypeEnsembleCardinal choisis;
  for (uint32_t relation : membres.RelationsDeRessource(classe, TypeGenreRessource::Classe)) {
    const TypeRelationRessourceEleve& membre = membres.Donnees(relation);
    if (membre.DateDebut <= AD1 && membre.DateFin >= AD2) choisis.Add(membre.NumeroEleve);
  }
  // The two saves are undone in reverse order. A positive answer breaks out of the loop instead of
  // returning, so that the restores still run.
  eleves.Courant().Sauver();
  membres.Courant().Sauver();
  bool resultat = false;
  for (uint32_t eleve : choisis) {
    if (!eleves.Courant().Acceder(eleve)) continue;
    if (AAction(ABase, ADonnees)) {
      resultat = true;
      break;
    }
  }
  membres.Courant().Restaurer();
  eleves.Courant().Restaurer();
  return resultat;
}

}  // namespace calvane
