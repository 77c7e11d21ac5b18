// The batches of (course, weeks) pairs: one transaction, one result object over the course
// table, each pair by its single operation; what failed is listed as the option says.

#include <exception>
#include <optional>

#include "foundation/base/BaseXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Every batch method here starts from a fresh object of this kind, since successes and errors pile
// up in it during the loop. It is tied to the course table, so the numbers added to it are course
// numbers.
TRef<TResultatOperationTableau> TServiceSubstitutDirect::ResultatSurCours() {
  const TRef<TResultatOperationTableau> resultat =
      calvane::Creer<TResultatBaseModificationTableauPartielle>();
  resultat->FixerTable(&Cours());
  // A course that does not exist is reported under its number, written as no row.
  resultat->FixerToleranceArticlesAbsents(true);
  return resultat;
}

// AUnique handles one pair and answers in three ways. An empty optional is a success with no
// course to name, a number other than 0 is a success that names the resulting course, and 0 is a
// refusal without an exception. An exception is a failure too, and it is recorded in the result
// object. AResultats may be null when the operation yields no course.
template <class F>
TRef<IResultat> TServiceSubstitutDirect::TraiterSeances(const TypeCardinalDomaineDynArray& APaires,
                                                        TypeOptionOperationTableau AOption,
                                                        TypeCardinalDomaineDynArray& AEnEchec,
                                                        TypeCardinalDomaineDynArray* AResultats,
                                                        F&& AUnique) {
  // Both output lists are emptied before the loop reads APaires, so neither may be the same vector
  // as APaires.
  AEnEchec.clear();
  if (AResultats) AResultats->clear();
  const TRef<TResultatOperationTableau> resultat = ResultatSurCours();
  return EnTransactionCours([&] {
    for (const TypeCardinalDomaine& paire : APaires) {
      try {
        const std::optional<uint32_t> cours = AUnique(paire);
        // For a pair on course 12, a returned 40 puts (40, same weeks) in AResultats, an empty
        // optional adds nothing there, and a returned 0 goes to the branch below.
        if (!cours || *cours != 0) {
          resultat->AjouterSucces();
          if (AResultats && cours) AResultats->push_back({*cours, paire.Domaine});
        } else {
          // A refusal lists the untouched pair as failed and also as its own result, so a caller
          // reading AResultats still finds the course that holds those weeks. Nothing is added to
          // the result object for it.
          AEnEchec.push_back(paire);
          if (AResultats) AResultats->push_back(paire);
        }
      } catch (const std::exception& erreur) {
        // The lists are settled before the error is handed to the result object, so they are
        // already right if that call raises because of the option.
        if (AOption == OOT_AnnulerSiErreur) {
          // Nothing stays done: every pair is reported, less the failing one gone meanwhile.
          AEnEchec.clear();
          // The failing pair is recognised by its address and not by its value, so an equal pair
          // elsewhere in the list is still reported. With courses 5, 9 and 5, if the second pair
          // fails and course 9 no longer exists, the list becomes the two pairs of course 5.
          for (const TypeCardinalDomaine& autre : APaires)
            if (&autre != &paire || CoursExiste(paire.Numero)) AEnEchec.push_back(autre);
          // The results gathered so far name courses that the cancelled batch does not keep, so
          // the original pairs replace them.
          if (AResultats) *AResultats = AEnEchec;
        } else if (CoursExiste(paire.Numero)) {
          // Under the other options just this pair is listed, and the successes before it stay. If
          // its course is gone the pair is in neither list, and the error added below is its one
          // trace.
          AEnEchec.push_back(paire);
          if (AResultats) AResultats->push_back(paire);
        }
        resultat->AjouterExceptionArticle(erreur, paire.Numero, AOption);
      }
    }
    return resultat->ResultatFinal(AOption);
  });
}

