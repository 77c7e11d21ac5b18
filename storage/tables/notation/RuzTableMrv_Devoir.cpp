/*
 * Reads and writes graded assessments, and reads the two older layouts into the same article. A
 * shared template does what the layouts have in common, then each reader fills in the fields its
 * layout lacks or names differently. The base's version decides once, when the table is added,
 * which reader serves it.
 */
#include "storage/tables/notation/RuzTableMrv_Devoir.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// What every stored form shares: the fields of the same name, the service,
// and the extraction flags of a row read (a replayed modification keeps the
// row's own).
template <class Record>
void CopierDevoirCommun(const TRuzXiMrv& ATable, const Record& ARuz, TypeDevoir& AArticle,
                        uint8_t AMode, TRef<IErreur>& AErreur) {
  // Saved before the copy so that the article's own flags can be put back when the call is not a
  // plain reading.
  const bool extraitListe = AArticle.EstExtraitListe;
  const bool extraitPeriode = AArticle.EstExtraitPeriode;
  CopierChampsHomonymes(ARuz, AArticle);
  // The same-name copy does not cover this field, IdentService on one side and NumeroService on
  // the other, so it is converted separately.
  AArticle.NumeroService = ATable.IdentVersNumero(ATable.RuzBaseMrv().TableDeClasse<TXiService>(),
                                                  ARuz.IdentService, true, AErreur);
  // The flags are not part of the stored record. A row just read starts as extracted for the list
  // but not for the period.
  if (AMode == TRuzXiMrv::kModeLecture) {
    AArticle.EstExtraitListe = true;
    AArticle.EstExtraitPeriode = false;
  } else {
    AArticle.EstExtraitListe = extraitListe;
    AArticle.EstExtraitPeriode = extraitPeriode;
  }
}

// Used in both directions of TRuzDevoir, so the corrected document's ident and number are resolved
// against the same table.
TXiClientServeur_* TableFichiersExternesDevoir(const TRuzXiMrv& ATable) {
  return ATable.BaseXiMrv().GetTableDeClasseOuDescendante(TXiFichierExterne::ClasseStatique());
}

}  // namespace

void TRuzDevoir::RuzVersArticle(const TypeRuzDevoir& ARuz, TypeDevoir& AArticle, uint8_t AMode,
                                TRef<IErreur>& AErreur) {
  CopierDevoirCommun(*this, ARuz, AArticle, AMode, AErreur);
  // Optional, as an assessment need not have a corrected document; its label, having the same name
  // on both sides, has already been copied.
  AArticle.NumeroFichierExterneCorrige =
      IdentVersNumero(TableFichiersExternesDevoir(*this), ARuz.IdentFichierExterne, false, AErreur);
}

void TRuzDevoir::ArticleVersRuz(const TypeDevoir& AArticle, TypeRuzDevoir& ARuz, uint8_t, uint32_t,
                                TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentService = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiService>(),
                                      AArticle.NumeroService, true, AErreur);
  ARuz.IdentFichierExterne = NumeroVersIdent(TableFichiersExternesDevoir(*this),
                                             AArticle.NumeroFichierExterneCorrige, false, AErreur);
}

void TRuzDevoirAvant24_0_0::RuzVersArticle(const TypeRuzDevoirAvant24_0_0& ARuz,
                                           TypeDevoir& AArticle, uint8_t AMode,
                                           TRef<IErreur>& AErreur) {
  CopierDevoirCommun(*this, ARuz, AArticle, AMode, AErreur);
  // The sports exam flag did not exist: assessments of that exact nature had it.
  AArticle.APSABrevet = ARuz.NatureDevoir == "APSA";
  // Reset explicitly because the article passed in may already hold values, for example when a
  // modification is replayed on it.
  AArticle.NumeroFichierExterneCorrige = 0;
  AArticle.LibelleCorrige.clear();
}

void TRuzDevoirAvant23_0_0::RuzVersArticle(const TypeRuzDevoirAvant23_0_0& ARuz,
                                           TypeDevoir& AArticle, uint8_t AMode,
                                           TRef<IErreur>& AErreur) {
  CopierDevoirCommun(*this, ARuz, AArticle, AMode, AErreur);
  // This layout has no origin date for the shared copy to bring over. The layout before 24 does
  // have one, which is why its reader leaves the date alone.
  AArticle.DateOrigine = 0;
  AArticle.APSABrevet = false;
  AArticle.NumeroFichierExterneCorrige = 0;
  AArticle.LibelleCorrige.clear();
}

TRuzXi* InstancierTableStockee(const TXiDevoir*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  // The older limit is tested first: a version 22 base is also before 24 and would otherwise be
  // read with a layout holding one field too many. Version 22 takes the first reader, 23.1 the
  // second, 24 the last.
  if (VersionAvant(version, TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzDevoirAvant23_0_0, TXiDevoir>(APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzDevoirAvant24_0_0, TXiDevoir>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzDevoir, TXiDevoir>(APremiereVersion, ANom);
}

}  // namespace calvane
