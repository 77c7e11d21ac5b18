#pragma once

// The stored image of a school base used on the client/server side: which
// base files it opens (by the product that wrote the file, its version and the
// format that recognised it), what follows a load (the base's copies of the
// users base brought in line, the journal row of a conversion or a creation),
// and the rollback records that every transaction of the base carries.

#include <cstdint>
#include <memory>
#include <vector>

#include "storage/cadre/AcceptationFichierServeurMrv.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

namespace calvane {

class TRuzBaseClientServeurMrv : public TRuzBaseMrv {
  CALVANE_CLASSE(TRuzBaseClientServeurMrv, TRuzBaseMrv)

 public:
  // AEtats: the options of the base's creation, kept for the steps that
  // depend on them.
  TRuzBaseClientServeurMrv(TBaseXi& ABaseXi, int32_t AModeBase,
                           TRef<IListeRuzFormatterClass> AListeFormatters,
                           TypeVersion AVersionProgramme, TInstanciateursTables AInstanciateurs,
                           TContexteAcceptationFichierMrv AContexte, uint32_t AEtats = 0);

  // The options the base was created with (its first states).
  uint32_t GetOptionsCreation() const { return FOptionsCreation; }

 protected:
  int32_t AccepterFichier(int32_t ACode, std::string& AErreur, uint8_t AProduit,
                          const TypeVersion& AVersion) override;
  // After a read (moment 4): the copies of the users base's groups and users
  // are synchronised, for a base of this server read from its own data.
  void Controler(int32_t AMoment, TRef<IErreur>& AErreur) override;
  // A base read from an older version gets a conversion row in its journal
  // of operations; a base created gets a creation row. Failures are ignored.
  bool ApresOuvertureVersion(const TypeVersion& AVersion) override;
  // The three records of the lock counters attached to the school base (when
  // it has them), the calculated fields' record, then the caches' records.
  TRef<ITransactionBase> NouvelleTransaction(bool ASimulation) override;

 private:
  // The steps after a load that only a base of this server's own, read from
  // its file, runs: mode 0, neither read from a stream nor kept open across
  // writes, with a users base to compare with.
  bool EtapesApresChargementApplicables() const;

  TContexteAcceptationFichierMrv FContexte;
  uint32_t FOptionsCreation;
};

// Declares the texts of the client/server school base.
void EnregistrerRuzBaseClientServeurMrv();

}  // namespace calvane
