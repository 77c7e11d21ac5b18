/*
 * Sets up the stored table of assignment modalities and attaches the manager that ensures its two
 * fixed rows. The manager delegates each row to a shared helper, giving it the origin, the label
 * and the journal to write in.
 */
#include "storage/tables/modalites/RuzTableMrv_ModaliteAffectation.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/ChercherArticlePredefini.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSModaliteAffectationPosteDef{
    "RuzTableMrv_ModaliteAffectation_SPosteDef", 77501, "POSTE DEF"};
// Ten letters exactly.
constexpr TChaineRessource kSModaliteAffectationRemplacement{
    "RuzTableMrv_ModaliteAffectation_SRemplacement", 77502, "REMPLACEME"};

}  // namespace

// Permanent post comes before replacement, and the journal follows that order. The creation ban is
// handed to the helper rather than tested here, because a matching user's row may still be
// converted under it.
void TGestionnaireArticlesInitiauxModaliteAffectation::CreerArticlesSysteme(
    bool ACreationInterdite) {
  AssurerArticlePredefiniParLibelle(FTable, OCMA_Pre_PosteDefinitif,
                                    ChaineRessource(kSModaliteAffectationPosteDef),
                                    ACreationInterdite, FJournal);
  AssurerArticlePredefiniParLibelle(FTable, OCMA_Pre_Remplacement,
                                    ChaineRessource(kSModaliteAffectationRemplacement),
                                    ACreationInterdite, FJournal);
}

TRuzXi* InstancierTableStockee(const TXiModaliteAffectation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiModaliteAffectation;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  // The manager holds a reference to this table, so it is declared only when the cast succeeds.
  if (auto* modalites = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxModaliteAffectation>(*modalites));
  return table;
}

}  // namespace calvane
