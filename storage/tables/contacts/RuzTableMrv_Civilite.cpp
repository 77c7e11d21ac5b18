#include "storage/tables/contacts/RuzTableMrv_Civilite.h"

#include <array>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/contacts/ServiceCivilite.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 4> kChainesCivilite = {{
    {"Chaines_Morvex_RS_Mr", 91040, "M."},
    {"Chaines_Morvex_RS_Mlle", 91041, "Mlle"},
    {"Chaines_Morvex_RS_Mme", 91042, "Mme"},
    {"Chaines_Morvex_RS_MrEtMme", 91043, "M. et Mme"},
}};

}  // namespace

void TRuzCivilite::RuzVersArticle(const TypeRuzCivilite& ARuz, TypeCivilite& AArticle, uint8_t,
                                  TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationCivilite>(ARuz.OrigineCreation & 0xFF);
  AArticle.Nom = ARuz.Nom;
}

void TRuzCivilite::ArticleVersRuz(const TypeCivilite& AArticle, TypeRuzCivilite& ARuz, uint8_t,
                                  uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Nom = AArticle.Nom;
}

void TGestionnaireArticlesInitiauxCivilite::CreerArticlesSysteme(bool ACreationInterdite) {
  for (size_t i = 0; i < kChainesCivilite.size(); ++i) {
    const auto origine = static_cast<TypeOrigineCreationCivilite>(i + 1);
    const std::string nom = ChaineRessource(kChainesCivilite[i]);
    uint32_t numero = 0;
    for (uint32_t n : FCivilites.ListeNumeros())
      if (FCivilites.Donnees(n).OrigineCreation == origine) {
        numero = n;
        break;
      }
    try {
      if (numero == 0) {
        numero = FCivilites.CiviliteDeNom(nom);
        if (numero != 0 && !ACreationInterdite) {
          if (const TRef<IServiceCivilite> service = ServiceDeBase<IServiceCivilite>(FBase)) {
            service->ModifierOrigineCreation(numero, origine);
          } else {
            TypeCivilite civilite = FCivilites.Donnees(numero);
            civilite.OrigineCreation = origine;
            FCivilites.Modifier(numero, civilite);
          }
          FJournal.push_back("ModifierOrigine " + std::to_string(numero));
        }
      }
      if (numero == 0 && !ACreationInterdite) {
        TypeCivilite civilite = FCivilites.NouvelArticle();
        civilite.OrigineCreation = origine;
        civilite.Nom = nom;
        if (const TRef<IServiceCivilite> service = ServiceDeBase<IServiceCivilite>(FBase))
          service->CreerSurModele(civilite, numero);
        else
          numero = FCivilites.Creer(civilite);
        FJournal.push_back("Creer " + std::to_string(numero));
      }
    } catch (const std::exception&) {
    }
    // A fixed civility that could not be found nor made is kept as 0, so that
    // the set still says one is missing.
    FCivilites.AjouterArticleParDefaut(numero);
  }
}

TRuzXi* InstancierTableStockee(const TXiCivilite*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzCivilite, TXiCivilite>(APremiereVersion, ANom);
  if (auto* civilites = dynamic_cast<TXiCivilite*>(
          ARuzBase.BaseXi().GetTableFromType(TXiCivilite::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiCivilite::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxCivilite>(*civilites, &ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_Civilite() {
  DeclarerChainesRessources(kChainesCivilite);
}

}  // namespace calvane
