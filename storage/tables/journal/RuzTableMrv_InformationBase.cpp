/*
 * Chooses the stored form of the operations journal from the version of the base, and converts its
 * older records to the current one. InstancierTableStockee adds one of four table classes; the
 * three older ones share RuzVersArticle, which copies the fields and translates the operation code
 * through the range table of its numbering. A code outside that table raises ERangeError.
 */
#include "storage/tables/journal/RuzTableMrv_InformationBase.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {

namespace {

// Old codes from Debut to Fin (inclusive) move by Decalage; a Cible of 0 or
// more sends the whole range there instead.
struct TPlageOperationAncienne {
  uint8_t Debut;
  uint8_t Fin;
  int32_t Decalage;
  // A negative value means that Decalage applies; 0 is a valid target, hence -1 as the default.
  int32_t Cible = -1;
};

// Code 6 goes to IBO_ImportAutreBase and 7 to 37 close the gap, so 7 becomes 6 and 37 becomes 36,
// while 38 stays 38. Code 80 is refused.
constexpr TPlageOperationAncienne kPlagesOperationsAvant24[] = {
    {0, 5, 0}, {6, 6, 0, IBO_ImportAutreBase}, {7, 37, -1}, {38, 79, 0}};
// The shift grows along the table: 33 becomes 34, 36 becomes 38 and 42 becomes 45. The last known
// code, 71, becomes 74.
constexpr TPlageOperationAncienne kPlagesOperationsAvant23[] = {
    {0, 5, 0}, {6, 6, 0, IBO_ImportAutreBase}, {7, 32, -1}, {33, 35, 1}, {36, 41, 2}, {42, 71, 3}};
// Same as the previous table up to 60, which becomes 63; then 61 becomes 66 and 68 becomes 73.
constexpr TPlageOperationAncienne kPlagesOperationsAvant22[] = {
    {0, 5, 0},  {6, 6, 0, IBO_ImportAutreBase}, {7, 32, -1}, {33, 35, 1}, {36, 41, 2}, {42, 60, 3},
    {61, 68, 5}};

// Taking the array by reference lets N be deduced, as the tables differ in length. Bounds are
// inclusive and the first matching range wins.
template <size_t N>
TypeInfoBaseOperation OperationParPlages(const TPlageOperationAncienne (&APlages)[N],
                                         uint8_t ACode) {
  for (const TPlageOperationAncienne& plage : APlages)
    if (ACode >= plage.Debut && ACode <= plage.Fin)
      return static_cast<TypeInfoBaseOperation>(plage.Cible >= 0 ? plage.Cible
                                                                 : ACode + plage.Decalage);
  throw ERangeError("Valeur hors limites");
}

// The old NomApplication is dropped, as the current version holds only the four numbers.
TypeInfoBaseVersion VersionSansNomApplication(const TypeInfoBaseVersionAvant24& AVersion) {
  return {AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease};
}

}  // namespace

TypeInfoBaseOperation OperationDepuisAncienCode(TypeNumerotationOperationsAncienne ANumerotation,
                                                uint8_t ACode) {
  switch (ANumerotation) {
    case TypeNumerotationOperationsAncienne::Avant24:
      return OperationParPlages(kPlagesOperationsAvant24, ACode);
    case TypeNumerotationOperationsAncienne::Avant23:
      return OperationParPlages(kPlagesOperationsAvant23, ACode);
    case TypeNumerotationOperationsAncienne::Avant22:
      return OperationParPlages(kPlagesOperationsAvant22, ACode);
  }
  // Reached only if ANumerotation holds a value outside the three enumerators; without it the
  // function would end with no result.
  throw ERangeError("Valeur hors limites");
}

template <TypeNumerotationOperationsAncienne KNumerotation>
void TRuzInformationBaseAncien<KNumerotation>::RuzVersArticle(
    const TypeRuzInformationBaseAvant24Commun& ARuz, TypeInformationBase& AArticle, uint8_t,
    TRef<IErreur>&) {
  // The copy goes field by field because the old record has other types for the operation and the
  // versions. AErreur is ignored: an unknown code leaves as an exception, with the article already
  // partly filled.
  AArticle.Ident = ARuz.Ident;
  AArticle.Date = ARuz.Date;
  AArticle.ResultatOperation = ARuz.ResultatOperation;
  AArticle.ComplementInfo = ARuz.ComplementInfo;
  AArticle.Operation = OperationDepuisAncienCode(KNumerotation, ARuz.Operation);
  AArticle.ApplicationInfo.Version = VersionSansNomApplication(ARuz.ApplicationInfo.Version);
  AArticle.ApplicationInfo.IDNomProduit = ARuz.ApplicationInfo.IDNomProduit;
  AArticle.ApplicationInfo.TypeAppli = ARuz.ApplicationInfo.TypeAppli;
  AArticle.ApplicationInfo.PaysDistribution = ARuz.ApplicationInfo.PaysDistribution;
  AArticle.ApplicationInfo.TitreApplication = ARuz.ApplicationInfo.TitreApplication;
  AArticle.BaseInfo = VersionSansNomApplication(ARuz.BaseInfo);
}

// The header only declares RuzVersArticle, so these instantiations must stay after its definition
// to supply the code for the derived classes.
template class TRuzInformationBaseAncien<TypeNumerotationOperationsAncienne::Avant24>;
template class TRuzInformationBaseAncien<TypeNumerotationOperationsAncienne::Avant23>;
template class TRuzInformationBaseAncien<TypeNumerotationOperationsAncienne::Avant22>;

// The unnamed pointer is not read; its type selects the overload for this table.
TRuzXi* InstancierTableStockee(const TXiInformationBase*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  // The tests must go from the oldest limit upwards: a base older than 22 is also older than 24
  // and would otherwise be read with the wrong numbering.
  if (VersionAvant(version, TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzInformationBaseMrvAvant22, TXiInformationBase>(
        APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzInformationBaseMrvAvant23, TXiInformationBase>(
        APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzInformationBaseMrvAvant24, TXiInformationBase>(
        APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzInformationBase, TXiInformationBase>(APremiereVersion, ANom);
}

}  // namespace calvane
