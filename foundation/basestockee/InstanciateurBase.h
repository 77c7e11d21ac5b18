#pragma once

#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/basestockee/FichierReseau.h"
#include "foundation/basestockee/FichierRuzBase.h"
#include "foundation/basestockee/ServiceVerifiables.h"
#include "foundation/basestockee/VerificationArticles.h"

namespace calvane {

class TRuzBase;

// What a network base asks of the program that made it.
struct IPersonnalisationRuzBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C2A4E6F8-1B3D-4F50-8C7E-9A1B2C3D4E5F}");
};

// The base instantiator of a program: its opening modes, repair patches,
// verification object and publication. The base class has no patch and no
// verification object and opens read-write. At most one base is published
// at a time, and only a base of mode 0. Main thread only.
class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IPersonnalisationRuzBase {
  CALVANE_CLASSE(TCustomInstanciateurBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersonnalisationRuzBase)

 public:
  virtual std::vector<TypeModeOuvertureFichier> ModesOuverture() const {
    return {TypeModeOuvertureFichier::GOF_LectureEcriture};
  }
  // The repair patches of a base just read; AConversion after an older version.
  virtual void ExecuterPatchs(TRuzBase& ABase, bool AConversion, TRef<IErreur>& AErreur) {
    (void)ABase;
    (void)AConversion;
    AErreur.Reset();
  }
  // The file object of ABase, made at the base's first use of it; null here,
  // which leaves the base to make the file object of its own kind.
  virtual TRef<TFichierRuzBase> CreerFichierRuzBase(TRuzBase& ABase);
  // The verification object of a base; none here.
  virtual TRef<IVerifiable> CreerVerifiable(TRuzBase& ABase) {
    (void)ABase;
    return nullptr;
  }
  // A second base raises "Impossible de publier deux bases"; a base whose
  // mode is not 0 is not published.
  void Publier(TRuzBase& ABase);
  // Withdraws the base when it is the published one.
  void RetirerPublication(TRuzBase& ABase);
  TRuzBase* GetBasePubliee() const { return FBasePubliee; }
  // The closing step of a base; nothing here.
  virtual void Fermer(TRuzBase& ABase) { (void)ABase; }

 protected:
  // Binds (or, with null, unbinds) the published base's services and
  // serialisation context where the program publishes them.
  virtual void SurPublication(TRuzBase* ABase) { (void)ABase; }

 private:
  TRuzBase* FBasePubliee = nullptr;
};

// Declares the texts of the instantiator.
void EnregistrerInstanciateurBase();

}  // namespace calvane
