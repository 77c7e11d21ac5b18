/*
 * Converts simulations between stored record and article, and adds their table to a base from the
 * first version that holds it for the product read. The teacher is the one reference to translate.
 */
#include "storage/tables/professeurs/RuzTableMrv_Simulation.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzSimulation::RuzVersArticle(const TypeRuzSimulation& ARuz, TypeSimulation& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  // The table is found by class name, and false marks the teacher as not required, unlike the
  // links that pass true.
  AArticle.NumeroProfesseur = IdentVersNumero(base.TableParNomClasse("TXiProfesseur"),
                                              ARuz.IdentProfesseur, false, AErreur);
}

void TRuzSimulation::ArticleVersRuz(const TypeSimulation& AArticle, TypeRuzSimulation& ARuz,
                                    uint8_t AMode, uint32_t, TRef<IErreur>& AErreur) {
  // On deletion the record is left as received and no teacher is looked up, so a missing teacher
  // cannot raise an error.
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, false, AErreur);
}

TRuzXi* TInstanciateurSimulation::Instancier(TRuzBaseMrv& ARuzBase) {
  // Both products listed have the table from 20.0.0.0.
  return ARuzBase.AjouterTable<TRuzSimulation, TXiSimulation>(
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{20, 0, 0, 0}}}),
      kNomTable);
}

}  // namespace calvane
