/*
 * Reads one zone's holidays from an XML file and derives the bounds of a school year from them.
 * The constructor first settles the reference year, then loads and clips the periods around it;
 * the getters afterwards only search or copy that list. The year begins where the period spanning
 * its reference date ends, and finishes where the next such period starts.
 * DatesAnneeScolaireParDefaut wraps this for zone A, falling back on fixed dates and turning
 * exceptions into an error text.
 */
#include "schooldata/calendrier/VacancesScolaires.h"

#include <exception>
#include <filesystem>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Chaine.h"
#include "platform/processus/Processus.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/calendrier/MethodesCalendrier.h"

namespace calvane {

namespace {
bool ZoneAnneeCivile(TypeZoneDeVacances AZone) {
  return AZone == ZoneCaledonie || AZone == ZoneWallisFutuna;
}

// Accepts digits only, so a sign or a space raises. A text too short for the requested slice gives
// an empty piece, which raises too.
int32_t Nombre(const std::string& ATexte, size_t ADebut, size_t ALongueur) {
  const std::string morceau =
      ATexte.size() >= ADebut + ALongueur ? ATexte.substr(ADebut, ALongueur) : std::string();
  if (morceau.empty()) throw EConvertError("'" + morceau + "' is not a valid integer value");
  int32_t valeur = 0;
  for (char c : morceau) {
    if (c < '0' || c > '9') throw EConvertError("'" + morceau + "' is not a valid integer value");
    valeur = valeur * 10 + (c - '0');
  }
  return valeur;
}

struct TDateLue {
  int32_t Annee, Mois, Jour;
};

// Takes the fields by position, as in "2024-09-02": year at 0, month at 5, day at 8. The
// separators are not checked.
TDateLue LireDate(const std::string& ATexte) {
  return {Nombre(ATexte, 0, 4), Nombre(ATexte, 5, 2), Nombre(ATexte, 8, 2)};
}

TDateTime EnDate(const TDateLue& ADate) {
  if (ADate.Mois < 1 || ADate.Mois > 12 || ADate.Jour < 1 || ADate.Jour > 31)
    throw EConvertError("Invalid argument to date encode");
  return EncoderDate(ADate.Annee, ADate.Mois, ADate.Jour);
}
}  // namespace

// Indexed by the enum value, so the array must keep the order of TypeZoneDeVacances. Lire compares
// these spellings with the file's zone labels; changing one makes that zone find no periods.
std::string NomZoneDeVacances(TypeZoneDeVacances AZone) {
  static const char* const noms[] = {
      "",       "A",       "B",       "C",         "Corse",     "Guadeloupe",       "Martinique",
      "Guyane", "Réunion", "Mayotte", "Calédonie", "Polynésie", "StPierreMiquelon", "WallisFutuna"};
  return noms[AZone];
}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(
    TypeZoneDeVacances AZone, TDateTime ADateDepartPourCalcul, TDateTime ADateLimitePourCalcul,
    const std::string& AFichier)
    : FZone(AZone) {
  int32_t annee, mois, jour;
  DecoderDate(ADateDepartPourCalcul, annee, mois, jour);
  FAnneePourCalcul = annee;
  if (ZoneAnneeCivile(AZone)) {
    const int32_t jours = JoursEntiers(ADateDepartPourCalcul);
    // A calendar-year zone takes the nearest 1 January: from 1 September 2024 it is 122 days ahead
    // against 244 behind, giving 2025. A tie keeps the current year.
    if (EncoderDate(annee + 1, 1, 1) - jours < jours - EncoderDate(annee, 1, 1)) ++FAnneePourCalcul;
  } else if (ADateLimitePourCalcul > 0 && ADateLimitePourCalcul <= EncoderDate(annee, 8, 1)) {
    --FAnneePourCalcul;
  }
  Lire(AFichier);
}

void TRecuperateurDatesAnneeScolaireZone::Lire(const std::string& AFichier) {
  FVacances.clear();
  if (FZone == ZoneNulle || !std::filesystem::exists(AFichier)) return;
  const TDocumentXml document = TDocumentXml::ChargerFichier(AFichier);
  const std::string zone = NomZoneDeVacances(FZone);
  const TNoeudXml racine = document.Noeud();
  // Labels are matched in code: an identifier read from the file never enters an expression.
  const std::vector<TNoeudXml> libelles = racine.SelectionnerNoeuds("//libelles/libelle");
  const int32_t y = FAnneePourCalcul;
  bool premier = true, anneeCivile = false;
  for (const TNoeudXml& vacances :
       racine.SelectionnerNoeuds("//calendrier/zone[@libelle='" + zone + "']/vacances")) {
    const TDateLue fin = LireDate(vacances.Attribut("fin"));
    // The first period listed for the zone, even if it is then skipped, decides the filtering
    // window: an end before July means calendar years. The getters go by the zone instead.
    if (premier) anneeCivile = fin.Mois < 7;
    premier = false;
    // For a reference year of 2024, the school-year window keeps periods ending from August 2024
    // and starting up to August 2025; the calendar-year one runs from December 2023 to January
    // 2025.
    const bool tropTot = anneeCivile ? (fin.Annee < y - 1 || (fin.Annee == y - 1 && fin.Mois < 12))
                                     : (fin.Annee < y || (fin.Annee == y && fin.Mois < 8));
    if (tropTot) continue;
    TDateLue debut = LireDate(vacances.Attribut("debut"));
    const bool tropTard = anneeCivile
                              ? (debut.Annee > y + 1 || (debut.Annee == y + 1 && debut.Mois > 1))
                              : (debut.Annee > y + 1 || (debut.Annee == y + 1 && debut.Mois > 8));
    // Stopping here relies on the file listing a zone's periods in date order; a kept period
    // placed after a late one would be lost.
    if (tropTard) break;
    TDateLue finBornee = fin;
    if (anneeCivile) {
      if (debut.Annee == y - 1 && debut.Mois < 12) debut = {y - 1, 12, 1};
      if (fin.Annee == y + 1 && fin.Mois > 1) finBornee = {y + 1, 1, 31};
    } else {
      // Clipping to 31 July leaves 1 August strictly inside the summer period, which
      // GetDateDebutAnneeScolaire needs to find it. Holidays from 6 July to 2 September 2024
      // become 31 July to 2 September.
      if (debut.Annee == y && debut.Mois < 8) debut = {y, 7, 31};
      if (fin.Annee == y + 1 && fin.Mois > 8) finBornee = {y + 1, 8, 31};
    }
    std::string libelle;
    const std::string id = vacances.Attribut("libelle");
    // Only the first label with this id counts, and only its first text child; without either the
    // period keeps an empty label.
    for (const TNoeudXml& element : libelles) {
      if (element.Attribut("id") != id) continue;
      for (const TNoeudXml& fils : element.Fils())
        if (fils.Type() == TypeNoeudXml::Texte) {
          libelle = std::string(SansBlancs(fils.Valeur()));
          break;
        }
      break;
    }
    FVacances.push_back({{EnDate(debut), EnDate(finBornee)}, libelle});
  }
  if (FVacances.size() <= 2) FVacances.clear();
}

// Both comparisons are strict, so a period that merely touches the reference date does not count.
// If several periods span it, the last one wins.
TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
  const TDateTime c = ZoneAnneeCivile(FZone) ? EncoderDate(FAnneePourCalcul, 1, 1)
                                             : EncoderDate(FAnneePourCalcul, 8, 1);
  TDateTime resultat = 0;
  for (const TypeVacanceScolaire& v : FVacances)
    if (v.Periode.DateDebut < c && c < v.Periode.DateFin) resultat = v.Periode.DateFin;
  return resultat;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
  const TDateTime c = ZoneAnneeCivile(FZone) ? EncoderDate(FAnneePourCalcul, 12, 31)
                                             : EncoderDate(FAnneePourCalcul + 1, 7, 31);
  TDateTime resultat = 0;
  for (const TypeVacanceScolaire& v : FVacances)
    if (v.Periode.DateDebut < c && c < v.Periode.DateFin) resultat = v.Periode.DateDebut;
  return resultat;
}

