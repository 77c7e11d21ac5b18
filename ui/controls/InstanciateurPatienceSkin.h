#pragma once

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/administration/I_Progression.h"
#include "shared/images/CreerGraphique.h"

namespace calvane {

// Makes the program's skinned wait windows, in the colours of skin 1 of the registered skin
// manager (the built-in ones without it), with the pictures of its module. A module without
// the wait window's pictures makes none: the wait goes unseen rather than failing the caller.
class TInstanciateurPatienceSkin : public TObjetInterfacable,
                                   public virtual IInstanciateurProgression {
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurProgression)

 public:
  explicit TInstanciateurPatienceSkin(TModuleRessources AModule) : FModule(std::move(AModule)) {}

  TRef<IProgression> CreerProgression(const std::string& ACaption,
                                      TQSPatienceOptions AOptions) override;

 private:
  TModuleRessources FModule;
};

// The maker a wait display uses: the registered one, else the skinned windows with the
// pictures beside the program.
TRef<IInstanciateurProgression> InstanciateurPatienceProgramme();

}  // namespace calvane
