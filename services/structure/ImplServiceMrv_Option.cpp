/*
 * Creates, changes and deletes option rows, where a deletion first clears whatever still points to
 * the option. The cascade is a table of steps, each pairing a lookup of dependent rows with their
 * treatment, and Supprimer hands it to the shared deletion helper. Bulk deletion runs that same
 * Supprimer for each number, so both ways of deleting apply the same cascade. DeclarerProxies ties
 * the row-number parameters to the option table for calls that come through the proxy.
 */
#include "services/structure/ImplServiceMrv_Option.h"

#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesReferentielMrv.h"
#include "storage/tables/orientation/ServiceRelationSpecialiteOption.h"

namespace calvane {

namespace {

TXiOption& Options(TBaseXi& ABase) {
  return TableDeBase<TXiOption>(ABase);
}

// The speciality links go, then the pupils' wishes keep their row without the option. No
// service of the wishes runs in this program: the one field is written through their table.
const TEtapeCascade kEtapesSuppressionOption[] = {
    {[](TBaseXi& ABase, uint32_t AOption) {
       return TableDeBase<TXiRelationSpecialiteOption>(ABase).NumerosDOption(AOption);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       const TRef<IServiceRelationSpecialiteOption> liens =
           ServiceDe<IServiceRelationSpecialiteOption>(AService);
       for (const uint32_t lien : ALiens) liens->Supprimer(lien);
     }},
    {[](TBaseXi& ABase, uint32_t AOption) {
       return TableDeBase<TXiOrientationEleve>(ABase).OrientationsDOption(AOption);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AVoeux) {
       auto& voeux = TableDeBase<TXiOrientationEleve>(AService.Base());
       // Each wish is changed on its own, and number 0 is what detaches it; the other fields of
       // the row stay as they were.
       for (const uint32_t voeu : AVoeux)
         ModifierChampService(AService, voeux, voeu,
                              [](TypeOrientationEleve& AVoeu) { AVoeu.NumeroOption = 0; });
     }},
};

}  // namespace

// The list is built at the first call and then kept, so the returned reference stays valid. An
// entry holds a method name, a parameter name and a table key as plain text.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceOption() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "Table"},
      {"Modifier", "ANumeroOption", "Table"},
      {"Supprimer", "ANumeroOption", "Table"},
      {"SupprimerTableau", "ATableauOptions.Elements", "Table"},
  };
  return numeros;
}

void TServiceOption::Creer(const std::string& AOpt1, const std::string& AOpt2,
                           const std::string& AOpt3, uint32_t& ANumeroCree) {
  ANumeroCree = CreerDepuisDefaut(Options(Base()), [&](TypeOption& AOption) {
    // The caller gives these three texts; the other fields keep what the default row holds.
    AOption.Option1 = AOpt1;
    AOption.Option2 = AOpt2;
    AOption.Option3 = AOpt3;
  });
}

void TServiceOption::Modifier(uint32_t ANumeroOption, TypeOption& AOption) {
  ModifierArticleService(*this, Options(Base()), ANumeroOption, AOption, false);
}

void TServiceOption::Supprimer(uint32_t ANumeroOption) {
  SupprimerAvecEtapes(*this, Options(Base()), ANumeroOption, kEtapesSuppressionOption, true);
}

TRef<IResultat> TServiceOption::SupprimerTableau(const std::vector<uint32_t>& ATableauOptions,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauOptions, AOption, Options(Base()),
      [this](uint32_t AOptionSupprimee) { Supprimer(AOptionSupprimee); });
}

void TServiceOption::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceOption>(false, 10);
  // AOption of Modifier carries a whole row rather than a row number, so it is declared apart from
  // the number list.
  DeclarerReferentiel(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceOption(),
                      {{"Modifier", "AOption"}}, RuzBase(), Options(Base()));
}

}  // namespace calvane
