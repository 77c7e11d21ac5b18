/*
 * Converts the settings of a class for a grading period between the stored record and the
 * in-memory row, for two stored formats. InstancierTableStockee picks the format from the base's
 * version; both readers then call one shared template and set the closure of the council's
 * appraisal themselves, since that is where the formats differ. Writing is defined for the current
 * format and mirrors the shared fields one by one.
 */
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationClasse.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Every field but the closure of the council's appraisal.
template <class TRuz>
void LireChampsCommunsPeriodeNotationClasse(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                            TypeRelationPeriodeNotationClasse& AArticle,
                                            TRef<IErreur>& AErreur) {
  // The two record types are unrelated structs that share field names, hence a template. As a free
  // function it reaches the base and the conversions through ATable.
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroClasse =
      ATable.IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse, true, AErreur);
  // The period is looked up with false where the class and the bulletin pass true. ArticleVersRuz
  // makes the same distinction, and the two directions must stay in step.
  AArticle.NumeroPeriodeNotation = ATable.IdentVersNumero(
      base.TableDeClasse<TXiPeriodeNotation>(), ARuz.IdentPeriodeNotation, false, AErreur);
  AArticle.NumeroBulletin =
      ATable.IdentVersNumero(base.TableDeClasse<TXiBulletin>(), ARuz.IdentBulletin, true, AErreur);
  AArticle.Coefficient = ARuz.Coefficient;
  AArticle.Arrondi = ARuz.Arrondi;
  AArticle.NoteCloturee = ARuz.NoteCloturee;
  AArticle.AppCloturee = ARuz.AppCloturee;
  AArticle.B2ICloture = ARuz.B2ICloture;
  AArticle.DateClotureVS = ARuz.DateClotureVS;
  AArticle.DatePublicationReleve = ARuz.DatePublicationReleve;
  AArticle.DatePublicationBulletin = ARuz.DatePublicationBulletin;
  AArticle.BulletinPublie = ARuz.BulletinPublie;
  AArticle.RelevePublie = ARuz.RelevePublie;
  AArticle.DateConseilSaisie = ARuz.DateConseilSaisie;
}

}  // namespace

void TRuzRelationPeriodeNotationClasse::RuzVersArticle(
    const TypeRuzRelationPeriodeNotationClasse& ARuz, TypeRelationPeriodeNotationClasse& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  LireChampsCommunsPeriodeNotationClasse(*this, ARuz, AArticle, AErreur);
  // This field cannot move into the shared template: the older record has no such member, and the
  // template would no longer compile for it.
  AArticle.AppConseilCloturee = ARuz.AppConseilCloturee;
}

void TRuzRelationPeriodeNotationClasse::ArticleVersRuz(
    const TypeRelationPeriodeNotationClasse& AArticle, TypeRuzRelationPeriodeNotationClasse& ARuz,
    uint8_t AMode, uint32_t, TRef<IErreur>& AErreur) {
  // On a deletion nothing is copied, not even Ident: ARuz stays as the caller passed it and no
  // link is looked up.
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse, true, AErreur);
  ARuz.IdentPeriodeNotation = NumeroVersIdent(base.TableDeClasse<TXiPeriodeNotation>(),
                                              AArticle.NumeroPeriodeNotation, false, AErreur);
  ARuz.IdentBulletin =
      NumeroVersIdent(base.TableDeClasse<TXiBulletin>(), AArticle.NumeroBulletin, true, AErreur);
  ARuz.Coefficient = AArticle.Coefficient;
  ARuz.Arrondi = AArticle.Arrondi;
  ARuz.NoteCloturee = AArticle.NoteCloturee;
  ARuz.AppCloturee = AArticle.AppCloturee;
  ARuz.AppConseilCloturee = AArticle.AppConseilCloturee;
  ARuz.B2ICloture = AArticle.B2ICloture;
  ARuz.DateClotureVS = AArticle.DateClotureVS;
  ARuz.DatePublicationReleve = AArticle.DatePublicationReleve;
  ARuz.DatePublicationBulletin = AArticle.DatePublicationBulletin;
  ARuz.BulletinPublie = AArticle.BulletinPublie;
  ARuz.RelevePublie = AArticle.RelevePublie;
  ARuz.DateConseilSaisie = AArticle.DateConseilSaisie;
}

void TRuzRelationPeriodeNotationClasseAvant24_0_0::RuzVersArticle(
    const TypeRuzRelationPeriodeNotationClasseAvant24_0_0& ARuz,
    TypeRelationPeriodeNotationClasse& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  LireChampsCommunsPeriodeNotationClasse(*this, ARuz, AArticle, AErreur);
  // The older record has one closure for two fields of the row: a stored AppCloturee of true gives
  // true for both AppCloturee and AppConseilCloturee, and false gives false for both.
  AArticle.AppConseilCloturee = ARuz.AppCloturee;
}

TRuzXi* InstancierTableStockee(const TXiRelationPeriodeNotationClasse*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationPeriodeNotationClasse;
  // The version is tested once, when the table is added: a base at 23 gets the older reader, a
  // base at 24 the current one. The unnamed pointer parameter serves to select this overload and
  // is not read.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzRelationPeriodeNotationClasseAvant24_0_0, X>(APremiereVersion,
                                                                                  ANom);
  return ARuzBase.AjouterTable<TRuzRelationPeriodeNotationClasse, X>(APremiereVersion, ANom);
}

}  // namespace calvane
