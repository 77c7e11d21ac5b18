/*
 * Cuts the year of a course into week pieces over which its counted resources stay the same, then
 * has the course services make a separate course of each piece. DomainesHomogenesDeCours only
 * reads the tables; FractionnerCoursSurDomainesHomogenes calls it for each course and hands over
 * the pieces one at a time. Compaction is still locked when the split returns, so
 * RelancerCompactageCours has to follow.
 */
#include "services/cours/UtilitaireMrv_ImportExport.h"

#include <algorithm>
#include <set>

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// Fills the gaps: weeks 1..4 and 9..12 become 1..12. An empty domain stays empty.
TypeDomaine Continu(const TypeDomaine& ADomaine) {
  TypeDomaine continu;
  if (!ADomaine.EstVide())
    continu.AjouterIntervalle(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine());
  return continu;
}

// The update of the make-room cancellations, locked for the life of the object.
class TVerrouAnnulations {
 public:
  explicit TVerrouAnnulations(TBaseXi& ABase)
      : FSubstitut(ServiceListeCliente<IServiceSubstitut>(ABase)) {
    FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
  }
  // Runs on exceptions too. Copying is deleted below because a copy would release the same lock
  // twice.
  ~TVerrouAnnulations() { FSubstitut->DeverrouillerMajAnnulationsPourFairePlace(); }
  TVerrouAnnulations(const TVerrouAnnulations&) = delete;
  TVerrouAnnulations& operator=(const TVerrouAnnulations&) = delete;

 private:
  TRef<IServiceSubstitut> FSubstitut;
};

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
    // A link present throughout cuts nothing, but it had to be taken off nonCouvert first.
    if (presence == potentiel) continue;
    const TypeDomaine absence = potentiel - presence;
    // A piece that the absence crosses is replaced by its part inside and its part outside, both
    // appended. When the loop reaches them, the first equals its commun and the second has an
    // empty one, so neither is cut again.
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
  // Pieces start from a span with its gaps filled. With potential weeks 1..4 and 9..12 and one
  // link on each half, the pieces are 9..12, 1..4 and 5..8; the last holds no potential week and
  // is dropped. A piece with an uncovered week is dropped too.
  for (int32_t j = 0; j < morceaux.Count(); ++j) {
    const TypeDomaine& morceau = morceaux.GetVal(j);
    if ((morceau * nonCouvert).EstVide() && !(morceau * potentiel).EstVide())
      ADomaines.Append(morceau);
  }
  ADomaines.SortInPlace();
}

void FractionnerCoursSurDomainesHomogenes(TBaseXi& ABase, const std::vector<uint32_t>& ACours,
                                          bool ASalles, std::vector<uint32_t>& ACrees,
                                          std::vector<uint32_t>& AEchecs) {
  std::set<uint32_t> crees, echecs;
  ServiceListeCliente<IServiceCours>(ABase)->VerrouillerCompactage();
  const auto rendre = [&] {
    ACrees.assign(crees.begin(), crees.end());
    AEchecs.assign(echecs.begin(), echecs.end());
  };
  try {
    const TVerrouAnnulations verrou(ABase);
    const TRef<IServiceCoursDirect> direct = ServiceListeCliente<IServiceCoursDirect>(ABase);
    auto& cours = TableDeBase<TXiCours>(ABase);
    for (const uint32_t numero : ACours) {
      if (!cours.ArticleExiste(numero)) continue;
      TypeListeDomaine morceaux;
      DomainesHomogenesDeCours(ABase, numero, ASalles, morceaux);
      if (morceaux.Count() <= 1) continue;
      // The pieces still to cut may lie in the original course or in a fraction already made, so
      // each is looked up among them all.
      std::set<uint32_t> fractions{numero};
      for (int32_t i = morceaux.Count() - 1; i >= 0; --i) {
        const TypeDomaine& morceau = morceaux.GetVal(i);
        const auto fraction = std::find_if(fractions.begin(), fractions.end(), [&](uint32_t AF) {
          return cours.ArticleExiste(AF) &&
                 !(cours.Donnees(AF).DomainePotentiel * morceau).EstVide();
        });
        // Fractions made before the failure stay in crees, so one course can fail and still have
        // created others.
        if (fraction == fractions.end()) {
          echecs.insert(numero);
          break;
        }
        uint32_t nouveau = 0;
        if (!direct->Fractionner(*fraction, morceau, cModeManuel, nouveau).Vide()) {
          echecs.insert(numero);
          break;
        }
        fractions.insert(nouveau);
        if (nouveau != 0) crees.insert(nouveau);
      }
    }
  } catch (...) {
    // The caller gets both lists even when the split is interrupted.
    rendre();
    throw;
  }
  rendre();
}

void RelancerCompactageCours(TBaseXi& ABase) {
  const TVerrouAnnulations verrou(ABase);
  const TRef<IServiceCours> facade = ServiceListeCliente<IServiceCours>(ABase);
  facade->DeverrouillerCompactage();
  facade->CompacterCours({0});
}

}  // namespace calvane
