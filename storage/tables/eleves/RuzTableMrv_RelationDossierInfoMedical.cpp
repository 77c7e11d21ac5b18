/*
 * Reads rows that link a medical file to a piece of medical information, and writes them in the
 * current format. The version of the base picks one of two stored classes when the table is
 * created; both read through one shared template that fills the common fields, then each sets the
 * confidentiality flag itself. References change between stored idents and in-memory numbers by
 * way of the two referenced tables.
 */
#include "storage/tables/eleves/RuzTableMrv_RelationDossierInfoMedical.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The two record types are unrelated structs, so a template reaches the four fields they have in
// common by name. Confidentiality stays outside because the older record has no such member and
// would not compile here.
template <class TRuz>
void LireRelationDossierInfoMedical(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                    TypeRelationDossierInfoMedical& AArticle,
                                    TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroDossierMedical = ATable.IdentVersNumero(base.TableDeClasse<TXiDossierMedical>(),
                                                         ARuz.IdentDossierMedical, true, AErreur);
  AArticle.NumeroInfoMedicale = ATable.IdentVersNumero(base.TableDeClasse<TXiInfoMedicale>(),
                                                       ARuz.IdentInfoMedicale, true, AErreur);
  AArticle.DateRappel = ARuz.DateRappel;
}

}  // namespace

void TRuzRelationDossierInfoMedical::RuzVersArticle(const TypeRuzRelationDossierInfoMedical& ARuz,
                                                    TypeRelationDossierInfoMedical& AArticle,
                                                    uint8_t, TRef<IErreur>& AErreur) {
  LireRelationDossierInfoMedical(*this, ARuz, AArticle, AErreur);
  AArticle.Confidentiel = ARuz.Confidentiel;
}

void TRuzRelationDossierInfoMedical::ArticleVersRuz(const TypeRelationDossierInfoMedical& AArticle,
                                                    TypeRuzRelationDossierInfoMedical& ARuz,
                                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentDossierMedical = NumeroVersIdent(base.TableDeClasse<TXiDossierMedical>(),
                                             AArticle.NumeroDossierMedical, true, AErreur);
  ARuz.IdentInfoMedicale = NumeroVersIdent(base.TableDeClasse<TXiInfoMedicale>(),
                                           AArticle.NumeroInfoMedicale, true, AErreur);
  ARuz.DateRappel = AArticle.DateRappel;
  ARuz.Confidentiel = AArticle.Confidentiel;
}

void TRuzRelationDossierInfoMedicalMrvAvant24::RuzVersArticle(
    const TypeRuzRelationDossierInfoMedicalMrvAvant24& ARuz,
    TypeRelationDossierInfoMedical& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  LireRelationDossierInfoMedical(*this, ARuz, AArticle, AErreur);
  // Set explicitly so that the article does not keep whatever value it held before the read.
  AArticle.Confidentiel = false;
}

TRuzXi* InstancierTableStockee(const TXiRelationDossierInfoMedical*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationDossierInfoMedical;
  // A base at version 23 gets the older record; one at 24 gets the record with the flag. The wrong
  // class would expect one field too many or too few.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzRelationDossierInfoMedicalMrvAvant24, X>(APremiereVersion,
                                                                              ANom);
  return ARuzBase.AjouterTable<TRuzRelationDossierInfoMedical, X>(APremiereVersion, ANom);
}

}  // namespace calvane
