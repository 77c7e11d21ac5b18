/*
 * Converts forecast classes between stored and loaded form, and prepares the empty class that the
 * loaded table refers to. The base's version decides which stored class is registered: before 24,
 * a hook asks the local services for a level for each named class that was read without one.
 * Registration also declares the manager that later finds or creates the empty class.
 */
#include "storage/tables/previsionnel/RuzTableMrv_ClassePrev.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TXiClientServeur_* NiveauxClassePrev(const TRuzBaseMrv& ARuzBase) {
  return ARuzBase.BaseXi().GetTableFromType(TXiNiveau::ClasseStatique());
}

}  // namespace

// While reading, a class "6A" without a level gets through with the reference optional, which lets
// the hook for older bases see it; in another mode the same row has a mandatory level.
void TRuzClassePrev::RuzVersArticle(const TypeRuzClassePrev& ARuz, TypeClassePrev& AArticle,
                                    uint8_t AMode, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  // A class read from a file may lack its level; a replayed change may not,
  // unless it is the empty class.
  const bool obligatoire = AMode != kModeLecture && !ARuz.Nom.empty();
  AArticle.NumeroNiveau =
      IdentVersNumero(NiveauxClassePrev(RuzBaseMrv()), ARuz.IdentNiveau, obligatoire, AErreur);
}

void TRuzClassePrev::ArticleVersRuz(const TypeClassePrev& AArticle, TypeRuzClassePrev& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.IdentNiveau =
      NumeroVersIdent(NiveauxClassePrev(RuzBaseMrv()), AArticle.NumeroNiveau, false, AErreur);
}

// Unnamed classes and classes that already have a level are left alone.
void TRuzClassePrevAvant2400::ApresCreationArticleLu(const TypeRuzClassePrev&, uint32_t ANumero,
                                                     TRef<IErreur>&,
                                                     const TypeClassePrev& AArticle) {
  if (AArticle.Nom.empty() || AArticle.NumeroNiveau != 0) return;
  try {
    FServices.InitialiserNiveauClassePrev(ANumero);
  } catch (const std::exception&) {
    // The class keeps no level; the user gives one.
  }
}

// The table's empty-class number is set on every path that returns: the number found, the one
// created, or 0 when creation is forbidden or fails.
void TGestionnaireArticlesInitiauxClassePrev::CreerArticlesPrealables(bool ACreationInterdite) {
  uint32_t numero = FTable.ClassePrevDeNom("");
  if (numero == 0 && !ACreationInterdite) {
    try {
      numero = FServices.CreerClassePrev("", true);
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  FTable.NumeroClassePrevVide = numero;
}

TRuzXi* InstancierTableStockee(const TXiClassePrev*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 0, 0}))
    table = ARuzBase.AjouterTable<TRuzClassePrevAvant2400, TXiClassePrev>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzClassePrev, TXiClassePrev>(APremiereVersion, ANom);
  // The empty class is needed whether or not the base stores the table.
  if (auto* classes = dynamic_cast<TXiClassePrev*>(
          ARuzBase.BaseXi().GetTableFromType(TXiClassePrev::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiClassePrev::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxClassePrev>(*classes, ARuzBase));
  return table;
}

}  // namespace calvane
