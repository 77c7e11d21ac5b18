#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

inline constexpr TChaineRessource kRSLangueExportIcal{"ChainesImpression_RS_LangueExportIcal", 0,
                                                      "fr"};

// The resources a file export writes, one file each; the school side gives its own kind.
class TListeExportIcal {
 public:
  virtual ~TListeExportIcal() = default;
};

// The writer of calendar texts: the lines of one calendar, their frame, their language, date
// and time forms, the escaping of text values and the conversion of local times to UTC in
// the machine's zone. The school side derives from it. One generation at a time; the thread
// of its caller.
class TExportIcal {
 public:
  TExportIcal(TypeDomaine ADomaine, std::string ARepertoire, bool AAvecDateCreation,
              bool AGestionFuseauHoraire);
  virtual ~TExportIcal();

  // One file per resource of the list; true when at least one was written.
  virtual bool GenererICAL(TListeExportIcal* AListeAExporter, uint32_t AFiltreCours) = 0;

  // The local clock of the generation stamps and of the file dates; the system's by default.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // ";LANGUAGE=" and the export's language code.
  static std::string SuffixeLangue();
  // AGauche + separator + ADroite when both are not blank, else the one that is not (AGauche
  // when neither).
  static std::string Concatener(const std::string& AGauche, const std::string& ADroite,
                                std::string_view ASeparateur);
  static bool EstBlanc(std::string_view ATexte);
  // "00h00" or "0h00".
  static bool EstMinuit(std::string_view AHoraire);
  // A text value as a calendar line holds it: "\", ";" and "," escaped, and each line break
  // of the value (one character '\n') written " \n ".
  static std::string Echapper(std::string_view AValeur);
  // Every carriage return and every line feed, each on its own, made a line break of a value.
  static std::string AvecSautsDeLigne(std::string_view ATexte);
  // yyyymmddThhnn[ss] read as a local time and written as UTC (yyyymmddThhnnssZ) in the
  // machine's current zone; the text unchanged when the zone cannot be read. Raises the
  // invalid-time message for a local time the zone skips, EConvertError for unreadable
  // digits or an impossible date.
  static std::string TexteEnTexteUtc(const std::string& ATexte);
  // A file name without the characters file systems refuse.
  static std::string NettoyerNomFichier(std::string_view ANom);

 protected:
  // Adds one line of the calendar.
  void Ajouter(std::string ALigne) { FSourceCalendrier.push_back(std::move(ALigne)); }
  // APropriete, the language suffix, ":" and the escaped value.
  void AjouterTexte(std::string_view APropriete, std::string_view AValeur);
  // The lines joined, each ended by CR LF.
  std::string TexteCalendrier() const;
  void ViderCalendrier() { FSourceCalendrier.clear(); }

  TDateTime Maintenant() const { return FMaintenant(); }
  // A local moment written as a UTC stamp (yyyymmddThhnnssZ); a moment the zone skips keeps
  // its local digits.
  static std::string Horodatage(TDateTime ALocal);
  // The stamp of the current generation (fixed by DebuterGeneration).
  const std::string& HorodatageGeneration() const { return FHorodatageGeneration; }
  void DebuterGeneration() { FHorodatageGeneration = Horodatage(Maintenant()); }
  // A local event time: as it stands, or in UTC with the zone option.
  std::string TexteHeureEvenement(const std::string& ATexteLocal) const;
  // The all-day event of a holiday row: "Férié" for one day, "Vacances" for several.
  void EcrireFerie(uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin);
  // Writes the text as UTF-8 into the folder under the name; raises on failure.
  void EcrireFichierTexte(const std::string& ANomFichier, const std::string& ATexte) const;

  bool FAvecDateCreation;
  TypeDomaine FDomaine;
  std::vector<std::string> FSourceCalendrier;
  std::string FRepertoire;
  bool FGestionFuseauHoraire;

 private:
  std::function<TDateTime()> FMaintenant;
  std::string FHorodatageGeneration;
};

}  // namespace calvane
