/*
 * Sends a folder name to the server, where Traiter passes it to the list of statistics providers;
 * the reply carries no result.
 */
#include "application/transferts/CommandeGestionStatistiquesHebergement.h"

#include "http/journaux/I_FournisseurLogStatistiques.h"

namespace calvane {

TRef<IResultat> TCommandeTransfererLogHier::Traiter() {
  if (TRef<IListeFournisseurLogStatistiques> liste = ListeFournisseurLogStatistiques())
    liste->TransfererLogHier(FDossier);
  return {};
}

void TCommandeTransfererLogHier::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireString(FDossier);
}

void TCommandeTransfererLogHier::LireRequete(IFormatter& AFormateur) {
  // Emptied before reading, so that a reused command starts without its earlier folder.
  FDossier.clear();
  AFormateur.LireString(FDossier);
}

void EnregistrerCommandeGestionStatistiquesHebergement() {
  TObjetSerialisable::DeclarerMetaInfo<TCommandeTransfererLogHier>();
}

}  // namespace calvane
