/*
 * Assembles a calendar as a list of lines and writes text to files in the export directory. Free
 * text is escaped on its way into a line, while fixed properties and dates are added as they
 * stand. TexteCalendrier then joins the lines with the line ends the format requires. Event times
 * arrive as local text and are turned into UTC when time zone handling is on.
 */
#include "printing/ical/ExportIcal.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/temps/CustomTime.h"
#include "platform/erreurs/Exception.h"
#include "platform/fuseau/FuseauHoraire.h"
#include "printing/ical/DatesIcal.h"
#include "printing/ical/MethodesFuseauHoraire.h"

namespace calvane {

namespace {

constexpr std::string_view kUid = "UID: ©Quelm-Sorbalint ";
// The doubled backslash yields a backslash and the letter n, the calendar format's escape for a
// line break, not a real one.
constexpr std::string_view kSautIcal = " \\n ";
constexpr std::string_view kCaracteresInterdits = "?*,\"~/\\<>:|";

// The digits of the text from position AOrigine on ALongueur characters; raises EConvertError
// for anything else.
int LireEntier(const std::string& ATexte, size_t AOrigine, size_t ALongueur) {
  // Checked first, so the loop cannot index past the end of a short text.
  if (ATexte.size() < AOrigine + ALongueur)
    throw EConvertError("'" + ATexte + "' n'est pas une date");
  int valeur = 0;
  for (size_t i = AOrigine; i < AOrigine + ALongueur; ++i) {
    const char c = ATexte[i];
    if (c < '0' || c > '9') throw EConvertError("'" + ATexte + "' n'est pas une date");
    valeur = valeur * 10 + (c - '0');
  }
  return valeur;
}

}  // namespace

// The clock is held as a function, not a value, so the time is taken when it is called.
TExportIcal::TExportIcal(TypeDomaine ADomaine, std::string ARepertoire, bool AAvecDateCreation,
                         bool AGestionFuseauHoraire)
    : FAvecDateCreation(AAvecDateCreation),
      FDomaine(ADomaine),
      FRepertoire(std::move(ARepertoire)),
      FGestionFuseauHoraire(AGestionFuseauHoraire),
      FMaintenant([] { return TUtilitaireDateTime::Maintenant(); }) {}

TExportIcal::~TExportIcal() = default;

std::string TExportIcal::SuffixeLangue() {
  // Goes between the property name and the colon, as AjouterTexte does.
  return ";LANGUAGE=" + ChaineRessource(kRSLangueExportIcal);
}

bool TExportIcal::EstBlanc(std::string_view ATexte) {
  for (const char c : ATexte)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}

std::string TExportIcal::Concatener(const std::string& AGauche, const std::string& ADroite,
                                    std::string_view ASeparateur) {
  const bool avecGauche = !EstBlanc(AGauche);
  const bool avecDroite = !EstBlanc(ADroite);
  // The separator appears between two non-blank texts: "A" and "B" with "-" give "A-B", "A" and ""
  // give "A". When both are blank the left one comes back unchanged.
  if (avecGauche && avecDroite) return AGauche + std::string(ASeparateur) + ADroite;
  if (avecDroite) return ADroite;
  return AGauche;
}

bool TExportIcal::EstMinuit(std::string_view AHoraire) {
  // Compares these two spellings exactly; "00:00" does not match.
  return AHoraire == "00h00" || AHoraire == "0h00";
}

std::string TExportIcal::Echapper(std::string_view AValeur) {
  std::string resultat;
  resultat.reserve(AValeur.size());
  // A single pass, so the backslashes it adds are not escaped in turn: "a,b;c" becomes "a\,b\;c".
  for (const char c : AValeur) {
    switch (c) {
      case '\\':
      case ';':
      case ',':
        resultat += '\\';
        resultat += c;
        break;
      case '\n':
        resultat += kSautIcal;
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

std::string TExportIcal::AvecSautsDeLigne(std::string_view ATexte) {
  std::string resultat(ATexte);
  for (char& c : resultat)
    if (c == '\r') c = '\n';
  return resultat;
}

// Expects the yyyymmddThhnn layout: position 8, the T, is skipped, and seconds are not read. In a
// zone one hour ahead of UTC, "20240115T083000" becomes "20240115T073000Z".
std::string TExportIcal::TexteEnTexteUtc(const std::string& ATexte) {
  const int annee = LireEntier(ATexte, 0, 4);
  const int mois = LireEntier(ATexte, 4, 2);
  const int jour = LireEntier(ATexte, 6, 2);
  const int heure = LireEntier(ATexte, 9, 2);
  const int minute = LireEntier(ATexte, 11, 2);
  const TDateTime local = TDatesIcal::Encoder(annee, mois, jour, heure, minute);
  // The optional lets the try cover the zone lookup alone; errors from a bad date or from the
  // conversion still reach the caller.
  std::optional<TFuseauHoraire> fuseau;
  try {
    fuseau.emplace(TFuseauHoraire::Courant());
  } catch (const EErreurPlateforme&) {
    // Without the Z, the calendar format reads the time as local, which is what the text holds.
    return ATexte;
  }
  return TDatesIcal::DateHeure(TMethodesFuseauHoraire::TempsEnTempsUtc(local, *fuseau)) + "Z";
}

std::string TExportIcal::NettoyerNomFichier(std::string_view ANom) {
  std::string resultat;
  for (const char c : ANom)
    if (kCaracteresInterdits.find(c) == std::string_view::npos) resultat += c;
  return resultat;
}

void TExportIcal::AjouterTexte(std::string_view APropriete, std::string_view AValeur) {
  // The value alone is escaped; the property name and the language parameter must keep their own
  // punctuation.
  Ajouter(std::string(APropriete) + SuffixeLangue() + ":" + Echapper(AValeur));
}

std::string TExportIcal::TexteCalendrier() const {
  std::string texte;
  for (const std::string& ligne : FSourceCalendrier) {
    texte += ligne;
    // The last line gets its ending too, and an empty list gives an empty text.
    texte += "\r\n";
  }
  return texte;
}

std::string TExportIcal::Horodatage(TDateTime ALocal) {
  TDateTime utc = ALocal;
  try {
    TMethodesFuseauHoraire::TryTempsEnTempsUtc(ALocal, TFuseauHoraire::Courant(), utc);
  } catch (const EErreurPlateforme&) {
    utc = ALocal;
  }
  return TDatesIcal::DateHeure(utc) + "Z";
}

std::string TExportIcal::TexteHeureEvenement(const std::string& ATexteLocal) const {
  // With zone handling off, the text leaves without conversion and without Z.
  return FGestionFuseauHoraire ? TexteEnTexteUtc(ATexteLocal) : ATexteLocal;
}

void TExportIcal::EcrireFerie(uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin) {
  // Compares the days and ignores the hours, to choose between the two summaries.
  const bool unJour = TDatesIcal::Date(ADateDebut) == TDatesIcal::Date(ADateFin);
  Ajouter("BEGIN:VEVENT");
  Ajouter("CATEGORIES:Zav");
  Ajouter("DTSTAMP:" + HorodatageGeneration());
  // The identifier tells apart holidays written with the same stamp.
  Ajouter(std::string(kUid) + "Férié - " + HorodatageGeneration() + " - " + std::to_string(AIdent));
  Ajouter("DTSTART;VALUE=DATE:" + TDatesIcal::Date(ADateDebut));
  // The end date of an all-day event is exclusive, hence the extra day: 14 July 2024 alone gives a
  // start of 20240714 and an end of 20240715.
  Ajouter("DTEND;VALUE=DATE:" + TDatesIcal::Date(ADateFin + 1));
  AjouterTexte("SUMMARY", unJour ? "Férié" : "Vacances");
  Ajouter("END:VEVENT");
}

void TExportIcal::EcrireFichierTexte(const std::string& ANomFichier,
                                     const std::string& ATexte) const {
  const std::filesystem::path chemin = std::filesystem::path(FRepertoire) / ANomFichier;
  // Binary mode keeps the CRLF endings intact; text mode on Windows would expand each "\n" and
  // double the "\r". An existing file of that name is replaced.
  std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
  if (!fichier) throw Exception("Impossible de créer le fichier " + chemin.string());
  fichier.write(ATexte.data(), static_cast<std::streamsize>(ATexte.size()));
  if (!fichier) throw Exception("Impossible d'écrire le fichier " + chemin.string());
}

}  // namespace calvane
