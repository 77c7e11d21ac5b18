// The week-based rows that follow the courses when the year moves with overlapping dates:
// substitutions, substitute courses, cancellations, labels, memos, replacement requests and the
// week lock.

#include <algorithm>
#include <exception>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/StatutCours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"
#include "services/annee/UtilitaireMrv_AnneeScolaire.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/interfaces/cours/ServiceInfosDemandeRemplacement.h"
#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

namespace {

// The live rows, from the last to the first when ADuDernier.
template <class T>
std::vector<uint32_t> LignesDansLOrdre(T& ATable, bool ADuDernier) {
  // The numbers are copied before anything changes, so callers can modify or delete rows while
  // they walk. A listed row may be gone when its turn comes, which is why each loop tests
  // ArticleExiste again.
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : ATable.ListeNumeros())
    if (ATable.ArticleExiste(numero)) numeros.push_back(numero);
  if (ADuDernier) std::reverse(numeros.begin(), numeros.end());
  return numeros;
}

// Wraps one week number in a domain because the shift helper works on domains. Labels and
// replacement requests store a plain week number and read it back with PremiereSemaine.
TypeDomaine UneSemaine(uint32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(static_cast<int32_t>(ASemaine));
  return domaine;
}

// Each row is copied, shifted in the copy, then written back or removed. The object holds
// references to the base, the helper and the course table, which must outlive it.
class TDecalageDonnees {
 public:
  TDecalageDonnees(TBaseXi& ABase, const TUtilitaireAnneeScolaire& AUtilitaire)
      : FBase(ABase),
        FUtilitaire(AUtilitaire),
        FCours(TableDeBase<TXiCours>(ABase)),
        FSubstitut(ServiceDeBase<IServiceSubstitut>(&ABase)) {}

  // The order matters. Substitute courses may take their weeks from the links, so the links go
  // first. Labels test the new weeks of the substitute courses, and replacement requests are
  // checked against the new weeks of the cancellations. A second run would shift the rows again.
  void Executer() {
    DecalerSubstitutions();
    DecalerCoursSubstituts();
    DecalerAnnulations();
    DecalerEtiquettes();
    DecalerMemos();
    DecalerDemandesRemplacement();
  }

 private:
  // The weeks shifted without completion and cut to the course's (already shifted) weeks; empty
  // when they leave the year or the course is gone.
  TypeDomaine DecaleDansCours(TypeDomaine ADomaine, uint32_t ACours) const {
    // The domain comes by value, so the caller's row keeps its old weeks until it is written. If
    // weeks 5 and 6 land on 7 and 8 and the course now runs on weeks 1 to 7, only week 7 comes
    // back.
    if (!FUtilitaire.DecalerDomaineSiPossible(ADomaine, false, false) ||
        !FCours.ArticleExiste(ACours))
      return TypeDomaine();
    return ADomaine * FCours.Donnees(ACours).DomaineCours;
  }

  // The substitute gives back every week it holds; the substitution service decides what
  // remains of it.
  void EnleverSubstitut(uint32_t ASubstitut) {
    // Both callers come here before the substitute's own row is shifted, so the weeks given back
    // are those still stored, in the old numbering. Nothing happens if the service is absent or
    // the course already gone.
    if (!FSubstitut || !FCours.ArticleExiste(ASubstitut)) return;
    FSubstitut->EnleverDomaineSubstitutSaufVerrouille(ASubstitut,
                                                      FCours.Donnees(ASubstitut).DomaineCours, 0);
  }

  void DecalerSubstitutions() {
    auto* liens = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(FBase);
    if (!liens) return;
    for (const uint32_t numero : LignesDansLOrdre(*liens, false)) {
      if (!liens->ArticleExiste(numero)) continue;
      TypeRelationCoursSubstitut lien = liens->Donnees(numero);
      // The cut is made on the replaced course, not on the substitute, whose own weeks are still
      // in the old numbering here.
      const TypeDomaine domaine = DecaleDansCours(lien.Domaine, lien.NumeroCoursNormal);
      if (domaine.EstVide()) {
        EnleverSubstitut(lien.NumeroCoursSubstitut);
        continue;
      }
      lien.Domaine = domaine;
      liens->Modifier(numero, lien);
    }
  }

