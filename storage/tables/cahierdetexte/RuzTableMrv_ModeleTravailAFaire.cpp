#include "storage/tables/cahierdetexte/RuzTableMrv_ModeleTravailAFaire.h"

#include <array>
#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/cahierdetexte/ServiceMrv_ModeleTravailAFaire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 5> kLibellesModelesTravailAFaire = {{
    {"RuzTableMrv_ModeleTravailAFaire_SLeconDuJour", 94510, "Leçon du jour"},
    {"RuzTableMrv_ModeleTravailAFaire_SRevision", 94511, "Révisions"},
    {"RuzTableMrv_ModeleTravailAFaire_SChapitre", 94512, "Chapitre"},
    {"RuzTableMrv_ModeleTravailAFaire_SExercices", 94513, "Exercices n°"},
    {"RuzTableMrv_ModeleTravailAFaire_SRedaction", 94514, "Rédaction"},
}};

constexpr std::array<TypeGenreTravailAFaire, 5> kGenresModelesTravailAFaire = {
    G1_AApprendre, G1_AApprendre, G1_AApprendre, G2_AFaire, G2_AFaire};

}  // namespace

void TGestionnaireArticlesInitiauxModeleTravailAFaire::CreerArticlesSysteme(
    bool ACreationInterdite) {
  const TRef<IServiceModeleTravailAFaire> service =
      ServiceDeBase<IServiceModeleTravailAFaire>(FBase);
  for (size_t i = 0; i < kLibellesModelesTravailAFaire.size(); ++i) {
    const auto origine = static_cast<TypeOrigineCreationModeleTravailAFaire>(i + 1);
    if (FTable.ModeleDOrigine(origine) != 0) continue;
    const std::string libelle = ChaineRessource(kLibellesModelesTravailAFaire[i]);
    uint32_t numero = FTable.ModeleDeProfesseur(0, libelle);
    if (ACreationInterdite) continue;
    try {
      if (numero == 0) {
        TypeModeleTravailAFaire modele = FTable.NouvelArticle();
        modele.Libelle = libelle;
        modele.GenreTAF = kGenresModelesTravailAFaire[i];
        if (service)
          service->CreerSurModele(modele, numero);
        else
          numero = FTable.Creer(modele);
        FJournal.push_back("Creer " + std::to_string(numero));
      }
    } catch (const std::exception&) {
      continue;
    }
    TypeModeleTravailAFaire modele = FTable.Donnees(numero);
    modele.OrigineCreation = origine;
    FTable.Modifier(numero, modele);
    FJournal.push_back("Modifier " + std::to_string(numero));
  }
}

TRuzXi* InstancierTableStockee(const TXiModeleTravailAFaire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiModeleTravailAFaire;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzModeleTravailAFaire, X>(APremiereVersion, ANom);
  if (auto* modeles = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxModeleTravailAFaire>(*modeles, &ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_ModeleTravailAFaire() {
  DeclarerChainesRessources(kLibellesModelesTravailAFaire);
}

}  // namespace calvane
