// A course's week-level arrangements leave some weeks: its substitutes there and its
// cancellations, each unless kept; history cancellations always stay.

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/substituts/ErreursPoseSubstitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"

namespace calvane {

void TServiceSubstitutDirect::SupprimerAmenagementsALaSemaine(
    uint32_t ANumeroCours, bool AConserverLesAnnulations, bool /*AConserverLesMemos*/,
    bool AConserverAnnulationsPourFairePlace, bool AConserverSubstituts,
    const TypeDomaine& ADomaineConcerne) {
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  EnTransactionCours([&] {
    if (!AConserverSubstituts) {
      auto& liens = LiensSubstitution();
      for (uint32_t lien : liens.RelationsDeCoursNormal(ANumeroCours)) {
        if (!liens.ArticleExiste(lien)) continue;
        const TypeRelationCoursSubstitut ligne = liens.Donnees(lien);
        TypeCours substitut;
        if ((ligne.Domaine * ADomaineConcerne).EstVide() ||
            !LireCoursSiExistant(ligne.NumeroCoursSubstitut, substitut) ||
            substitut.StatutCours == EnseignementHistorique)
          continue;
        if (ligne.Domaine.NombreSemaines() == 1 || ligne.Domaine <= ADomaineConcerne)
          SupprimerSubstitut(ligne.NumeroCoursSubstitut, 0, false);
        else
          ModifierDomaineSubstitut(ligne.NumeroCoursSubstitut, ligne.Domaine - ADomaineConcerne);
      }
    }
    if (AConserverLesAnnulations) return;
    std::vector<uint32_t> annulations = Annulations().AnnulationsDeCours(ANumeroCours);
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
      direct->ModifierDomaine(annulation, ADomaineConcerne, TypeDomaine());
    }
    if (pourFairePlace) MettreAJourAnnulationsPourFairePlace(ADomaineConcerne);
  });
}

void TServiceSubstitutDirect::SupprimerCoursDeSubstitutionEtAnnulations(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    const TypeCardinalDomaineDynArray& AAnnulationsEtDomaines) {
  EnTransactionCours([&] {
    TVerrouMaj verrou(*this);
    for (const TypeCardinalDomaine& paire : ACoursEtDomaines)
      EnleverDomaineSubstitut(paire.Numero, paire.Domaine, 0, cForcerSemainesMemeVerrouillees);
    for (const TypeCardinalDomaine& paire : AAnnulationsEtDomaines) {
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

}  // namespace calvane
