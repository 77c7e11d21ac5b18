/*
 * Runs one table's reference checks, then its own checks, and files the merged result under the
 * caller's report.
 */
#include "storage/verificateurs/VerificateurTableMrv.h"

#include "foundation/erreurs/ChainageErreurs.h"

namespace calvane {

void TVerificateurTableMrv::VerifierAvecOptions(IOptionsVerification& AOptions,
                                                TRef<IErreur>& AErreurMere) {
  TArticlesEnErreur enErreur;
  TRef<IErreur> erreur = VerifierReferencements(&AOptions, &enErreur);
  // Must follow the reference pass, which fills enErreur with the articles to leave out here.
  TRef<IErreur> specifiques = VerifierSpecifiques(&AOptions, enErreur[NomClasseTable()]);
  if (erreur && specifiques)
    erreur->AjouterResultat(specifiques);
  else if (!erreur)
    erreur = specifiques;
  if (erreur) AjouterErreurResultat(erreur, AErreurMere, "RÉSUMÉ CORRECTIONS");
}

}  // namespace calvane