// The status decides the operation: a normal course is cancelled for the given cause, while a
// replacement or a permanence loses the weeks and the cause is not used. Any other status raises,
// which the calling batch turns into a failed pair.
void TServiceSubstitutDirect::AnnulerOuSupprimerUn(uint32_t ACours, const TypeDomaine& ADomaine,
                                                   TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                   uint32_t ANumeroCauseAnnulation) {
  if (!CoursExiste(ACours)) throw EArgumentInvalide("Cours inexistant");
  // The row is copied, so its status, weeks and place stay as read while the calls below change
  // the table.
  const TypeCours cours = Cours().Donnees(ACours);
  if (EstStatutNormal(cours.StatutCours)) {
    // A bank holiday or a day off the year already keeps the course from being held.
    TypeDomaine fermees;
    // Without a school base or its place queries, fermees keeps its default value and the
    // cancellation goes on.
    if (auto* places = BaseMrv() ? BaseMrv()->Requetes<TRequetesPlaces>() : nullptr)
      places->DomaineFermeDePlace(Cours().PlaceReelle(cours), ADomaine, fermees);
    // The closed weeks come off first, then the rest is cut down to the course's own weeks. Asked
    // for weeks 10 to 14 with week 12 closed, a course held on weeks 11 to 13 is cancelled on 11
    // and 13. Without the parentheses, weeks 10 and 14 would be kept as well.
    Facade()->AnnulerCours(ACours, (ADomaine - fermees) * cours.DomaineCours, AGenreCauseAnnulation,
                           ANumeroCauseAnnulation, {});
  } else if (cours.StatutCours == EnseignementRemplacement ||
             cours.StatutCours == EnseignementPermanence) {
    EnleverDomaineSubstitut(ACours, ADomaine, 0, cForcerSemainesSaufVerrouillees);
  } else {
    throw EArgumentInvalide("StatutCours non supporté");
  }
}

TRef<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimerSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  return TraiterSeances(ACoursEtDomaines, AOption, ACoursEtDomainesEnEchec, nullptr,
                        [&](const TypeCardinalDomaine& APaire) -> std::optional<uint32_t> {
                          AnnulerOuSupprimerUn(APaire.Numero, APaire.Domaine, AGenreCauseAnnulation,
                                               ANumeroCauseAnnulation);
                          // No course results from a cancellation, so a pair can fail here only by
                          // an exception.
                          return std::nullopt;
                        });
}

// The same weeks apply to the whole list. A number that is missing or is not a normal course is
// skipped without a trace in the result; only exceptions are recorded.
TRef<IResultat> TServiceSubstitutDirect::DesannulerListeCours(
    const std::vector<uint32_t>& ANumerosCours, const TypeDomaine& ADomaine,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeOptionOperationTableau AOption) {
  const TRef<TResultatOperationTableau> resultat = ResultatSurCours();
  return EnTransactionCours([&] {
    for (uint32_t numero : ANumerosCours) {
      if (!CoursExiste(numero) || !EstStatutNormal(Cours().Donnees(numero).StatutCours)) continue;
      try {
        DesannulerCours(numero, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation, false);
      } catch (const std::exception& erreur) {
        resultat->AjouterExceptionArticle(erreur, numero, AOption);
      }
    }
    return resultat->ResultatFinal(AOption);
  });
}

// This runs its own loop instead of TraiterSeances because missing and non-normal courses are
// marked in the result without an exception. Given a missing course 5, a replacement 8 and a
// normal course 9 that succeeds, the result marks 5 and 8 and counts one success, and the failed
// list holds just the pair of 8.
TRef<IResultat> TServiceSubstitutDirect::DesannulerCoursSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  ACoursEtDomainesEnEchec.clear();
  const TRef<TResultatOperationTableau> resultat = ResultatSurCours();
  return EnTransactionCours([&] {
    for (const TypeCardinalDomaine& paire : ACoursEtDomaines) {
      if (!CoursExiste(paire.Numero)) {
        resultat->AjouterArticleAnnule(paire.Numero);
        continue;
      }
      if (!EstStatutNormal(Cours().Donnees(paire.Numero).StatutCours)) {
        ACoursEtDomainesEnEchec.push_back(paire);
        resultat->AjouterArticleAnnule(paire.Numero);
        continue;
      }
      try {
        DesannulerCours(paire.Numero, paire.Domaine, AGenreCauseAnnulation, ANumeroCauseAnnulation,
                        false);
        resultat->AjouterSucces();
      } catch (const std::exception& erreur) {
        // Under OOT_AnnulerSiErreur the failing pair is told through the result object alone;
        // pairs refused earlier for their status remain in the list.
        if (AOption != OOT_AnnulerSiErreur) ACoursEtDomainesEnEchec.push_back(paire);
        resultat->AjouterExceptionArticle(erreur, paire.Numero, AOption);
      }
    }
    return resultat->ResultatFinal(AOption);
  });
}

