#pragma once

// The annex data of the remote calls on a school base: whether the caller
// works on a simulation of the base, and the end of the call's transaction.

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

class TGestionDonneesAnnexesBaseXi : public TObjetInterfacable,
                                     public virtual IGestionDonneesAnnexes {
  CALVANE_CLASSE(TGestionDonneesAnnexesBaseXi, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)

 public:
  // The 10 bytes that mark a call on a simulation.
  static constexpr std::string_view kSimulation = "SIMULATION";

  explicit TGestionDonneesAnnexesBaseXi(TBaseXi& ABase) : FBase(ABase) {}

  // "SIMULATION" while the base is in simulation, else nothing.
  TOctets GetDonneesAnnexes() override;
  // Empty: a plain transaction; exactly "SIMULATION": a simulation; anything
  // else raises "Le serveur a reçu des données dans un format inconnu" and
  // opens nothing. Answers the call's transaction.
  TRef<IInterface> DebutAppel(const TOctets& ADonneesAnnexes) override;
  // Commits only a successful call that is not a simulation; rolls back
  // every other.
  void FinAppel(const TRef<IInterface>& AEtat, bool ASucces) override;

 private:
  TBaseXi& FBase;
};

// Declares the texts of the annex data.
void EnregistrerGestionDonneesAnnexesBaseXi();

}  // namespace calvane
