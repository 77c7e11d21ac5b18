/*
 * Converts pupils' orientation lines between stored identifiers and in-memory row numbers, and
 * picks the reader that fits the base's version. The three readers share one helper for the common
 * fields, and the two older ones then set what their records lack. Writing back exists here for
 * the current form alone. The orientation choices need no conversion: their table is only added
 * and given a manager of initial rows.
 */
#include "storage/tables/orientation/RuzTableMrv_Orientation.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_Zone.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"
#include "storage/tables/orientation/LiaisonOrientations.h"

namespace calvane {

namespace {

// The fields every stored form shares, the entry origin included.
template <class Record>
void CopierOrientationEleveDepuisRuz(const TRuzXiMrv& ATable, const Record& ARuz,
                                     TypeOrientationEleve& AArticle, TRef<IErreur>& AErreur) {
  // Copies by name whatever the record has, including the detailed opinion and the parents' answer
  // in the newer forms. The references have different names on each side (IdentEleve,
  // NumeroEleve), so they are resolved one by one below.
  CopierChampsHomonymes(ARuz, AArticle);
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  // The pupil is the one reference resolved with true; the other five pass false. ArticleVersRuz
  // uses the same flags, and the two directions have to stay in step.
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroOrientation = ATable.IdentVersNumero(base.TableDeClasse<TXiOrientation>(),
                                                      ARuz.IdentOrientation, false, AErreur);
  AArticle.NumeroSpecialite = ATable.IdentVersNumero(base.TableDeClasse<TXiSpecialite>(),
                                                     ARuz.IdentSpecialite, false, AErreur);
  AArticle.NumeroEtablissement = ATable.IdentVersNumero(base.TableDeClasse<TXiEtablissement>(),
                                                        ARuz.IdentEtablissement, false, AErreur);
  AArticle.NumeroOption =
      ATable.IdentVersNumero(base.TableDeClasse<TXiOption>(), ARuz.IdentOption, false, AErreur);
  AArticle.NumeroZone =
      ATable.IdentVersNumero(base.TableDeClasse<TXiZone>(), ARuz.IdentZone, false, AErreur);
}

}  // namespace

void TRuzOrientationEleve::RuzVersArticle(const TypeRuzOrientationEleve& ARuz,
                                          TypeOrientationEleve& AArticle, uint8_t AMode,
                                          TRef<IErreur>& AErreur) {
  // A deletion leaves the row as it was received and looks up no reference.
  if (AMode == kModeSuppression) return;
  CopierOrientationEleveDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzOrientationEleve::ArticleVersRuz(const TypeOrientationEleve& AArticle,
                                          TypeRuzOrientationEleve& ARuz, uint8_t AMode, uint32_t,
                                          TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  // Mirror of the reading helper: same-named fields first, then each row number turned back into
  // the identifier of the row in its own table. A reference added to the record needs a line in
  // both places.
  CopierChampsHomonymes(AArticle, ARuz);
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentOrientation = NumeroVersIdent(base.TableDeClasse<TXiOrientation>(),
                                          AArticle.NumeroOrientation, false, AErreur);
  ARuz.IdentSpecialite = NumeroVersIdent(base.TableDeClasse<TXiSpecialite>(),
                                         AArticle.NumeroSpecialite, false, AErreur);
  ARuz.IdentEtablissement = NumeroVersIdent(base.TableDeClasse<TXiEtablissement>(),
                                            AArticle.NumeroEtablissement, false, AErreur);
  ARuz.IdentOption =
      NumeroVersIdent(base.TableDeClasse<TXiOption>(), AArticle.NumeroOption, false, AErreur);
  ARuz.IdentZone =
      NumeroVersIdent(base.TableDeClasse<TXiZone>(), AArticle.NumeroZone, false, AErreur);
}

void TRuzOrientationEleveMrvAvant23_0_0::RuzVersArticle(
    const TypeRuzOrientationEleveMrvAvant23_0_0& ARuz, TypeOrientationEleve& AArticle,
    uint8_t AMode, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  CopierOrientationEleveDepuisRuz(*this, ARuz, AArticle, AErreur);
  // The record has no such field, so the copy by name leaves the row's value untouched; it is set
  // here so that no earlier answer remains.
  AArticle.AcceptationDesParents = TRP_Aucune;
}

void TRuzOrientationEleveCvlAvant22_0_0::RuzVersArticle(
    const TypeRuzOrientationEleveAvant22_0_0& ARuz, TypeOrientationEleve& AArticle, uint8_t AMode,
    TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  CopierOrientationEleveDepuisRuz(*this, ARuz, AArticle, AErreur);
  // Neither field exists in this oldest record, so both are given their empty value after the
  // common copy.
  AArticle.AvisDetaille.clear();
  AArticle.AcceptationDesParents = TRP_Aucune;
}

TRuzXi* InstancierTableStockee(const TXiOrientation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiOrientation>, TXiOrientation>(
      APremiereVersion, ANom);
  TBaseXi& base = ARuzBase.BaseXi();
  // The manager is built on the whole base rather than on this table, and is declared only if the
  // base holds the table.
  if (base.GetTableFromType(TXiOrientation::ClasseStatique()))
    base.DeclarerGestionnaireArticlesInitiaux(
        TXiOrientation::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxOrientation>(base));
  return table;
}

TRuzXi* InstancierTableStockee(const TXiOrientationEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  using X = TXiOrientationEleve;
  // The lowest bound is tested first. A base at 21 is before both 22 and 23, and testing 23 first
  // would read it with a record holding a detailed opinion it never stored. A base at 22 takes the
  // second reader, and one at 23 or later the current form.
  if (VersionAvant(version, TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzOrientationEleveCvlAvant22_0_0, X>(APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzOrientationEleveMrvAvant23_0_0, X>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzOrientationEleve, X>(APremiereVersion, ANom);
}

}  // namespace calvane