TypeTableauVacancesScolaires TRecuperateurDatesAnneeScolaireZone::GetVacancesFeries() const {
  TypeTableauVacancesScolaires feries;
  for (const TypeVacanceScolaire& v : FVacances)
    feries.push_back({{v.Periode.DateDebut + 1, v.Periode.DateFin - 1}, v.Libelle});
  return feries;
}

std::string GetLibelleDePeriode(const TypeTableauVacancesScolaires& ATableau,
                                const TypeIntervalDateTime& APeriode) {
  for (const TypeVacanceScolaire& v : ATableau)
    if (v.Periode == APeriode) return v.Libelle;
  return {};
}

// A program run from a Win32 or Win64 folder looks for the file one level higher, so both builds
// share it.
std::string FichierVacances() {
  std::filesystem::path dossier = std::filesystem::path(CheminExecutable()).parent_path();
  if (dossier.filename() == "Win32" || dossier.filename() == "Win64")
    dossier = dossier.parent_path();
  return (dossier / "vacances.xml").string();
}

void DatesAnneeScolaireParDefaut(int32_t AAnnee, bool AFrance, const std::string& AFichier,
                                 TDateTime& APremiereDate, TDateTime& ADerniereDate,
                                 bool& AViennentDesVacances, std::string& AErreur) {
  // The defaults are written first so that every early return or exception leaves usable dates.
  // For 2024 they are 1 September 2024 and 30 August 2025; that limit falls after 1 August 2024,
  // so the reference year stays AAnnee.
  APremiereDate = EncoderDate(AAnnee, 9, 1);
  ADerniereDate = APremiereDate + 363;
  AViennentDesVacances = false;
  AErreur.clear();
  if (!AFrance) return;
  try {
    const TRecuperateurDatesAnneeScolaireZone vacances(ZoneA, APremiereDate, ADerniereDate,
                                                       AFichier);
    if (!vacances.LesVacancesScolairesSontDefinies()) return;
    const TDateTime debut = vacances.GetDateDebutAnneeScolaire();
    const TDateTime fin = vacances.GetDateFinAnneeScolaire();
    // Without a period around either bound the dates would be 1899.
    if (debut == 0 || fin == 0) return;
    APremiereDate = debut;
    ADerniereDate = fin;
    AViennentDesVacances = true;
  } catch (const std::exception& e) {
    // A broken holidays file must not stop a new base from being made.
    AErreur = AFichier + " : " + e.what();
  }
}

}  // namespace calvane
