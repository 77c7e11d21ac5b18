#pragma once

// The calendar periods of a school base. The weekly and test cuts of a calendar's model and the
// school-year carry-over are refused by name until they are built. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/calendrier/UtilitaireAnneeScolaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

#define CALVANE_PP_DECLARER_SURCHARGE_PERIODE_CALENDRIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

class TServicePeriodeCalendrier : public TServiceMorvex, public virtual IServicePeriodeCalendrier {
  CALVANE_CLASSE(TServicePeriodeCalendrier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePeriodeCalendrier)

 public:
  using TServiceMorvex::TServiceMorvex;

  CALVANE_METHODES_IServicePeriodeCalendrier(CALVANE_PP_DECLARER_SURCHARGE_PERIODE_CALENDRIER)

      protected : void DeclarerProxies() override;

 private:
  void ReinitialiserAlternancePredefinieVidee(uint32_t AAlternance);
  // The courses of the calendar on those potential weeks with the old alternation take the
  // new one; a course that refuses keeps its own.
  void ChangerAlternanceDesCours(uint32_t ACalendrier, const TypeDomaine& ASemaines,
                                 uint32_t AAncienne, uint32_t ANouvelle);
  void AffecterAlternanceAuxCoursAutomatiques(uint32_t AAlternance);
  void LierPeriodeAuCalendrier(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance,
                               uint32_t APeriode, uint32_t ACalendrier);
  // Gives the alternation the first free code derived from ACode; false, nothing changed, when
  // none is free.
  bool RenommerAlternance(uint32_t AAlternance, const std::string& ACode);
  uint32_t CreerOuMettreAJourAlternancePredefinie(TypeOrigineCreationAlternance AOrigine,
                                                  const std::string& ACode, uint32_t ANumerateur,
                                                  const TypeChoixFrequencePlace& AChoix,
                                                  const TypeDomaine& ASemaines,
                                                  bool AMettreAJourSemaines);
  uint32_t CreerOuMettreAJourPeriodePredefinie(TypeOrigineCreationPeriodeCalendrier AOrigine,
                                               const std::string& ALibelle,
                                               const TypeDomaine& ASemaines, uint32_t ACalendrier,
                                               const std::string& AAbreviation, uint32_t ACouleur,
                                               const std::string& ALibelleRacine);
  // One period a week up to AFin, a holiday week standing apart, each with its alternation.
  void DecouperEnSemaines(uint32_t ACalendrier, int32_t AFin);
  // The fixed periods and holidays a test calendar is made of, over the year from APremiere.
  void CreerPeriodesDeTest(uint32_t ACalendrier, TDateTime APremiere, TDateTime ADerniere);
  // A period or alternation moved into the year that now starts ADecalage weeks later; the
  // weekly calendar's own follow the weeks, not the year.
  void DecalerPeriodeSurNouvelleAnnee(uint32_t APeriode, const TUtilitaireAnneeScolaire& AUtilitaire,
                                      uint32_t ACalendrierHebdomadaire);
  void DecalerAlternanceSurNouvelleAnnee(uint32_t AAlternance,
                                         const TUtilitaireAnneeScolaire& AUtilitaire,
                                         uint32_t ACalendrierHebdomadaire);
  // Whether a period of a year being changed is to change: a period of no calendar is not, nor
  // one the weekly calendar shows, which follows the weeks and only leaves the other calendars.
  bool PeriodeSuitLAnnee(uint32_t APeriode, uint32_t ACalendrierHebdomadaire);
  // A period of the past year cut at, or stretched to, the new year's ANombreSemaines weeks.
  void AjusterPeriodeSurChangementAnnee(uint32_t APeriode, int32_t ANombreSemaines,
                                        int32_t AAncienNombreSemaines,
                                        uint32_t ACalendrierHebdomadaire);
  // Every calendar, the weekly one too unless AHorsHebdomadaire, left with fewer than three
  // periods loses those other than the whole year.
  void DetacherPeriodesDesCalendriersPauvres(bool AHorsHebdomadaire);
  std::vector<uint32_t> LignesTellesQueCours(
      const std::function<bool(const TypeCours&)>& APredicat);
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PERIODE_CALENDRIER

}  // namespace calvane
