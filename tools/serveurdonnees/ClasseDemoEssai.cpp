/*
 * Makes a class from the bottom up, level and constraints before the class that holds their
 * numbers, then copies the model class's term settings to it.
 */
#include "tools/serveurdonnees/ClasseDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t CreerClasseDemo(TBaseXiMrv& ABase, const TypeNiveau& ANiveau, TypeClasse AClasse,
                         uint32_t AModele) {
  AClasse.NumeroNiveau = TableDeBase<TXiNiveau>(ABase).Creer(ANiveau);
  auto& contraintesClasses = TableDeBase<TXiContraintesClasse>(ABase);
  // A fresh row of constraints, so that later changes to this class's constraints do not reach
  // another class.
  AClasse.NumeroContraintes = contraintesClasses.Creer(contraintesClasses.NouvelArticle());
  const uint32_t classe = TableDeBase<TXiClasse>(ABase).Creer(AClasse);
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  for (const uint32_t numero : reglages.ListeNumeros().Items()) {
    if (reglages.Donnees(numero).NumeroClasse != AModele) continue;
    // Works on a copy, leaving the model's row as it is. The identifier is cleared so that the
    // copy does not carry the model row's own into the creation.
    TypeRelationPeriodeNotationClasse reglage = reglages.Donnees(numero);
    reglage.Ident = 0;
    reglage.NumeroClasse = classe;
    reglages.Creer(reglage);
  }
  return classe;
}

}  // namespace calvane
