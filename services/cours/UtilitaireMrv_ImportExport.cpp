#include "services/cours/UtilitaireMrv_ImportExport.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

TypeDomaine Continu(const TypeDomaine& ADomaine) {
  TypeDomaine continu;
  if (!ADomaine.EstVide())
    continu.AjouterIntervalle(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine());
  return continu;
}

}  // namespace

void DomainesHomogenesDeCours(TBaseXi& ABase, uint32_t ACours, bool ASalles,
                              TypeListeDomaine& ADomaines) {
  ADomaines.Clear();
  auto& cours = TableDeBase<TXiCours>(ABase);
  if (!cours.ArticleExiste(ACours)) return;
  const TypeCours& article = cours.Donnees(ACours);
  if (article.NumeroCalendrier == 0) {
    ADomaines.Append(TypeDomaine::Plein());
    return;
  }
  const TypeDomaine potentiel = article.DomainePotentiel;
  const TypeDomaine annee = ParametresDeBase<TParametresAnnee>(ABase).GetDomaineAnneeScolaire();
  // What no counted link covers, once the links are taken away.
  TypeDomaine nonCouvert = potentiel * annee;
  TypeListeDomaine morceaux;
  morceaux.Append(Continu(nonCouvert));
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  for (const uint32_t numero : liens.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& lien = liens.Donnees(numero);
    if (lien.GenreRessource == Salle && !ASalles) continue;
    const TypeDomaine presence = lien.DomaineRelation;
    nonCouvert = nonCouvert - presence;
    if (presence == potentiel) continue;
    const TypeDomaine absence = potentiel - presence;
    for (int32_t j = 0; j < morceaux.Count();) {
      const TypeDomaine morceau = morceaux.GetVal(j);
      const TypeDomaine commun = morceau * absence;
      if (commun.EstVide() || commun == morceau) {
        ++j;
        continue;
      }
      // The piece that moves into position j is looked at next.
      morceaux.Delete(j, j + 1);
      morceaux.Append(commun);
      morceaux.Append(morceau - commun);
    }
  }
  if (morceaux.Count() == 1 && morceaux.GetVal(0) == potentiel * annee) {
    ADomaines.Append(Continu(potentiel));
    return;
  }
  for (int32_t j = 0; j < morceaux.Count(); ++j) {
    const TypeDomaine& morceau = morceaux.GetVal(j);
    if ((morceau * nonCouvert).EstVide() && !(morceau * potentiel).EstVide())
      ADomaines.Append(morceau);
  }
  ADomaines.SortInPlace();
}

}  // namespace calvane
