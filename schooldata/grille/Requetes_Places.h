#pragma once

// The time model of the weekly grid: grid places to dates and times and back,
// whether a place or a day is open (inside the school year, on a working day,
// not a bank holiday, not in a free half-day), walks to the next or previous
// open place or day, and the weeks in which a weekly place is closed.
//
// Place forms: a year place counts PlacesParJour slots per day from the first
// day of week 1; a full-week place is a year place modulo a seven-day week; a
// week place counts working days only (the form a course stores). Holds no
// data: every answer reads the current parameters and rows. Main thread only.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"

namespace calvane {

inline constexpr TChaineRessource kRSDateChoisieEstFerie{"Requetes_Places_RS_DateChoisieEstFerie",
                                                         67201, "Le %s est un jour férié."};
inline constexpr TChaineRessource kRSDateChoisieNEstPasOuvre{
    "Requetes_Places_RS_DateChoisieNEstPasOuvre", 67202, "Le %s n'est pas un jour ouvré."};
inline constexpr TChaineRessource kRSDateChoisieNEstPasUnJourComprisDansLAnnee{
    "Requetes_Places_RS_DateChoisieNEstPasUnJourComprisDansLAnnee", 67203,
    "Le %s est en dehors de l'année scolaire."};

class TRequetesPlaces : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPlaces, TRequetesXi)

 public:
  // Keeps the four references for its whole life and owns none of them.
  TRequetesPlaces(TXiJourFerie& AJoursFeries, TXiLibelleHoraire& ALibellesHoraires,
                  const TParametresGrille& AGrille, const TParametresAnnee& AAnnee);

  // Conversions: plain arithmetic, arguments not checked.
  TDateTime DateDePlace(uint32_t APlace) const;
  int32_t PremierePlaceDeDate(TDateTime ADate) const;
  int32_t SemaineDePlace(uint32_t APlace, uint32_t& APlaceSemaineComplete) const;
  uint32_t PlaceSemaineCompacte(uint32_t APlaceSemaineComplete, bool& AOuvert) const;
  uint32_t PlaceSemaineComplete(uint32_t APlaceSemaine) const;
  uint32_t PlaceAnnee(uint32_t APlaceSemaine, int32_t ASemaine) const;
  uint32_t PlaceSemaineEtSemaine(uint32_t APlace, int32_t& ASemaine, bool& AOuvert) const;
  TDateTime DateDePlaceSemaine(uint32_t APlaceSemaine, int32_t ASemaine) const;
  TDateTime DateDuJourSemaine(int32_t AIndiceJour, int32_t ASemaine) const;
  TDateTime DateDuJourOuvre(int32_t ARang, int32_t ASemaine) const;
  int32_t JourDePlaceCompacte(uint32_t APlaceSemaine) const;
  // The grid's slots per day: a week place divided by it gives its day.
  uint32_t PlacesParJour() const { return PPJ(); }
  bool EstApresMidi(uint32_t APlace) const;
  bool EstApresMidiDansJour(uint32_t APlace) const;
  uint32_t DebutDemiJournee(uint32_t APlace) const;
  // The grid's two figures that cut a day in half-days, read once for a loop that asks the
  // half-day of many places.
  struct TDemiJournees {
    uint32_t PlacesParJour;
    uint32_t PlaceApresMidi;
    uint32_t Debut(uint32_t APlace) const {
      const uint32_t dansJour = APlace % PlacesParJour;
      return APlace - dansJour + (dansJour >= PlaceApresMidi ? PlaceApresMidi : 0);
    }
  };
  TDemiJournees DemiJournees() const;
  // Shifted inside its day: at most the place just after the day's last slot;
  // at least slot 0, or with AAutoriserHorsJour the place just before it (the
  // year's first place has none before it and is the answer).
  uint32_t DecalerPlaceDansJour(uint32_t APlace, int32_t ADecalage, bool AAutoriserHorsJour) const;
  uint32_t PlaceDeDateHeure(TDateTime ADateHeure);
  TDateTime DateHeureDePlace(uint32_t APlace, bool AFin);

  // Tests.
  bool JourOuvre(bool AAvecJoursFeries, TDateTime ADate);
  bool PlaceOuvree(uint32_t APlace, bool AAvecJoursFeries);
  bool DemiJourneeLibre(uint32_t APlace);
  bool PlaceOuverte(uint32_t APlace, bool AAvecDemiJourneesLibres);
  bool PlaceDemiJourneeLibre(uint32_t APlace);
  bool DemiJourneeOuvreeDeDate(int32_t ADemiJournee, bool AAvecJoursFeries, TDateTime ADate);
  bool PlaceSemaineEnDemiJourneeLibre(uint32_t APlaceSemaine) const;

  // Searches and counts. At the year's ends the result may be closed: callers test it.
  uint32_t PlaceOuvreeSuivante(uint32_t APlace, bool AAvecDemiJourneesLibres,
                               bool AAvecJoursFeries);
  uint32_t PlaceOuvreePrecedente(uint32_t APlace, bool AAvecDemiJourneesLibres,
                                 bool AAvecJoursFeries);
  uint32_t PlaceOuvreeOuSuivante(uint32_t APlace, bool AAvecJoursFeries);
  uint32_t PlaceOuvreeOuPrecedente(uint32_t APlace, bool AAvecJoursFeries);
  uint32_t PlaceOuverteOuSuivante(uint32_t APlace, bool AAvecDemiJourneesLibres);
  uint32_t PlaceOuverteOuPrecedente(uint32_t APlace, bool AAvecDemiJourneesLibres);
  int32_t NombrePlacesOuvertes(int32_t APremiere, int32_t ADerniere);
  bool BornesPlacesValides(uint32_t APremiere, uint32_t ADerniere, uint32_t& APremierePlaceSemaine,
                           uint32_t& ADernierePlaceSemaine, int32_t& APremiereSemaine,
                           int32_t& ADerniereSemaine) const;
  // Mode 0 searches forwards, 1 backwards, 2 takes the date as it is.
  bool SemaineEtJourDeDate(int32_t AMode, int32_t& ASemaine, TDateTime ADate, int32_t& ARang);
  int32_t PlaceDuJourDeHeure(TDateTime AHeure);
  void DomaineFermeDePlace(uint32_t APlaceSemaine, const TypeDomaine& AFiltre,
                           TypeDomaine& AResultat);
  // The nearest open day (bank holidays excluded) within the bounds (the school
  // year when ABorneInf is 0), and why the date itself was refused.
  TDateTime DateJourOuvreValide(bool APrecedent, bool AAvecMessage, TDateTime ADate,
                                std::string& AMessage, TDateTime ABorneInf = 0,
                                TDateTime ABorneSup = 0);
  TDateTime DateJourOuvreValide(bool APrecedent, TDateTime ADate, TDateTime ABorneInf = 0,
                                TDateTime ABorneSup = 0);
  TDateTime AjouterJoursOuvres(uint32_t ANombre, TDateTime ADate);
  TDateTime RetirerJoursOuvres(uint32_t ANombre, TDateTime ADate);
  TDateTime DateDansDomaine(const TypeDomaine& ADomaine, TDateTime ADate) const;
  void BornesDemiPension(int32_t& ADebut, int32_t& AFin) const;

 private:
  uint32_t PPJ() const { return FGrille.GetPlacesParJour(); }
  uint32_t PPSC() const { return FGrille.GetPlacesParSemaineComplete(); }
  bool EstJourOuvreSemaine(int32_t AIndiceJour) const;
  void AjouterSemainesDuJour(int32_t AJourSemaine, TDateTime ADebut, TDateTime AFin,
                             TypeDomaine& AResultat) const;

  TXiJourFerie& FJoursFeries;
  TXiLibelleHoraire& FLibellesHoraires;
  const TParametresGrille& FGrille;
  const TParametresAnnee& FAnnee;
};

}  // namespace calvane
