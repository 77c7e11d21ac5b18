/*
 * Adds the stored tables of sessions, past sessions, internship subjects and head offices to a
 * base. Each function settles the first version of its table, passes it with the table's name to
 * AjouterTable and returns the result. That version depends on the product for sessions and
 * subjects and is fixed for the other two.
 */
#include "storage/tables/stages/RuzTableMrv_SessionsDeStage.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurSessionDeStage::Instancier(TRuzBaseMrv& ARuzBase) {
  // Chosen by the product that was read: 10 for a CALVANE base, 20 for a MORVEX or ZAV base.
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzSessionDeStage, TXiSessionDeStage>(premiere, kNomTable);
}

TRuzXi* TInstanciateurSessionDeStageHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzSessionDeStageHistorique, TXiSessionDeStageHistorique>(
      TypeVersion{22, 0, 0, 0}, kNomTable);
}

TRuzXi* TInstanciateurSujetDeStage::Instancier(TRuzBaseMrv& ARuzBase) {
  // Differs from the sessions for ZAV alone, where subjects start at 16 instead of 20.
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzSujetDeStage, TXiSujetDeStage>(premiere, kNomTable);
}

TRuzXi* TInstanciateurSiegeSocial::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzSiegeSocial, TXiSiegeSocial>(TypeVersion{20, 0, 0, 0},
                                                                kNomTable);
}

}  // namespace calvane
