// A course's week-level arrangements leave some weeks: its substitutes there and its
// cancellations, each unless kept; history cancellations always stay.

#include "foundation/base/BaseXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/InfosTransfertCours.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/interfaces/cours/ServiceMemoCours.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"

namespace calvane {

// The memo service is optional. Its presence in the list is tested first, and without it the
// correction is skipped and the caller carries on.
void TServiceSubstitutDirect::CorrigerMemosDeCours(uint32_t ACours) {
  if (ListeProxies().ProxyRecense(IServiceMemoCours::IID))
    ListeProxies().GetProxyParInterface<IServiceMemoCours>()->CorrigerDomainesPourCours(ACours);
}

// Works in a fixed order inside one transaction: substitutes, then memos, then cancellations, and
// last the refresh of the make-room cancellations. An exception in a later step therefore leaves
// through the same transaction as the earlier ones.
void TServiceSubstitutDirect::SupprimerAmenagementsALaSemaine(
    uint32_t ANumeroCours, bool AConserverLesAnnulations, bool AConserverLesMemos,
    bool AConserverAnnulationsPourFairePlace, bool AConserverSubstituts,
    const TypeDomaine& ADomaineConcerne) {
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  EnTransactionCours([&] {
    if (!AConserverSubstituts) {
      auto& liens = LiensSubstitution();
      for (uint32_t lien : liens.RelationsDeCoursNormal(ANumeroCours)) {
        // Deleting a substitute can take links with it, so a number from the list may be gone by
        // the time it is reached. The row is also copied, not referenced, because the calls below
        // change the table.
        if (!liens.ArticleExiste(lien)) continue;
        const TypeRelationCoursSubstitut ligne = liens.Donnees(lien);
        TypeCours substitut;
        if ((ligne.Domaine * ADomaineConcerne).EstVide() ||
            !LireCoursSiExistant(ligne.NumeroCoursSubstitut, substitut) ||
            substitut.StatutCours == EnseignementHistorique)
          continue;
        // A link whose weeks all lie in the cleared set means the substitute goes entirely; a
        // single week that got past the test above is such a case. Otherwise only the rest is
        // kept: weeks 10 to 12 cleared of 11 leave 10 and 12.
        if (ligne.Domaine.NombreSemaines() == 1 || ligne.Domaine <= ADomaineConcerne)
          SupprimerSubstitut(ligne.NumeroCoursSubstitut, 0, false);
        else
          ModifierDomaineSubstitut(ligne.NumeroCoursSubstitut, ligne.Domaine - ADomaineConcerne);
      }
    }
    if (!AConserverLesMemos) CorrigerMemosDeCours(ANumeroCours);
    // Leaves the lambda only, so the transaction still ends normally with the substitutes and
    // memos done.
    if (AConserverLesAnnulations) return;
    std::vector<uint32_t> annulations = Annulations().AnnulationsDeCours(ANumeroCours);
    // Cancellations may sit on the children of a father course, so they join the list and go
    // through the same tests.
    if (cours.Parente == CoursPere)
      for (uint32_t fils : Cours().NumerosCoursFils(ANumeroCours))
        for (uint32_t annulation : Annulations().AnnulationsDeCours(fils))
          annulations.push_back(annulation);
    const TRef<IServiceAnnulationCoursDirect> direct =
        ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies());
    bool pourFairePlace = false;
    for (uint32_t annulation : annulations) {
      if (!Annulations().ArticleExiste(annulation)) continue;
      const TypeAnnulationCours ligne = Annulations().Donnees(annulation);
      if (ligne.GenreCauseAnnulation == cacHistorique) continue;
      if (ligne.GenreCauseAnnulation == cacPourFairePlace && AConserverAnnulationsPourFairePlace) {
        pourFairePlace = true;
        continue;
      }
      // Replaces the concerned weeks by an empty set, which takes them off the row and leaves its
      // other weeks alone.
      direct->ModifierDomaine(annulation, ADomaineConcerne, TypeDomaine());
    }
    // Needed only if such a row was kept: the substitutes removed above may have been the reason
    // for it.
    if (pourFairePlace) MettreAJourAnnulationsPourFairePlace(ADomaineConcerne);
  });
}