  // The union of the (shifted) weeks of the substitute's links.
  TypeDomaine DomaineDesLiens(uint32_t ASubstitut) {
    TypeDomaine domaine;
    if (auto* liens = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(FBase))
      for (const uint32_t lien : liens->RelationsDeCoursSubstitut(ASubstitut))
        domaine.AjouterDomaine(liens->Donnees(lien).Domaine);
    return domaine;
  }

  // The substitute stands for another course on more than one week: its weeks are those of its
  // links, already shifted.
  bool RemplaceUnAutreCours(uint32_t ASubstitut) {
    auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
    auto* requetes = base ? base->Requetes<TRequetesSubstituts>() : nullptr;
    // Without the queries the answer is false, and DecalerCoursSubstituts then shifts the course's
    // own weeks instead of reading its links.
    if (!requetes) return false;
    // The course itself is skipped, and a piece of one week does not count: another course on
    // weeks 10 and 11 gives true, on week 10 alone false.
    for (const TypeCardinalDomaine& morceau :
         requetes->ChercherCoursNominaux(ASubstitut, TypeDomaine::Plein()))
      if (morceau.Numero != ASubstitut && morceau.Domaine.NombreSemaines() > 1) return true;
    return false;
  }

  void DecalerCoursSubstituts() {
    auto* ressources = TableDeBaseSiPresente<TXiRelationCoursRessource>(FBase);
    for (const uint32_t numero : LignesDansLOrdre(FCours, false)) {
      if (!FCours.ArticleExiste(numero)) continue;
      TypeCours cours = FCours.Donnees(numero);
      // The test relies on the order of the status enumeration: a status inserted between these
      // bounds would be handled as a substitute course.
      if (cours.StatutCours < EnseignementRemplacement ||
          cours.StatutCours > EnseignementHistorique)
        continue;
      if (RemplaceUnAutreCours(numero)) {
        // DecalerSubstitutions has already shifted the links, so their weeks are taken as they
        // are; shifting them here would move them twice. The two DomaineAppel fields are still in
        // the old numbering, so they are shifted first and only then cut.
        const TypeDomaine liens = DomaineDesLiens(numero);
        cours.DomaineCours = liens;
        cours.DomainePotentiel = liens;
        FUtilitaire.DecalerDomaineSiPossible(cours.DomaineAppel, false, false);
        FUtilitaire.DecalerDomaineSiPossible(cours.DomaineAppelSaisieProf, false, false);
        cours.DomaineAppel.Intersecter(liens);
        cours.DomaineAppelSaisieProf.Intersecter(liens);
      } else {
        // The shift is tried on a copy, so on failure the stored row is untouched when the
        // substitute gives its weeks back.
        TypeDomaine domaine = cours.DomaineCours;
        if (!FUtilitaire.DecalerDomaineSiPossible(domaine, false, false)) {
          EnleverSubstitut(numero);
          continue;
        }
        cours.DomaineCours = domaine;
        cours.DomainePotentiel = domaine;
        FUtilitaire.DecalerDomaineSiPossible(cours.DomaineAppel, false, false);
        FUtilitaire.DecalerDomaineSiPossible(cours.DomaineAppelSaisieProf, false, false);
      }
      FCours.Modifier(numero, cours);
      if (!ressources) continue;
      for (const uint32_t relation : ressources->NumerosDeCours(numero)) {
        TypeRelationCoursRessource lien = ressources->Donnees(relation);
        if (!FUtilitaire.DecalerDomaineSiPossible(lien.DomaineRelation, false, false)) continue;
        // A resource must not stay tied to weeks the course no longer has: a link landing on weeks
        // 7 to 9 for a course on 7 and 8 keeps 7 and 8.
        lien.DomaineRelation.Intersecter(cours.DomainePotentiel);
        ressources->Modifier(relation, lien);
      }
    }
  }

