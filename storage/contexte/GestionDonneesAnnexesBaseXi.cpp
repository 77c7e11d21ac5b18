/*
 * Carries one piece of state with a remote call, simulation or not. GetDonneesAnnexes writes the
 * marker, DebutAppel reads it and opens the transaction, and FinAppel gets that transaction back
 * as AEtat and ends it.
 */
#include "storage/contexte/GestionDonneesAnnexesBaseXi.h"

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSFormatInconnuDonneesAnnexes{
    "GestionDonneesAnnexesBaseXi_SFormatInconnu", 81002,
    "Le serveur a reçu des données dans un format inconnu"};

bool SontDonneesSimulation(const TOctets& ADonnees) {
  // Compares length and bytes together: "SIMULATION2" or "simulation" does not match.
  return std::string_view(reinterpret_cast<const char*>(ADonnees.data()), ADonnees.size()) ==
         TGestionDonneesAnnexesBaseXi::kSimulation;
}

}  // namespace

TOctets TGestionDonneesAnnexesBaseXi::GetDonneesAnnexes() {
  if (!FBase.EstEnSimulation()) return {};
  return TOctets(kSimulation.begin(), kSimulation.end());
}

TRef<IInterface> TGestionDonneesAnnexesBaseXi::DebutAppel(const TOctets& ADonneesAnnexes) {
  bool simulation = false;
  if (!ADonneesAnnexes.empty()) {
    // Checked before CreerTransaction, so a refused call leaves no transaction to end.
    if (!SontDonneesSimulation(ADonneesAnnexes))
      throw Exception(ChaineRessource(kSFormatInconnuDonneesAnnexes));
    simulation = true;
  }
  TRef<ITransactionBase> transaction;
  FBase.CreerTransaction(simulation, transaction);
  return TRef<IInterface>(transaction.get());
}

void TGestionDonneesAnnexesBaseXi::FinAppel(const TRef<IInterface>& AEtat, bool ASucces) {
  TRef<ITransactionBase> transaction = Interroger<ITransactionBase>(AEtat);
  // A state that is null or holds no transaction leaves nothing to commit or roll back.
  if (!transaction) return;
  if (ASucces && !transaction->EstSimulation())
    transaction->Commit();
  else
    transaction->Rollback();
}

void EnregistrerGestionDonneesAnnexesBaseXi() {
  static constexpr TChaineRessource chaines[] = {kSFormatInconnuDonneesAnnexes};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
