#pragma once

// Receives the error of every load and write of a base, keeps the last one's
// text, shows it when asked to, and appends it to the file named by the
// "logerreurbase" command-line parameter.

#include <functional>
#include <string>

#include "foundation/erreurs/Erreur.h"
#include "foundation/basestockee/SuiviRuzBase.h"

namespace calvane {

class TLigneDeCommande;

class TDebugRuzBase : public TObjetInterfacable, public virtual IDebugRuzBase {
  CALVANE_CLASSE(TDebugRuzBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDebugRuzBase)

 public:
  // AAfficher (title, text) shows an error to the user; AJournaliser notes
  // what could not be appended to the log file.
  using TypeAffichage = std::function<void(const std::string&, const std::string&)>;
  using TypeJournal = std::function<void(const std::string&)>;

  TDebugRuzBase(bool AAffichage, const TLigneDeCommande& ALigne, TypeAffichage AAfficher,
                TypeJournal AJournaliser);

  void EnregistrerErreur(const TRef<IErreur>& AErreur) override;
  std::string ExtraireDerniereErreur() override;

  // Every message of the tree, one line each, children indented under
  // their parent.
  static std::string TexteComplet(const TRef<IResultat>& AErreur);

 private:
  bool FAffichage;
  std::string FFichierJournal;  // empty without the parameter
  TypeAffichage FAfficher;
  TypeJournal FJournaliser;
  std::string FDerniereErreur;
};

// Declares the texts of the debug object.
void EnregistrerDebugRuzBase();

}  // namespace calvane