  void DecalerAnnulations() {
    auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(FBase);
    if (!annulations) return;
    const TRef<IServiceAnnulationCoursDirect> service =
        ServiceDeBase<IServiceAnnulationCoursDirect>(&FBase);
    for (const uint32_t numero : LignesDansLOrdre(*annulations, false)) {
      if (!annulations->ArticleExiste(numero)) continue;
      TypeAnnulationCours annulation = annulations->Donnees(numero);
      const TypeDomaine domaine =
          DecaleDansCours(annulation.DomaineAnnulation, annulation.NumeroCours);
      // Empty when the weeks left the year, the course is gone, or the shifted weeks miss the
      // course's, as with a cancellation landing on week 9 for a course that stops at week 8.
      if (domaine.EstVide()) {
        if (service)
          service->Supprimer(numero);
        else
          annulations->Supprimer(numero);
        continue;
      }
      annulation.DomaineAnnulation = domaine;
      annulations->Modifier(numero, annulation);
    }
  }

  // A label stays on a week the course is off, or on a week a substitute runs.
  bool EtiquetteGardee(uint32_t ACours, uint32_t ASemaine) {
    // ASemaine must be in the new numbering, like the course's weeks by now. A label whose course
    // is gone is dropped.
    if (!FCours.ArticleExiste(ACours)) return false;
    const TypeCours& cours = FCours.Donnees(ACours);
    if (EstStatutNormal(cours.StatutCours)) {
      auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
      auto* requetes = base ? base->Requetes<TRequetesVisuEtiquetteCours>() : nullptr;
      // Without the queries, a normal course's label is not kept.
      return requetes && requetes->SemaineSansCours(ACours, static_cast<int32_t>(ASemaine));
    }
    return cours.StatutCours >= EnseignementRemplacement &&
           cours.StatutCours <= EnseignementPermanence &&
           cours.DomaineCours.Contient(static_cast<int32_t>(ASemaine));
  }

  void DecalerEtiquettes() {
    auto* etiquettes = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(FBase);
    if (!etiquettes) return;
    const TRef<IServiceRelationCoursEtiquette> service =
        ServiceDeBase<IServiceRelationCoursEtiquette>(&FBase);
    const auto supprimer = [&](uint32_t ANumero) {
      if (service)
        service->Supprimer(ANumero);
      else
        etiquettes->Supprimer(ANumero);
    };
    for (const uint32_t numero : LignesDansLOrdre(*etiquettes, FUtilitaire.Decalage() <= 0)) {
      if (!etiquettes->ArticleExiste(numero)) continue;
      TypeRelationCoursEtiquette etiquette = etiquettes->Donnees(numero);
      TypeDomaine semaine = UneSemaine(etiquette.Semaine);
      if (!FUtilitaire.DecalerDomaineSiPossible(semaine, false, false) || semaine.EstVide()) {
        supprimer(numero);
        continue;
      }
      // The domain was built from one week, so its first week is the label's new week. It is set
      // before the test below, which must judge the new week and not the old one.
      etiquette.Semaine = static_cast<uint32_t>(semaine.PremiereSemaine());
      if (!EtiquetteGardee(etiquette.NumeroCours, etiquette.Semaine)) {
        supprimer(numero);
        continue;
      }
      etiquettes->Modifier(numero, etiquette);
    }
  }

  void DecalerMemos() {
    auto* memos = TableDeBaseSiPresente<TXiMemoCours>(FBase);
    if (!memos) return;
    for (const uint32_t numero : LignesDansLOrdre(*memos, FUtilitaire.Decalage() <= 0)) {
      if (!memos->ArticleExiste(numero)) continue;
      TypeMemoCours memo = memos->Donnees(numero);
      // A memo covering several weeks keeps those its course still has and is deleted only when
      // none is left.
      const TypeDomaine domaine = DecaleDansCours(memo.Domaine, memo.NumeroCours);
      if (domaine.EstVide()) {
        memos->Supprimer(numero);
        continue;
      }
      memo.Domaine = domaine;
      memos->Modifier(numero, memo);
    }
  }

