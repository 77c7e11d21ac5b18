// Cancelling courses and undoing cancellations: a normal course gets cancellation rows, a
// substitute loses the weeks instead.

#include <exception>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"
#include "services/substituts/ErreursPoseSubstitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

void TServiceSubstitutDirect::AnnulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                                           TypeCauseAnnulationCours AGenreCauseAnnulation,
                                           uint32_t ANumeroCauseAnnulation,
                                           TypeOptionsAnnulationCours AOptions,
                                           TypeDomaine& ADomaineAnnule,
                                           std::vector<uint32_t>& ASubstitutsCrees) {
  ADomaineAnnule = TypeDomaine();
  ASubstitutsCrees.clear();
  const TypeDomaine semaines =
      AOptions.Contient(cForcerSemainesVerrouillees) ? ADomaine : ADomaine - SemainesVerrouillees();
  if (semaines.EstVide()) return;
  EnTransactionCours([&] {
    TypeCours cours;
    LireCours(ANoCoursInitial, cours);
    if (EstStatutNormal(cours.StatutCours)) {
      const TypeDomaine dejaAnnulees = Annulations().DomaineAnnulationDeCoursEtCause(
          ANoCoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation);
      const TypeDomaine nouvelles = semaines - dejaAnnulees;
      if (!nouvelles.EstVide())
        ServiceAnnulations()->AjouterPourLeCours(ANoCoursInitial, AGenreCauseAnnulation,
                                                 ANumeroCauseAnnulation, nouvelles);
      ADomaineAnnule = nouvelles;
      return;
    }
    if (!EstStatutSubstitut(cours.StatutCours))
      throw EArgumentInvalide("Statut cours non supporté");
    EnleverDomaineSubstitut(ANoCoursInitial, semaines, 0, cForcerSemainesSaufVerrouillees);
  });
}

bool TServiceSubstitutDirect::DesannulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                                              uint32_t ANumeroCauseAnnulation,
                                              bool ASupprimerSubstitutsStandardSiAbsence) {
  if (AGenreCauseAnnulation == cacPourFairePlace)
    throw EArgumentInvalide("Annulations pour faire place non forçables à désannuler");
  TypeCours cours;
  LireCours(ANoCoursInitial, cours);
  if (!EstStatutNormal(cours.StatutCours))
    throw EArgumentInvalide("Seuls les cours normaux sont désannulables");
  TypeDomaine semaines = Annulations().DomaineAnnulationDeCoursEtCause(
      ANoCoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  if (semaines.EstVide()) return true;
  return EnTransactionCours([&] {
    TVerrouMaj verrou(*this);
    ServiceAnnulations()->EnleverPourLeCours(ANoCoursInitial, AGenreCauseAnnulation,
                                             ANumeroCauseAnnulation, ADomaine);
    semaines = semaines * ADomaine;
    semaines = semaines - DomaineNonTenu(ANoCoursInitial, semaines);
    bool resultat = true;
    if (ASupprimerSubstitutsStandardSiAbsence && AGenreCauseAnnulation == cacAbsence &&
        ANumeroCauseAnnulation != 0 && !semaines.EstVide()) {
      try {
        FairePlaceSubstitut(ANoCoursInitial, semaines, Cours().PlaceReelle(cours), cours.Duree,
                            cForcerNon, 0, TypeDomaine(), false, false);
      } catch (const EErreurPoseSubstitut&) {
        resultat = false;
      }
      MettreAJourAnnulationsPourFairePlace(semaines);
    }
    return resultat;
  });
}

TRef<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimer(
    const std::vector<uint32_t>& ANumerosCours, const TypeDomaine& ADomaine,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeOptionOperationTableau AOption) {
  const TRef<TResultatOperationTableau> resultat = calvane::Creer<TResultatOperationTableau>();
  resultat->FixerTable(&Cours());
  EnTransactionCours([&] {
    for (uint32_t numero : ANumerosCours) {
      try {
        if (!CoursExiste(numero)) throw EArgumentInvalide("Cours inexistant");
        const TypeCours cours = Cours().Donnees(numero);
        if (EstStatutNormal(cours.StatutCours)) {
          Facade()->AnnulerCours(numero, ADomaine * cours.DomaineCours, AGenreCauseAnnulation,
                                 ANumeroCauseAnnulation);
        } else if (cours.StatutCours == EnseignementRemplacement ||
                   cours.StatutCours == EnseignementPermanence) {
          EnleverDomaineSubstitut(numero, ADomaine, 0, cForcerSemainesSaufVerrouillees);
        } else {
          throw EArgumentInvalide("StatutCours non supporté");
        }
      } catch (const std::exception& erreur) {
        if (AOption == OOT_AnnulerSiErreur) throw;
        resultat->AjouterExceptionArticle(erreur, numero, AOption);
      }
    }
  });
  return resultat->ResultatFinal(AOption);
}

}  // namespace calvane
