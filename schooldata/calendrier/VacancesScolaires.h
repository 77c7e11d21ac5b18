#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/calendrier/IntervalDateTime.h"

namespace calvane {

enum TypeZoneDeVacances : uint8_t {
  ZoneNulle,
  ZoneA,
  ZoneB,
  ZoneC,
  ZoneCorse,
  ZoneGuadeloupe,
  ZoneMartinique,
  ZoneGuyane,
  ZoneReunion,
  ZoneMayotte,
  ZoneCaledonie,
  ZonePolynesie,
  ZoneStPierreMiquelon,
  ZoneWallisFutuna
};

struct TypeVacanceScolaire {
  TypeIntervalDateTime Periode;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeVacanceScolaire, (), (Periode, Libelle))
using TypeTableauVacancesScolaires = std::vector<TypeVacanceScolaire>;

// The holiday periods of one zone around a reference year, read from a
// holidays file; fewer than three kept periods count as none.
class TRecuperateurDatesAnneeScolaireZone {
 public:
  // A missing file reads nothing. A malformed date or document raises.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateDepartPourCalcul,
                                      TDateTime ADateLimitePourCalcul, const std::string& AFichier);

  bool LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }
  // The end of the period around 1 August (1 January for calendar-year zones); 0 when none.
  TDateTime GetDateDebutAnneeScolaire() const;
  // The start of the period around 31 July of the next year (31 December); 0 when none.
  TDateTime GetDateFinAnneeScolaire() const;
  // The holiday days of each period, its two bounds excluded.
  TypeTableauVacancesScolaires GetVacancesFeries() const;
  int32_t AnneePourCalcul() const { return FAnneePourCalcul; }

 private:
  void Lire(const std::string& AFichier);

  TypeTableauVacancesScolaires FVacances;
  int32_t FAnneePourCalcul = 0;
  TypeZoneDeVacances FZone;
};

std::string NomZoneDeVacances(TypeZoneDeVacances AZone);
std::string GetLibelleDePeriode(const TypeTableauVacancesScolaires& ATableau,
                                const TypeIntervalDateTime& APeriode);
// "vacances.xml" beside the program.
std::string FichierVacances();

// First and last dates of a new year: 1 September of AAnnee and 363 days
// later, or, when AFrance and the zone A holidays are defined, the end of the
// summer holidays and the start of the next ones (AViennentDesVacances true).
// A holidays file that cannot be read leaves the defaults and its file and
// error in AErreur; a period bound that is missing keeps the defaults too.
void DatesAnneeScolaireParDefaut(int32_t AAnnee, bool AFrance, const std::string& AFichier,
                                 TDateTime& APremiereDate, TDateTime& ADerniereDate,
                                 bool& AViennentDesVacances, std::string& AErreur);

}  // namespace calvane
