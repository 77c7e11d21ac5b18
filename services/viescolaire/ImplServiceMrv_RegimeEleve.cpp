/*
 * Stores the boarding regimes and takes a regime away from everything that refers to it before
 * deleting its row. Creation starts either from a caller's model or from a blank row, and the
 * setters are generated from one macro that changes a single field. Supprimer works through the
 * mirror rows, then the pupils, then the regime itself, inside one transaction. The array deletion
 * goes through Supprimer for each number.
 */
#include "services/viescolaire/ImplServiceMrv_RegimeEleve.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/MiroirsEleveGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRegimeEleve& Regimes(const TServiceBase& AService) {
  return TableDeBase<TXiRegimeEleve>(AService.Base());
}

}  // namespace

void TServiceRegimeEleve::CreerSurModele(TypeRegimeEleve& ARegimeEleve, uint32_t& ANumeroCree) {
  ANumeroCree = Regimes(*this).Creer(ARegimeEleve);
}

void TServiceRegimeEleve::Creer(const std::string& ALibelleLong, TypeRepasEleve AGenreRegime,
                                bool AInternat, uint32_t& ANumeroCree) {
  // Starting from the table's own new row leaves the fields not set here, such as LibelleCourt and
  // CodeSconet, at the values the table gives them.
  TypeRegimeEleve regime = Regimes(*this).NouvelArticle();
  regime.LibelleLong = ALibelleLong;
  regime.GenreRegime = AGenreRegime;
  regime.Internat = AInternat;
  ANumeroCree = Regimes(*this).Creer(regime);
}

// Parametre serves both as the parameter's name and as the value the lambda assigns to Champ, so
// one line below makes one complete setter.
#define CALVANE_REGIMEELEVE_SETTER(Nom, Type, Parametre, Champ)                         \
  void TServiceRegimeEleve::Nom(uint32_t ANumeroRegimeEleve, Type Parametre) {          \
    ModifierChampService(*this, Regimes(*this), ANumeroRegimeEleve,                     \
                         [&](TypeRegimeEleve& ARegime) { ARegime.Champ = Parametre; }); \
  }
CALVANE_REGIMEELEVE_SETTER(ModifierLibelleLong, const std::string&, ALibelleLong, LibelleLong)
CALVANE_REGIMEELEVE_SETTER(ModifierLibelleCourt, const std::string&, ALibelleCourt, LibelleCourt)
CALVANE_REGIMEELEVE_SETTER(ModifierGenre, TypeRepasEleve, AGenre, GenreRegime)
CALVANE_REGIMEELEVE_SETTER(ModifierCodeSconet, const std::string&, ACodeSconet, CodeSconet)
CALVANE_REGIMEELEVE_SETTER(ModifierInternat, bool, AInternat, Internat)
#undef CALVANE_REGIMEELEVE_SETTER

void TServiceRegimeEleve::Supprimer(uint32_t ANumeroRegimeEleve) {
  EnTransaction([&]() -> TRef<IResultat> {
    // Checked before any write, so mirrors and pupils are touched only for a regime that exists.
    Regimes(*this).VerifierArticleExiste(ANumeroRegimeEleve, false);
    TBaseXi& base = Base();
    // The mirror table is optional: a base without it skips this step and still releases its
    // pupils.
    if (auto* miroirs = TableDeBaseSiPresente<TXiEleveGEP>(base))
      ModifierMiroirsEleveGEP(*this, miroirs->ElevesGEPDeRegimeEleve(ANumeroRegimeEleve),
                              [](TypeEleveGEP& ALigne) {
                                ALigne.InfoAnneeEnCours.NumeroRegimeEleve = 0;
                              });
    // The numbers are held in a local vector, so changing the pupils cannot disturb the list being
    // worked on. An empty list spares the call to the pupil service.
    if (const std::vector<uint32_t> eleves =
            TableDeBase<TXiEleve>(base).ElevesDeRegimeEleve(ANumeroRegimeEleve);
        !eleves.empty())
      ServiceDe<IServiceEleve>(*this)->ModifierRegimeTableau(eleves, 0, false, OOT_AnnulerSiErreur);
    // Comes last, once mirrors and pupils have been set to 0, so that none is left naming a
    // deleted row.
    Regimes(*this).Supprimer(ANumeroRegimeEleve);
    return {};
  });
}

TRef<IResultat> TServiceRegimeEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRegimesEleve, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRegimesEleve, AOption, Regimes(*this),
                                 [&](uint32_t ARegime) { Supprimer(ARegime); });
}

void TServiceRegimeEleve::DeclarerProxies() {
  // Built once, on the first call. The loop adds six entries that share one parameter name, which
  // makes nine with the three written out.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "Regime"},
        {"Creer", "ANumeroCree", "Regime"},
        {"SupprimerTableau", "ATableauRegimesEleve.Elements", "Regime"}};
    for (const char* methode : {"ModifierLibelleLong", "ModifierLibelleCourt", "ModifierGenre",
                                "ModifierCodeSconet", "ModifierInternat", "Supprimer"})
      liste.push_back({methode, "ANumeroRegimeEleve", "Regime"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRegimeEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"Regime", &Regimes(*this)}});
  // The model is a whole row rather than a number, so it is declared apart from the list above.
  DeclarerArticleService(description, "CreerSurModele", "ARegimeEleve", RuzBase(), &Regimes(*this));
}

}  // namespace calvane
