#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/commun/CustomJournal.h"

namespace calvane {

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
