/*
 * Makes sure that the base has its morning and afternoon breaks, and declares their texts as
 * resources. InstancierTableStockee adds the stored table and, if the base has grid parameters,
 * declares the manager that does this work. The manager computes a place for each break from the
 * grid and passes it to AssurerRecreation, which looks for the break before creating it.
 */
#include "storage/tables/grille/RuzTableMrv_Recreation.h"

#include <exception>
#include <iterator>
#include <span>

#include "foundation/base/BaseXi.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

// The order counts: entry 0 is used for the morning break and entry 1 for the afternoon break.
constexpr TChaineRessource kChainesRecreation[] = {
    {"RuzTableMrv_Recreation_SRecreationDuMatin", 96903, "Récréation du matin"},
    {"RuzTableMrv_Recreation_SRecreationDeLApresMidi", 96904, "Récréation de l'après-midi"}};

}  // namespace

void TGestionnaireArticlesInitiauxRecreation::InitialiserArticlesObligatoires(
    bool ACreationInterdite) {
  const uint32_t debut = FGrille.GetDebutDemiPension();
  const uint32_t fin = FGrille.GetFinDemiPension();
  const uint32_t places = FGrille.GetPlacesParJour();
  // Half of the places before the half-board: if it starts at place 8, the break goes to place 4.
  AssurerRecreation(ACreationInterdite, OCR_Matin, ChaineRessource(kChainesRecreation[0]),
                    debut / 2);
  // With the half-board ending at place 10 in a day of 20, the break goes to 10 + 10 / 2 = 15. The
  // test keeps the unsigned subtraction from wrapping when the day ends at or before that place.
  AssurerRecreation(ACreationInterdite, OCR_ApresMidi, ChaineRessource(kChainesRecreation[1]),
                    fin + (places > fin ? places - fin : 0) / 2);
}

uint32_t TGestionnaireArticlesInitiauxRecreation::AssurerRecreation(
    bool ACreationInterdite, TypeOrigineCreationRecre AOrigine, const std::string& ALibelle,
    uint32_t APlace) {
  // The search goes by origin, not by label or place, so a break that was renamed or moved but
  // keeps its origin is not created again.
  uint32_t numero = FTable.RecreationAutomatique(AOrigine);
  if (numero == 0 && !ACreationInterdite) {
    // The exception stops here, so a refused morning break does not prevent the attempt at the
    // afternoon one.
    try {
      TypeRecreation recreation = FTable.NouvelArticle();
      recreation.Libelle = ALibelle;
      recreation.Place = APlace;
      recreation.Active = false;
      recreation.OrigineCreation = AOrigine;
      numero = FTable.Creer(recreation);
    } catch (const std::exception&) {
      numero = 0;  // the break stays missing
    }
  }
  // Also reached for a break that already existed, even when creation is forbidden.
  if (numero != 0) FTable.DeclarerArticleInitial(numero);
  return numero;
}

TRuzXi* InstancierTableStockee(const TXiRecreation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRecreation;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  TBaseXi& base = ARuzBase.BaseXi();
  const IParametresGrille* grille = nullptr;
  // The loop does not stop at the first match: if several parameter sets implement the interface,
  // the last one is used. With none, no manager is declared, as it holds the grid by reference.
  for (const auto& parametres : base.Parametres())
    if (auto* trouve = dynamic_cast<const IParametresGrille*>(parametres.get())) grille = trouve;
  if (auto* recreations = dynamic_cast<X*>(base.GetTableFromType(X::ClasseStatique()));
      recreations && grille)
    base.DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxRecreation>(*recreations, *grille));
  return table;
}

void EnregistrerRuzTableMrv_Recreation() {
  DeclarerChainesRessources(std::span(kChainesRecreation, std::size(kChainesRecreation)));
}

}  // namespace calvane
