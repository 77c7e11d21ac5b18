/*
 * Creates, changes and deletes optimisation preference rows, singly or by array, and declares
 * these operations to the invocation layer. CreerOuModifier finds its row by resource, while the
 * other changes and deletions take a row number and check it first.
 */
#include "services/structure/ImplServiceMrv_PrefsOptim.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesReferentielMrv.h"

namespace calvane {

namespace {

TXiPrefsOptim& Preferences(TBaseXi& ABase) {
  return TableDeBase<TXiPrefsOptim>(ABase);
}

}  // namespace

// The table name in each entry is the same for all; CreerOuModifier has no entry because it takes
// no row number.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePrefsOptim() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "Table"},
      {"Modifier", "ANumeroPrefsOptim", "Table"},
      {"Supprimer", "ANumeroPrefsOptim", "Table"},
      {"SupprimerTableau", "ATableauArticles.Elements", "Table"},
  };
  return numeros;
}

void TServicePrefsOptim::Creer(TypePrefsOptim& APrefsOptim, uint32_t& ANumeroCree) {
  ANumeroCree = Preferences(Base()).Creer(APrefsOptim);
}

void TServicePrefsOptim::Modifier(uint32_t ANumeroPrefsOptim, TypePrefsOptim& APrefsOptim) {
  // The number is checked before the shared helper is given the row.
  Preferences(Base()).VerifierArticleExiste(ANumeroPrefsOptim, false);
  ModifierArticleService(*this, Preferences(Base()), ANumeroPrefsOptim, APrefsOptim, false);
}

void TServicePrefsOptim::CreerOuModifier(TypePrefsOptim& APrefsOptim) {
  TXiPrefsOptim& preferences = Preferences(Base());
  // The resource's kind and number together identify the row, and 0 means none was found. A first
  // call for a resource therefore creates a row, and a later one changes that same row.
  const uint32_t trouvee =
      preferences.PrefsDeRessource(APrefsOptim.GenreRessource, APrefsOptim.NumeroRessource);
  if (trouvee == 0) {
    preferences.Creer(APrefsOptim);
    return;
  }
  ModifierArticleService(*this, preferences, trouvee, APrefsOptim, false);
}

void TServicePrefsOptim::Supprimer(uint32_t ANumeroPrefsOptim) {
  Preferences(Base()).VerifierArticleExiste(ANumeroPrefsOptim, false);
  Preferences(Base()).Supprimer(ANumeroPrefsOptim);
}

TRef<IResultat> TServicePrefsOptim::SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                                     TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so the existence check applies to array deletion as well.
  return SupprimerTableauService(
      ATableauArticles, AOption, Preferences(Base()),
      [this](uint32_t APreference) { Supprimer(APreference); }, false);
}

void TServicePrefsOptim::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePrefsOptim>(false, 10);
  // The three methods that receive a full row are listed with the parameter that carries it.
  DeclarerReferentiel(
      *proxy->GetInfoServiceInvocable(), NumerosArticlesServicePrefsOptim(),
      {{"Creer", "APrefsOptim"}, {"Modifier", "APrefsOptim"}, {"CreerOuModifier", "APrefsOptim"}},
      RuzBase(), Preferences(Base()));
}

}  // namespace calvane
