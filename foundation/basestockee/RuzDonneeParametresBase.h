#pragma once

#include <memory>

#include "foundation/basestockee/RuzDonnee.h"
#include "foundation/basestockee/RuzParametresBase.h"

namespace calvane {

// The datum "PARAMBASE" of a base: it holds the stored records of the
// parameter blocks (its own data block is empty) and replays on their blocks
// the parameter changes journalled as commands.
class TRuzDonneeParametresBase : public TCustomRuzDonnee {
  CALVANE_CLASSE(TRuzDonneeParametresBase, TCustomRuzDonnee)

 public:
  static constexpr const char* kNom = "PARAMBASE";

  TRuzDonneeParametresBase() : TCustomRuzDonnee(kNom) {}

  TDictionnaireRuzParametresBase& Dictionnaire() { return FDictionnaire; }
  // Nothing when given no record; a second record of a name raises EListError.
  void AjouterRuzParametresBase(std::unique_ptr<TRuzParametresBase> ARuzParametresBase);

  // Only a parameter change is accepted (EInvalidCast otherwise); a change
  // whose record is unknown or has no block changes nothing.
  void TraiterCommande(TCommandeModification& ACommande, TRef<IErreur>& AErreur) override;

 protected:
  void LireEntete(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
  void LireDonnees(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
  void EcrireEntete(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
  void EcrireDonnees(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }

 private:
  TDictionnaireRuzParametresBase FDictionnaire;
};

}  // namespace calvane
