/*
 * Declares the service that changes the holiday dates and their labels, along with the two private
 * structs its inner steps exchange. The public operations take the dates to remove and the dates
 * to add as separate lists, followed by flags. TChangementFeries can hold all of that as one
 * request, and TEffetsFeries holds what happened, matching the bool references of the public
 * operations. RepercuterFeries takes the holiday domain before and after the change, so both must
 * be known before it is called.
 */
#pragma once

// The bank holidays of the school year. Changes that must also move frequencies, courses and
// absences are refused by name until every service they reach exists. Main thread only.

#include "services/structure/ServiceMrv_JourFerie.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceJourFerie : public TServiceMorvex, public virtual IServiceJourFerie {
  CALVANE_CLASSE(TServiceJourFerie, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceJourFerie)

 public:
  using TServiceMorvex::TServiceMorvex;

  void ModifierLibelle(uint32_t ANumeroJourFerie, const std::string& ALibelle) override;
  void VerifierPourAnnee(bool AMettreAJourFrequences, bool ASupprimerCoursADomaineCoursVide,
                         const TypeDomaine& AAnciennesSemainesFeriees) override;
  void Regrouper() override;
  void AjouterUnFerie(TDateTime ADatedebut, TDateTime ADatefin,
                      bool ARepercuterSurAlternanceFrequences,
                      bool ASupprimerCoursADomaineCoursVide, bool& ADesCoursDepositionnes) override;
  void AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(
      TDateTime ADatedebut, TDateTime ADatefin, bool ASupprimerCoursADomaineCoursVide) override;
  // Several bool parameters stand side by side here, and the compiler accepts them in any order,
  // so a call must be checked against this exact sequence.
  void ModifierLesDatesFeriees(const std::vector<TypeIntervalDateTime>& ADatesFerieesASupprimer,
                               const std::vector<TypeIntervalDateTime>& ADatesFerieesAAjouter,
                               bool AAccepterModifiPartiellesPourSemainesverrouillees,
                               bool ARepercuterSurAlternanceFrequences,
                               bool ASupprimerCoursADomaineCoursVide,
                               bool AConserverSubstitutCommeExceptionnel,
                               const std::vector<TypeVacanceScolaire>& ALibellesFeriees,
                               bool& ADesCoursDepositionnes) override;
  // Takes no labels and no options for frequencies, courses or substitutes, unlike
  // ModifierLesDatesFeriees. Its two bool references tell the caller whether locked weeks were
  // changed in part and whether any holiday week changed.
  void ModifierLesDatesFerieesSansRepercutionBase(
      const std::vector<TypeIntervalDateTime>& ADatesFerieesASupprimer,
      const std::vector<TypeIntervalDateTime>& ADatesFerieesAAjouter,
      bool AForcerSemainesVerrouillees, bool& AModifPartiellePourSemainesVerrouillees,
      bool& ASemainesFerieesModifiees) override;
  // Takes the arguments of ModifierLesDatesFeriees plus the academy's name and the bounds of the
  // year, and also hands back a list of pupils in error.
  void ModifierAnneeScolaireEtFeriesDeLAcademie(
      const std::string& ANomAcademie, TDateTime ADateDebut, TDateTime ADateFin,
      const std::vector<TypeIntervalDateTime>& ADatesFerieesASupprimer,
      const std::vector<TypeIntervalDateTime>& ADatesFerieesAAjouter,
      bool AAccepterModifiPartiellesPourSemainesverrouillees,
      bool ARepercuterSurAlternanceFrequences, bool ASupprimerCoursADomaineCoursVide,
      bool AConserverSubstitutCommeExceptionnel,
      const std::vector<TypeVacanceScolaire>& ALibellesFeriees, bool& ADesCoursDepositionnes,
      std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Every flag starts at false, so code that fills a request sets just the options it wants, and
  // an option it leaves out stays off.
  struct TChangementFeries {
    TTableauIntervalDateTime Retraits;
    TTableauIntervalDateTime Ajouts;
    bool Forcer = false;
    bool AccepterPartiel = false;
    bool Repercuter = false;
    bool AlternancesFrequences = false;
    bool SupprimerCoursVides = false;
    bool ConserverSubstituts = false;
    std::vector<TypeVacanceScolaire> Libelles;
  };
  // The flags start at false, so an effect is reported only when a step has set it.
  struct TEffetsFeries {
    bool Partiel = false;
    bool SemainesModifiees = false;
    bool CoursDepositionnes = false;
  };
  // The frequencies, caches and absence counts following the new holidays.
  void RepercuterFeries(const TypeDomaine& AAvant, const TypeDomaine& AApres, bool ARetraits,
                        const TChangementFeries& AChangement, TEffetsFeries& AEffets);
  // Returns the effects by value, so operations with different bool references can share it and
  // pick the flags they hand out.
  TEffetsFeries ModifierDatesFerieesInterne(const TChangementFeries& AChangement);
  // The substitutes under a new holiday become exceptional courses there; the other
  // substitutes and the cancellations for an absence or by hand go.
  void GarderSubstitutsEnExceptionnels(const TypeIntervalDateTime& AAjout);
  void AppliquerLibellesFeries(const std::vector<TypeVacanceScolaire>& ALibelles);
};

}  // namespace calvane