TRef<IResultat> TServiceSubstitutDirect::ModifierMatiereSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t AMatiere, uint32_t APourProf,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  return TraiterSeances(ACoursEtDomaines, AOption, ACoursEtDomainesEnEchec,
                        &ACoursEtDomainesResultat,
                        [&](const TypeCardinalDomaine& APaire) -> std::optional<uint32_t> {
                          // The number comes back through the reference argument. If the call
                          // leaves it at 0, TraiterSeances counts the pair as refused.
                          uint32_t resultat = 0;
                          ModifierMatiereSubstitut(APaire.Numero, AMatiere, APourProf,
                                                   APaire.Domaine, resultat);
                          return resultat;
                        });
}

TRef<IResultat> TServiceSubstitutDirect::ModifierDureeSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t ADuree,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  return TraiterSeances(
      ACoursEtDomaines, AOption, ACoursEtDomainesEnEchec, &ACoursEtDomainesResultat,
      [&](const TypeCardinalDomaine& APaire) -> std::optional<uint32_t> {
        if (!CoursExiste(APaire.Numero)) throw EArgumentInvalide("Cours inexistant");
        const TypeCours cours = Cours().Donnees(APaire.Numero);
        // A course that already has the duration is a success that names itself, and no substitute
        // is made for it.
        if (cours.Duree == ADuree) return APaire.Numero;
        return ModifierRessourceSubstitut(APaire.Numero, Groupe, 0, 0, false, 0, APaire.Domaine,
                                          APaire.Domaine, Cours().PlaceReelle(cours), ADuree,
                                          cForcerNon, {});
      });
}

TRef<IResultat> TServiceSubstitutDirect::SupprimerRessourceSubstitutSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, TypeGenreRessource AGenreRessource,
    uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  return TraiterSeances(
      ACoursEtDomaines, AOption, ACoursEtDomainesEnEchec, &ACoursEtDomainesResultat,
      [&](const TypeCardinalDomaine& APaire) -> std::optional<uint32_t> {
        if (!CoursExiste(APaire.Numero)) throw EArgumentInvalide("Cours inexistant");
        const TypeCours cours = Cours().Donnees(APaire.Numero);
        // The place and the duration passed are those the course already has, so the resource is
        // what changes.
        return ModifierRessourceSubstitut(APaire.Numero, AGenreRessource, ANumeroRessource, 0,
                                          false, 0, APaire.Domaine, APaire.Domaine,
                                          Cours().PlaceReelle(cours), cours.Duree, AForcer, {});
      });
}

TRef<IResultat> TServiceSubstitutDirect::MettreEnPermanenceSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  return TraiterSeances(
      ACoursEtDomaines, AOption, ACoursEtDomainesEnEchec, &ACoursEtDomainesResultat,
      [&](const TypeCardinalDomaine& APaire) -> std::optional<uint32_t> {
        if (!CoursExiste(APaire.Numero)) throw EArgumentInvalide("Cours inexistant");
        const TypeCours cours = Cours().Donnees(APaire.Numero);
        // A course that is already a substitute is refused by raising, so the pair is listed as
        // failed and the error is kept under its number.
        if (!EstStatutNormal(cours.StatutCours))
          throw EArgumentInvalide("StatutCours non supporté");
        return CreerSubstitutPlace(APaire.Numero, APaire.Domaine, APaire.Domaine,
                                   Cours().PlaceReelle(cours), cours.Duree, cForcerNon,
                                   TypeDomaine(), cRolePourPermanence, false);
      });
}

TRef<IResultat> TServiceSubstitutDirect::PermanenceSubstitutSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, bool ADomaineAAjouter,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  return TraiterSeances(ACoursEtDomaines, AOption, ACoursEtDomainesEnEchec, nullptr,
                        [&](const TypeCardinalDomaine& APaire) -> std::optional<uint32_t> {
                          PermanenceSubstitut(APaire.Numero, APaire.Domaine, ADomaineAAjouter);
                          return std::nullopt;
                        });
}

}  // namespace calvane
