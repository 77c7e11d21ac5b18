/*
 * Sets up the stored table of service modalities and attaches the manager of its three fixed rows.
 * The rows are matched by label through a shared helper, which records its changes in the
 * manager's journal.
 */
#include "storage/tables/modalites/RuzTableMrv_ModaliteService.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/ChercherArticlePredefini.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

// These labels are used to match users' rows as well as to name new ones, so changing a text also
// changes which existing rows are taken over.
constexpr TChaineRessource kSModaliteServiceMiTemps{"RuzTableMrv_ModaliteService_SMiTemps", 77503,
                                                    "MI-TMPS"};
constexpr TChaineRessource kSModaliteServiceTempsPlein{"RuzTableMrv_ModaliteService_STempsPlein",
                                                       77504, "TMPS PLEIN"};
constexpr TChaineRessource kSModaliteServiceTempsPartage{
    "RuzTableMrv_ModaliteService_STempsPartage", 77505, "TMPS PART"};

}  // namespace

// The three calls are independent and discard any result, since no row number is kept by this
// manager. If a user's row is already labelled "TMPS PLEIN", it becomes the full-time row instead
// of gaining a twin.
void TGestionnaireArticlesInitiauxModaliteService::CreerArticlesSysteme(bool ACreationInterdite) {
  AssurerArticlePredefiniParLibelle(FTable, OCMS_Pre_MiTemps,
                                    ChaineRessource(kSModaliteServiceMiTemps), ACreationInterdite,
                                    FJournal);
  AssurerArticlePredefiniParLibelle(FTable, OCMS_Pre_TempsPlein,
                                    ChaineRessource(kSModaliteServiceTempsPlein),
                                    ACreationInterdite, FJournal);
  AssurerArticlePredefiniParLibelle(FTable, OCMS_Pre_TempsPartage,
                                    ChaineRessource(kSModaliteServiceTempsPartage),
                                    ACreationInterdite, FJournal);
}

TRuzXi* InstancierTableStockee(const TXiModaliteService*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiModaliteService;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  // The lookup goes by the in-memory class, not the stored one. When it gives null, the table is
  // returned without a manager, and its fixed rows are not ensured from here.
  if (auto* modalites = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxModaliteService>(*modalites));
  return table;
}

}  // namespace calvane