  void DecalerDemandesRemplacement() {
    auto* demandes = TableDeBaseSiPresente<TXiInfosDemandeRemplacement>(FBase);
    auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(FBase);
    // Without the cancellations there is nothing to check a request against, so the requests are
    // left as they are.
    if (!demandes || !annulations) return;
    const TRef<IServiceInfosDemandeRemplacement> service =
        ServiceDeBase<IServiceInfosDemandeRemplacement>(&FBase);
    for (const uint32_t numero : LignesDansLOrdre(*demandes, FUtilitaire.Decalage() < 1)) {
      if (!demandes->ArticleExiste(numero)) continue;
      TypeInfosDemandeRemplacement demande = demandes->Donnees(numero);
      TypeDomaine semaine = UneSemaine(demande.SemaineRemplacement);
      // A request must fall on a week of its cancellation, already shifted by now. With a
      // cancellation on weeks 8 and 9, a request landing on 8 stays and one landing on 10 is
      // deleted. ArticleExiste comes before Donnees because DecalerAnnulations may have deleted
      // the cancellation.
      const bool decalee = FUtilitaire.DecalerDomaineSiPossible(semaine, false, false) &&
                           !semaine.EstVide() &&
                           annulations->ArticleExiste(demande.NumeroAnnulation) &&
                           annulations->Donnees(demande.NumeroAnnulation)
                               .DomaineAnnulation.Contient(semaine.PremiereSemaine());
      if (!decalee) {
        if (service)
          service->Supprimer(numero);
        else
          demandes->Supprimer(numero);
        continue;
      }
      demande.SemaineRemplacement = static_cast<uint32_t>(semaine.PremiereSemaine());
      if (service)
        service->ModifierSurModele(numero, demande);
      else
        demandes->Modifier(numero, demande);
    }
  }

  TBaseXi& FBase;
  const TUtilitaireAnneeScolaire& FUtilitaire;
  TXiCours& FCours;
  TRef<IServiceSubstitut> FSubstitut;
};

}  // namespace

void DecalerDonneesSurModificationAnnee(TBaseXi& ABase, TDateTime AAncienneDerniereDate,
                                        TDateTime AAncienDebutPremiereSemaine) {
  const TUtilitaireAnneeScolaire utilitaire =
      UtilitaireDeDecalage(ABase, AAncienneDerniereDate, AAncienDebutPremiereSemaine);
  const TRef<IServiceParametresConfiguration> configuration =
      ServiceDeBase<IServiceParametresConfiguration>(&ABase);
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  const IParametresConfiguration* parametres = base ? base->Blocs().Configuration : nullptr;
  // The locked weeks would refuse the rows that move through them: the lock is lifted while they
  // move and comes back shifted.
  TypeDomaine verrou;
  // Read before the lock is emptied below, or the locked weeks would be lost.
  if (parametres) verrou = parametres->GetDomaineVerrouSemaines();
  utilitaire.DecalerDomaineSiPossible(verrou, true, true);
  if (configuration) configuration->ModifierDomaineVerrouillageSemaines(TypeDomaine());

  // The normal courses must already be in the new numbering, since the rows are cut to their
  // weeks.
  TDecalageDonnees(ABase, utilitaire).Executer();

  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  // Done while the lock is still lifted, so a locked first or last week does not hold this removal
  // back.
  if (const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&ABase)) {
    // The days of the first and last weeks that the year no longer holds keep no substitute
    // and no cancellation of an absence or by hand.
    const TypeCausesAnnulationCours causes{cacAbsence, cacManuelle};
    const TDateTime debut = annee.GetDateDebutPremiereSemaine();
    const TDateTime fin = annee.GetDateFinDerniereSemaine();
    // Dates count in days, so minus 1 is the day before. If week 1 begins on Monday and the year
    // on Wednesday, Monday and Tuesday are cleared; a year that begins with its first week needs
    // nothing here.
    if (debut < annee.GetPremiereDate())
      substitut->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
          debut, annee.GetPremiereDate() - 1, causes);
    if (fin > annee.GetDerniereDate())
      substitut->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(annee.GetDerniereDate() + 1,
                                                                        fin, causes);
  }
  // The shifted lock comes back last, once no row has to move through the locked weeks any more.
  if (configuration) configuration->ModifierDomaineVerrouillageSemaines(verrou);
}

}  // namespace calvane
