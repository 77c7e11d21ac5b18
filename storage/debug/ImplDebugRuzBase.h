#pragma once

// Receives the error of every load and write of a base, keeps the last one's
// text, shows it when asked to, and appends it to the file named by the
// "logerreurbase" command-line parameter.

#include <functional>
#include <string>

#include "foundation/erreurs/Erreur.h"

namespace calvane {

class TLigneDeCommande;

struct IDebugRuzBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A1F0C52-3B7E-4E8D-9C21-5D4B7A8E2F10}");
  // Nothing for no error.
  virtual void EnregistrerErreur(const TRef<IErreur>& AErreur) = 0;
  // The text of the last error, which is then forgotten.
  virtual std::string ExtraireDerniereErreur() = 0;
};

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
