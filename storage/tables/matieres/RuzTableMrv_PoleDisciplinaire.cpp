#include "storage/tables/matieres/RuzTableMrv_PoleDisciplinaire.h"

#include <array>
#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 3> kPolesExemples = {{
    {"RuzTableMrv_PoleDisciplinaire_SArtistique", 86511, "Pôle artistique"},
    {"RuzTableMrv_PoleDisciplinaire_SLitteraire", 86512, "Pôle littéraire"},
    {"RuzTableMrv_PoleDisciplinaire_SScientifique", 86513, "Pôle scientifique"},
}};

}  // namespace

uint32_t TGestionnaireArticlesInitiauxPoleDisciplinaire::AssurerPole(
    bool ACreationInterdite, TypeOrigineCreationPoleDisciplinaire AOrigine,
    const std::string& ALibelle) {
  if (const uint32_t trouve = FTable.PoleDOrigine(AOrigine); trouve != 0) return trouve;
  uint32_t numero = FTable.PoleDeLibelle(ALibelle);
  if (numero == 0 && !ACreationInterdite) {
    try {
      TypePoleDisciplinaire pole = FTable.NouvelArticle();
      pole.Libelle = ALibelle;
      numero = FTable.Creer(pole);
      if (numero != 0) FJournal.push_back("Creer " + std::to_string(numero));
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  if (numero != 0 && !ACreationInterdite && FTable.ModifierOrigineCreation(numero, AOrigine))
    FJournal.push_back("Modifier " + std::to_string(numero));
  return numero;
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::CreerArticlesPrealables(
    bool ACreationInterdite) {
  FTable.NumeroPoleVide = AssurerPole(ACreationInterdite, OCPD_Vide, std::string());
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::CreerArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  const TypeOrigineCreationPoleDisciplinaire origines[] = {
      OCPD_Expl_Artistique, OCPD_Expl_Litteraire, OCPD_Expl_Scientifique};
  for (size_t i = 0; i < kPolesExemples.size(); ++i)
    AssurerPole(false, origines[i], ChaineRessource(kPolesExemples[i]));
}

TRuzXi* InstancierTableStockee(const TXiPoleDisciplinaire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiPoleDisciplinaire;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzPoleDisciplinaire, X>(APremiereVersion, ANom);
  if (auto* poles = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxPoleDisciplinaire>(*poles));
  return table;
}

void EnregistrerRuzTableMrv_PoleDisciplinaire() {
  DeclarerChainesRessources(kPolesExemples);
}

}  // namespace calvane
