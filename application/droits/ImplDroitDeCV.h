#pragma once

#include "application/droits/I_RequetesDroitsContexte.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/droits/I_DroitDeMRV.h"

namespace calvane {

// The server's answer to the rights questions of the shared school code: each operation picks,
// by right kind, one query of the current context. Holds no state of its own.
class TDroitDeCV : public TObjetInterfacable, public virtual IDroitDeMRV {
  CALVANE_CLASSE(TDroitDeCV, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDroitDeMRV)

 public:
  // Without queries, every answer that needs one is false.
  explicit TDroitDeCV(TRef<IRequetesDroitsContexte> ARequetes);

  bool DroitGeneral(uint8_t AGenre) override;
  bool DroitSurRessource(uint8_t AGenre, uint32_t ANumeroRessource) override;
  bool DroitGeneralBis(uint8_t AGenre) override;
  bool DroitModification(uint8_t AGenre) override;
  bool DroitModificationSurRessource(uint8_t AGenre, uint32_t ANumeroRessource) override;
  bool DroitModificationBis(uint8_t AGenre) override { return DroitGeneralBis(AGenre); }
  bool DroitFonctionnalite(uint8_t AGenre) override;
  bool DroitParGenreUtilisateur(uint8_t AGenreUtilisateur, uint32_t ANumero) override;
  bool DroitSelonAcces(uint8_t AAcces, uint8_t AGenre) override;
  uint32_t NumeroProfesseurConnecte() override;
  bool RestrictionRessources(IInterface* ABase, TypeFiltreRessourcesDroit& AFiltre,
                             bool AAvecRestriction) override;

 private:
  TRef<IRequetesDroitsContexte> FRequetes;
};

// Registers the server's rights answer in the extension dictionary, once: an answer already
// there is kept.
void EnregistrerDroitDeCV(TRef<IRequetesDroitsContexte> ARequetes);

}  // namespace calvane
