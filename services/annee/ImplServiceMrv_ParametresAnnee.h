#pragma once

// The year parameter service of a school base: the only writer of its year block. Its heart,
// AffecterPremiereDateEtDerniere, moves the school year in one transaction and carries the
// courses, their resource links and the pupil absences along, the locks of a whole-base
// rewrite held throughout. Main thread only.

#include <cstdint>
#include <functional>

#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TParametresAnnee;

class TServiceParametresAnnee : public TServiceMorvex, public virtual IServiceParametresAnnee {
  CALVANE_CLASSE(TServiceParametresAnnee, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceParametresAnnee)

 public:
  TServiceParametresAnnee(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                          TBaseXi& ABase);

  void ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere,
                                      TDateTime AValeurDerniere) override;
  void ModifierNombreSemaines(uint32_t AValeur) override;
  void ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                  bool AAvecActualisationDomainesCours) override;
  void ModifierCouleursFrequences(TypeFrequencePlace AFreqPlace, int32_t AValeur,
                                  bool AMAJPeriodesHebdo,
                                  TypeOptionOperationTableau AOptionMAJPeriodesHebdo) override;
  void ModifierFrequencesActives(bool AValeur) override;
  void ModifierDateFinPeriodeNotationOfficielle(
      TypePeriodeNotationOfficielle APeriodeNotationOfficielle, TDateTime ADate) override;
  void ModifierDateNotationDebut(TDateTime ADateNotationDebut) override;
  void ModifierDateNotationFin(TDateTime ADateNotationFin) override;
  void ModifierAnneeScolaire(const std::string& AAnneeScolaire) override;
  void AffecterPremiereDateEtDerniere(TDateTime APremiereDate, TDateTime ADerniereDate,
                                      bool AForcerAnneeScolaire, bool APourConstructionBaseExemple,
                                      bool ASupprimerCoursDeDomaineVide,
                                      bool ASansNotificationInformation,
                                      TypePartiesAvecDatesDEleveDynArray& AElevesEnErreur) override;
  TRef<IResultat> AffecterPremiereDate(
      TDateTime APremiereDate, bool AAffecterDerniereDate, bool AForcerAnneeScolaire,
      bool APourConstructionBaseExemple, bool ASupprimerCoursDeDomaineVide,
      bool ASansNotificationInformation,
      TypePartiesAvecDatesDEleveDynArray& AElevesEnErreur) override;

  // Called between the dated rows' rewrite and the end of a move; a test makes the move fail
  // there to see it undone.
  void SetAvantFinDeplacement(std::function<void()> AAvantFin) {
    FAvantFinDeplacement = std::move(AAvantFin);
  }

 protected:
  void DeclarerProxies() override;

 private:
  // The new year's first and last places, and how far a place moves, from the old start of
  // week 1.
  struct TPlacesAnnee {
    int64_t Premiere = 0;
    int64_t Derniere = 0;
    int64_t Decalage = 0;
  };

  TParametresAnnee& Annee() const;
  TPlacesAnnee PlacesAnnee(TDateTime AAncienDebutPremiereSemaine) const;
  // A rewrite that raises is tried again while the retries make progress.
  void RedaterAbsencesEleves(const TPlacesAnnee& APlaces);
  // The placed normal courses of the frequency's period keep only the frequency's new weeks;
  // one left without weeks is taken off the grid.
  void RestreindreCoursAFrequence(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur);
  // Through the punishment service; a base without it keeps its punishments.
  void RedaterPunitions(const TPlacesAnnee& APlaces);
  // Moved by the shift; one that falls outside the year goes.
  void RedaterRetards(const TPlacesAnnee& APlaces);
  // The frequency sets of the shifted year, from the old ones and the new closed weeks.
  void RecalculerFrequencesSurDecalage(int32_t ADecalage, const TypeDomainesFrequences& AAnciennes,
                                       int32_t AAncienNbSemaines, int32_t ANouvelleDerniere);

  std::function<void()> FAvantFinDeplacement;
};

}  // namespace calvane
