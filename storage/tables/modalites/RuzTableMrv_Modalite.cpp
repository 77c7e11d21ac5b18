/*
 * Converts modalities between their stored and in-memory rows, translating the reference to a GEP
 * modality between a stored identifier and a row number. It also ensures the two fixed rows
 * through a manager, which is attached to the in-memory table when the stored table is set up.
 * Both fixed rows go through Assurer, and the numbers it returns are then set in the table.
 */
#include "storage/tables/modalites/RuzTableMrv_Modalite.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/ChercherArticlePredefini.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSCodeModaliteCG{"RuzTableMrv_Modalite_SCodeCG", 77500, "CG"};

// Null when the base has no such table or when it is of another class; both conversions below pass
// the result on as it is.
TXiModaliteGEP* TableModalitesGEP(TBaseXi& ABase) {
  return dynamic_cast<TXiModaliteGEP*>(ABase.GetTableFromType(TXiModaliteGEP::ClasseStatique()));
}

}  // namespace

// An optional reference to a missing row reads as 0, without error.
void TRuzModalite::RuzVersArticle(const TypeRuzModalite& ARuz, TypeModalite& AArticle, uint8_t,
                                  TRef<IErreur>& AErreur) {
  // This copies the fields that bear the same name on both sides. The GEP reference is called
  // Ident on one and Numero on the other, so it is converted separately.
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.NumeroModaliteGEP = IdentVersNumero(TableModalitesGEP(BaseXiMrv()),
                                               ARuz.IdentModaliteGEP, false, AErreur, true, 0);
}

void TRuzModalite::ArticleVersRuz(const TypeModalite& AArticle, TypeRuzModalite& ARuz, uint8_t,
                                  uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentModaliteGEP =
      NumeroVersIdent(TableModalitesGEP(BaseXiMrv()), AArticle.NumeroModaliteGEP, false, AErreur);
}

// Returns the row of the given origin, creating it if needed. The result is 0 when the row is
// absent and creation is forbidden, or when creation raises a standard exception.
uint32_t TGestionnaireArticlesInitiauxModalite::Assurer(TypeOrigineCreationModalite AOrigine,
                                                        const std::string& ACode,
                                                        bool ACreationInterdite) {
  uint32_t numero = ArticleDOrigineCreation(FTable, AOrigine);
  if (numero != 0 || ACreationInterdite) return numero;
  try {
    TypeModalite modalite = FTable.NouvelArticle();
    modalite.NumeroModaliteGEP = 0;
    modalite.OrigineCreation = AOrigine;
    modalite.Code = ACode;
    modalite.Libelle.clear();
    numero = FTable.Creer(modalite);
    // Written only once Creer has returned, so a failed creation leaves no line.
    FJournal.push_back("Creer " + std::to_string(numero));
  } catch (const std::exception&) {
    // A fixed modality that cannot be created does not stop the load.
    numero = 0;
  }
  return numero;
}

void TGestionnaireArticlesInitiauxModalite::CreerArticlesPrealables(bool ACreationInterdite) {
  // The number is set even when it is 0, so the table then holds no empty modality.
  FTable.SetModaliteVide(Assurer(OCMod_Vide, std::string(), ACreationInterdite));
}

void TGestionnaireArticlesInitiauxModalite::CreerArticlesSysteme(bool ACreationInterdite) {
  FTable.SetModaliteCG(
      Assurer(OCMod_Pre_CG, ChaineRessource(kSCodeModaliteCG), ACreationInterdite));
}

// The unnamed pointer serves only to select this overload by table type; its value is not read.
TRuzXi* InstancierTableStockee(const TXiModalite*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzModalite, TXiModalite>(APremiereVersion, ANom);
  // The in-memory table is looked up after AjouterTable. If it is not found, no manager is
  // declared and the stored table is still returned.
  if (auto* modalites = dynamic_cast<TXiModalite*>(
          ARuzBase.BaseXi().GetTableFromType(TXiModalite::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiModalite::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxModalite>(*modalites));
  return table;
}

}  // namespace calvane
