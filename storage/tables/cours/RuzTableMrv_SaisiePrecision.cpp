/*
 * Converts precisions of course resources between their row, where references are row numbers, and
 * their stored form, where they are idents. The two stored layouts share one reading template and
 * differ only in the type of the group name. InstancierTableStockee picks the layout from the
 * base's version. Writing is defined here for the current layout alone.
 */
#include "storage/tables/cours/RuzTableMrv_SaisiePrecision.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// ARuz can be either layout, since only field names common to both are used. NomGroupePrecise is
// left out because its type differs, so each caller must set it itself or the row keeps whatever
// name it held.
template <class TRuz>
void LireChampsCommunsSaisiePrecision(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                      TypeSaisiePrecision& AArticle, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The flag true makes this reference required; the false passed for the others lets an ident of
  // 0 read as no row.
  AArticle.NumeroRelationCoursRessource =
      ATable.IdentVersNumero(base.TableDeClasse<TXiRelationCoursRessource>(),
                             ARuz.IdentRelationCoursRessource, true, AErreur);
  AArticle.IndiceGroupePrecision = ARuz.IndiceGroupePrecision;
  AArticle.FormePrecision = ARuz.FormePrecision;
  AArticle.NumeroPartitionImposee = ATable.IdentVersNumero(
      base.TableDeClasse<TXiPartition>(), ARuz.IdentPartitionImposee, false, AErreur);
  AArticle.PartitionPredefinie = ARuz.PartitionPredefinie;
  // Writing gives 0 for a precision without subject, alternation or
  // weighting: reading that 0 back gives no row, or a base we wrote would
  // not load; an ident that names no row is still refused.
  AArticle.NumeroMatierePrecisee = ATable.IdentVersNumero(
      base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatierePrecisee, false, AErreur);
  AArticle.NumeroAlternancePrecisee = ATable.IdentVersNumero(
      base.TableDeClasse<TXiAlternance>(), ARuz.IdentAlternancePrecisee, false, AErreur);
  AArticle.NumeroPonderationPrecisee = ATable.IdentVersNumero(
      base.TableDeClasse<TXiPonderation>(), ARuz.IdentPonderationPrecisee, false, AErreur);
  AArticle.DomainePrecise = ARuz.DomainePrecise;
}

// The ident of the row, or 0 when the row does not exist; never an error.
template <class TXiCible>
uint32_t IdentOuZero(const TRuzXiMrv& ATable, uint32_t ANumero) {
  // The lookup's error ends in this local and is dropped. A reference to row 12, once that row is
  // gone, is therefore stored as 0 and reads back as no reference.
  TRef<IErreur> ignoree;
  return ATable.NumeroVersIdent(ATable.RuzBaseMrv().TableDeClasse<TXiCible>(), ANumero, false,
                                ignoree);
}

}  // namespace

void TRuzSaisiePrecision::RuzVersArticle(const TypeRuzSaisiePrecision& ARuz,
                                         TypeSaisiePrecision& AArticle, uint8_t,
                                         TRef<IErreur>& AErreur) {
  LireChampsCommunsSaisiePrecision(*this, ARuz, AArticle, AErreur);
  AArticle.NomGroupePrecise = ARuz.NomGroupePrecise;
}

void TRuzSaisiePrecision::ArticleVersRuz(const TypeSaisiePrecision& AArticle,
                                         TypeRuzSaisiePrecision& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  // Unlike the references written through IdentOuZero, this one is required and uses the caller's
  // AErreur, so a missing course resource is reported.
  ARuz.IdentRelationCoursRessource =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiRelationCoursRessource>(),
                      AArticle.NumeroRelationCoursRessource, true, AErreur);
  ARuz.IndiceGroupePrecision = AArticle.IndiceGroupePrecision;
  ARuz.FormePrecision = AArticle.FormePrecision;
  ARuz.IdentPartitionImposee = IdentOuZero<TXiPartition>(*this, AArticle.NumeroPartitionImposee);
  ARuz.PartitionPredefinie = AArticle.PartitionPredefinie;
  ARuz.IdentMatierePrecisee = IdentOuZero<TXiMatiere>(*this, AArticle.NumeroMatierePrecisee);
  ARuz.IdentAlternancePrecisee =
      IdentOuZero<TXiAlternance>(*this, AArticle.NumeroAlternancePrecisee);
  ARuz.IdentPonderationPrecisee =
      IdentOuZero<TXiPonderation>(*this, AArticle.NumeroPonderationPrecisee);
  ARuz.DomainePrecise = AArticle.DomainePrecise;
  ARuz.NomGroupePrecise = AArticle.NomGroupePrecise;
}

void TRuzSaisiePrecisionAvant2400::RuzVersArticle(const TypeRuzSaisiePrecisionAvant2400& ARuz,
                                                  TypeSaisiePrecision& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  LireChampsCommunsSaisiePrecision(*this, ARuz, AArticle, AErreur);
  // The row holds a std::string whatever the base's version, so the short string is converted here
  // and the rest of the program sees one form of the name.
  AArticle.NomGroupePrecise = static_cast<std::string>(ARuz.NomGroupePrecise);
}

TRuzXi* InstancierTableStockee(const TXiSaisiePrecision*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // A base at 23.x gets the layout with the short group name, one at 24.0 or later the current
  // layout. The choice must match what the base holds, since the last field has a different type
  // in each. Both branches pass on the same first version and table name, and the row class is the
  // same.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzSaisiePrecisionAvant2400, TXiSaisiePrecision>(APremiereVersion,
                                                                                   ANom);
  return ARuzBase.AjouterTable<TRuzSaisiePrecision, TXiSaisiePrecision>(APremiereVersion, ANom);
}

}  // namespace calvane
