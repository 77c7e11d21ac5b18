#include "storage/tables/notation/RuzTableMrv_Mention.h"

#include <array>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/notation/ServiceMention.h"
#include "storage/tables/viescolaire/GestionnaireLignesFixes.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 4> kLibellesMentions = {{
    {"RuzTableMrv_Mention_SFelicitations", 78150, "Félicitations"},
    {"RuzTableMrv_Mention_SEncouragements", 78151, "Encouragements"},
    {"RuzTableMrv_Mention_SAvertissementTravail", 78152, "Avertissement de travail"},
    {"RuzTableMrv_Mention_SAvertissementConduite", 78153, "Avertissement de conduite"},
}};

}  // namespace

void TGestionnaireArticlesInitiauxMention::CreerArticlesParDefaut(uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  const TReglesLigneFixe regles;
  const TRef<IServiceMention> service = ServiceDeBase<IServiceMention>(FBase);
  for (size_t i = 0; i < kLibellesMentions.size(); ++i) {
    const auto origine = static_cast<TypeOrigineCreationMention>(i + 1);
    if (!service) {
      AssurerLigneFixe(
          FTable, origine, ChaineRessource(kLibellesMentions[i]), regles, [](TypeMention&) {},
          FJournal);
      continue;
    }
    if (FTable.MentionDOrigine(origine) != 0) continue;
    TypeMention mention = FTable.NouvelArticle();
    mention.Libelle = ChaineRessource(kLibellesMentions[i]);
    mention.OrigineCreation = origine;
    uint32_t numero = 0;
    try {
      service->CreerSurModele(mention, numero);
      FJournal.push_back("Creer " + std::to_string(numero));
    } catch (const std::exception&) {
      // A mention that cannot be made is left out, as the table's own rows are.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiMention*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiMention;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzMention, X>(APremiereVersion, ANom);
  if (auto* mentions = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxMention>(*mentions, &ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_Mention() {
  DeclarerChainesRessources(kLibellesMentions);
}

}  // namespace calvane
