/*
 * Converts homework books between the stored row, which refers to the course and the detachment by
 * Ident, and the article in memory, which refers to them by number. In the current form, reading
 * and writing mirror each other field by field; the form for bases below 24 defines only the
 * reading. InstancierTableStockee picks one of the two from the version of the base.
 */
#include "storage/tables/cahierdetexte/RuzTableMrv_CahierDeTexte.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzCahierDeTexte::RuzVersArticle(const TypeRuzCahierDeTexte& ARuz,
                                       TypeCahierDeTexte& AArticle, uint8_t,
                                       TRef<IErreur>& AErreur) {
  TBaseXi& base = BaseXiMrv();
  AArticle.Ident = ARuz.Ident;
  // The course is optional here, hence false; the reader of older bases passes true.
  AArticle.NumeroCours =
      IdentVersNumero(base.GetTableDeClasseOuDescendante(TXiCours::ClasseStatique()),
                      ARuz.IdentCours, false, AErreur);
  AArticle.Domaine = ARuz.Domaine;
  AArticle.Publie = ARuz.Publie;
  AArticle.CommentairePrive = ARuz.CommentairePrive;
  AArticle.NumeroDetachementCDT =
      IdentVersNumero(base.GetTableDeClasseOuDescendante(TXiDetachementCDT::ClasseStatique()),
                      ARuz.IdentDetachementCDT, false, AErreur);
}

void TRuzCahierDeTexte::ArticleVersRuz(const TypeCahierDeTexte& AArticle,
                                       TypeRuzCahierDeTexte& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>& AErreur) {
  TBaseXi& base = BaseXiMrv();
  ARuz.Ident = AArticle.Ident;
  // The inverse of the lookup in RuzVersArticle. Both directions must name the same table class,
  // or a reference would not come back as it was saved.
  ARuz.IdentCours = NumeroVersIdent(base.GetTableDeClasseOuDescendante(TXiCours::ClasseStatique()),
                                    AArticle.NumeroCours, false, AErreur);
  ARuz.Domaine = AArticle.Domaine;
  ARuz.Publie = AArticle.Publie;
  ARuz.CommentairePrive = AArticle.CommentairePrive;
  ARuz.IdentDetachementCDT =
      NumeroVersIdent(base.GetTableDeClasseOuDescendante(TXiDetachementCDT::ClasseStatique()),
                      AArticle.NumeroDetachementCDT, false, AErreur);
}

void TRuzCahierDeTexteAvant24::RuzVersArticle(const TypeRuzCahierDeTexteAvant24& ARuz,
                                              TypeCahierDeTexte& AArticle, uint8_t,
                                              TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCours =
      IdentVersNumero(BaseXiMrv().GetTableDeClasseOuDescendante(TXiCours::ClasseStatique()),
                      ARuz.IdentCours, true, AErreur);
  AArticle.Domaine = ARuz.Domaine;
  AArticle.Publie = ARuz.Publie;
  AArticle.CommentairePrive = ARuz.CommentairePrive;
  // The old row holds no detachment, so the article gets 0, which means none.
  AArticle.NumeroDetachementCDT = 0;
}

TRuzXi* InstancierTableStockee(const TXiCahierDeTexte*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // A base at version 23 gets the old reader, one at 24 the current form. Both are added for the
  // same table class and under the same name.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzCahierDeTexteAvant24, TXiCahierDeTexte>(APremiereVersion,
                                                                             ANom);
  return ARuzBase.AjouterTable<TRuzCahierDeTexte, TXiCahierDeTexte>(APremiereVersion, ANom);
}

}  // namespace calvane
