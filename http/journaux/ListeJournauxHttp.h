#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/commun/CustomJournal.h"

namespace calvane {

// The sections of the parameter file that keep a journal's active state, whichever server
// lists the journal.
inline constexpr std::string_view KNoeudJournalTracesICS = "TRACES_ICS";
inline constexpr std::string_view KNoeudJournalApplication =
    "PARAMETRESTRACESAPPLICATIONSERVEURHTTP";
inline constexpr std::string_view KNoeudJournalSaisie = "PARAMETRESTRACESSAISIESERVEURHTTP";

// The journals that an administrator may switch on and off by name, with the section of the
// parameter file that keeps the active state of some of them (its attribute ACTIF).
class TListeJournauxHttp {
 public:
  explicit TListeJournauxHttp(TRef<IPersistanceParametresApplicatif> APersistance)
      : FPersistance(std::move(APersistance)) {}

  // Nothing when a journal of that name is listed already; reads the kept state.
  void AjouterJournal(TRef<IAdministrationJournal> AJournal, const std::string& ANomNoeud);
  void Lire(const std::string& ANom);
  void Ecrire(const std::string& ANom);
  static void Ecrire(IPersistanceParametresApplicatif* APersistance, const std::string& ANomNoeud,
                     bool AActif);
  // Whether the section keeps a journal's state: only those may be written by name from
  // outside, any other section of the file being settings that Ecrire would empty.
  static bool EstNoeudJournal(std::string_view ANomNoeud);
  TRef<IAdministrationJournal> GetJournal(const std::string& ANom) const;
  // Sorted by name.
  std::vector<TRef<IAdministrationJournal>> GetListeJournaux() const;

 private:
  struct TInfoJournal {
    TRef<IAdministrationJournal> Journal;
    std::string NomNoeudSauvegarde;
  };
  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::map<std::string, TInfoJournal> FListeJournaux;
};

}  // namespace calvane