void TServiceSubstitutDirect::SupprimerCoursDeSubstitutionEtAnnulations(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    const TypeCardinalDomaineDynArray& AAnnulationsEtDomaines) {
  EnTransactionCours([&] {
    // Held over both loops, so it spans the removals and the restorations that follow them.
    TVerrouMaj verrou(*this);
    for (const TypeCardinalDomaine& paire : ACoursEtDomaines)
      EnleverDomaineSubstitut(paire.Numero, paire.Domaine, 0, cForcerSemainesMemeVerrouillees);
    for (const TypeCardinalDomaine& paire : AAnnulationsEtDomaines) {
      // Undoing works by course and cause, not by row, so an earlier turn can already have removed
      // a row listed later.
      if (!Annulations().ArticleExiste(paire.Numero)) continue;
      const TypeAnnulationCours ligne = Annulations().Donnees(paire.Numero);
      try {
        DesannulerCours(ligne.NumeroCours, paire.Domaine, ligne.GenreCauseAnnulation,
                        ligne.NumeroCauseAnnulation, true);
      } catch (const EErreurPoseSubstitut&) {
        // The course stays restored even where room could not be made for it again.
      }
    }
  });
}

void TServiceSubstitutDirect::TransformerCoursDeSubstitutionEnExceptionnels(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines) {
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  const TRef<IServiceSubstitut> facade = Facade();
  auto& liens = LiensSubstitution();
  // Converts one substitute for the given weeks: copy it to a temporary, note what hangs on it,
  // place the copy, move the notes over, release the temporary. An empty week set ends it before
  // anything is created.
  const auto transformer = [&](uint32_t ASubstitut, const TypeCours& ALigne,
                               const TypeDomaine& ASemaines) {
    if (ASemaines.EstVide()) return;
    const uint32_t temporaire =
        facade->CreerSubstitutTmp(ASubstitut, ASemaines, ASemaines, ALigne.Duree);
    try {
      // The information is gathered before the placement, because placing takes these weeks from
      // the substitute and there would be nothing left to read.
      TInfosTransfertCours infos(base, ListeProxies(), 0);
      infos.AjouterInfos(ASubstitut, ASemaines, 0, false);
      // No reference course: the new one stands for nothing, and making room for it takes
      // the weeks from the substitute at the same place.
      uint32_t reference = 0;
      const uint32_t exceptionnel =
          facade->PoserSubstitutTmp(temporaire, reference, TypeDomaine(), ALigne.Place, false,
                                    cForcerSemainesMemeVerrouillees, TypeDomaine());
      // With 0 no course was placed, so there is no target to transfer to.
      if (exceptionnel != 0) infos.EffectuerTransfert(exceptionnel, ASemaines);
    } catch (...) {
      // The temporary has to go on this path too; the exception then continues unchanged and stops
      // the remaining pairs.
      facade->LibererSubstitutTmp(temporaire);
      throw;
    }
    facade->LibererSubstitutTmp(temporaire);
  };
  for (const TypeCardinalDomaine& paire : ACoursEtDomaines) {
    TypeCours cours;
    if (!LireCoursSiExistant(paire.Numero, cours)) continue;
    // The holiday and calendar checks list the substitutes themselves.
    if (EstStatutSubstitut(cours.StatutCours)) {
      transformer(paire.Numero, cours, cours.DomaineCours * paire.Domaine);
      continue;
    }
    for (uint32_t lien : liens.RelationsDeCoursNormal(paire.Numero)) {
      if (!liens.ArticleExiste(lien)) continue;
      const TypeRelationCoursSubstitut ligne = liens.Donnees(lien);
      TypeCours substitut;
      if (!LireCoursSiExistant(ligne.NumeroCoursSubstitut, substitut)) continue;
      // A link of several weeks is cut to the requested ones: a substitute on weeks 10 to 12 asked
      // for 11 converts week 11 alone. For a link of one week the substitute's own weeks are taken
      // as they are.
      transformer(ligne.NumeroCoursSubstitut, substitut,
                  ligne.Domaine.NombreSemaines() > 1 ? substitut.DomaineCours * paire.Domaine
                                                     : substitut.DomaineCours);
    }
  }
}

}  // namespace calvane
