#include "storage/tables/viescolaire/RuzTableMrv_Observation.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kLibellesObservations[] = {
    {"RuzTableMrv_Observation_SDefautsDeCarnet", 90002, "Défauts de carnet"},
    {"RuzTableMrv_Observation_SObservationsParents", 90003,
     "Observations à l'attention des parents"},
    {"RuzTableMrv_Observation_SLeconNonApprise", 90004, "Leçon non apprise"},
    {"RuzTableMrv_Observation_SOubliMateriel", 90005, "Oubli de matériel"},
    {"RuzTableMrv_Observation_STravailNonFait", 90006, "Travail non fait"},
};

}  // namespace

void TRuzObservation::RuzVersArticle(const TypeRuzObservation& ARuz, TypeObservation& AArticle,
                                     uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.OrigineCreation =
      static_cast<TypeOrigineCreationObservation>(ARuz.OrigineCreation & 0xFF);
  AArticle.GenreObservation = ARuz.GenreObservation;
}

void TRuzObservation::ArticleVersRuz(const TypeObservation& AArticle, TypeRuzObservation& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.GenreObservation = AArticle.GenreObservation;
}

uint32_t TGestionnaireArticlesInitiauxObservation::AssurerObservation(
    TypeOrigineCreationObservation AOrigine, const std::string& ALibelle,
    TypeGenreObservationVS AGenre, bool ACreationInterdite) {
  uint32_t numero = FTable.ObservationDOrigine(AOrigine);
  if (ACreationInterdite) return numero;
  try {
    if (numero != 0) {
      // A fixed observation always bears its fixed label.
      TypeObservation observation = FTable.Donnees(numero);
      if (observation.Libelle != ALibelle) {
        observation.Libelle = ALibelle;
        FTable.Modifier(numero, observation);
        FJournal.push_back("Modifier " + std::to_string(numero));
      }
    } else {
      TypeObservation observation = FTable.NouvelArticle();
      observation.Libelle = ALibelle;
      observation.GenreObservation = AGenre;
      observation.OrigineCreation = AOrigine;
      numero = FTable.Creer(observation);
      FJournal.push_back("Creer " + std::to_string(numero));
    }
  } catch (const std::exception&) {
    // The observation stays as it is.
  }
  return numero;
}

void TGestionnaireArticlesInitiauxObservation::CreerArticlesSysteme(bool ACreationInterdite) {
  FTable.AjouterObservationPredefinie(AssurerObservation(OCO_Pre_DefautDeCarnet,
                                                         ChaineRessource(kLibellesObservations[0]),
                                                         OVS_DefautCarnet, ACreationInterdite));
  FTable.AjouterObservationPredefinie(
      AssurerObservation(OCO_Pre_ObservationParents, ChaineRessource(kLibellesObservations[1]),
                         OVS_ObservationParent, ACreationInterdite));
}

void TGestionnaireArticlesInitiauxObservation::CreerArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  for (size_t rang = 2; rang < std::size(kLibellesObservations); ++rang) {
    TypeObservation observation = FTable.NouvelArticle();
    observation.Libelle = ChaineRessource(kLibellesObservations[rang]);
    observation.OrigineCreation = OCO_Utilisateur;
    observation.GenreObservation = OVS_Autres;
    try {
      FJournal.push_back("Creer " + std::to_string(FTable.Creer(observation)));
    } catch (const std::exception&) {
      // One example that cannot be made does not stop the others.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiObservation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiObservation;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzObservation, X>(APremiereVersion, ANom);
  if (auto* observations =
          dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxObservation>(*observations));
  return table;
}

void EnregistrerRuzTableMrv_Observation() {
  DeclarerChainesRessources(kLibellesObservations);
}

}  // namespace calvane
