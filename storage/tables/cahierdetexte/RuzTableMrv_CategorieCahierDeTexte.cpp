/*
 * Adds the stored table of the homework-book categories and keeps its six fixed categories
 * present. InstancierTableStockee declares a manager of initial rows to the base, and that manager
 * later looks for each category by origin, then by label, creating or marking it as needed. A
 * second run changes nothing for a category whose origin is already there, even if a user has
 * renamed it.
 */
#include "storage/tables/cahierdetexte/RuzTableMrv_CategorieCahierDeTexte.h"

#include <array>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/cahierdetexte/ServiceMrv_CategorieCahierDeTexte.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The order matters: a label's position plus one is the origin recorded in the row. "Cours" at 0
// has origin 1 and "Travaux pratiques" at 5 has origin 6, so reordering would tie existing origins
// to other labels.
constexpr std::array<TChaineRessource, 6> kChainesCategorieCahierDeTexte = {{
    {"RuzTableMrv_CategorieCahierDeTexte_RS_CvlCategorieCahierDeTexteCours", 91030, "Cours"},
    {"RuzTableMrv_CategorieCahierDeTexte_RS_CvlCategorieCahierDeTexteCorrection", 91031,
     "Correction"},
    {"RuzTableMrv_CategorieCahierDeTexte_RS_CvlCategorieCahierDeTexteDevoir", 91032,
     "Devoir sur table"},
    {"RuzTableMrv_CategorieCahierDeTexte_RS_CvlCategorieCahierDeTexteInterro", 91033,
     "Interrogation orale"},
    {"RuzTableMrv_CategorieCahierDeTexte_RS_CvlCategorieCahierDeTexteTD", 91034, "Travaux dirigés"},
    {"RuzTableMrv_CategorieCahierDeTexte_RS_CvlCategorieCahierDeTexteTP", 91035,
     "Travaux pratiques"},
}};

}  // namespace

void TGestionnaireArticlesInitiauxCategorieCahierDeTexte::CreerArticlesSysteme(
    bool ACreationInterdite) {
  // Null when the base lists no such service; the changes below then go straight to the table.
  const TRef<IServiceCategorieCahierDeTexte> service =
      ServiceDeBase<IServiceCategorieCahierDeTexte>(FBase);
  for (size_t i = 0; i < kChainesCategorieCahierDeTexte.size(); ++i) {
    const auto origine = static_cast<TypeOrigineCreationCategorieCahierDeTexte>(i + 1);
    if (FCategories.CategorieDOrigine(origine) != 0) continue;
    const std::string libelle = ChaineRessource(kChainesCategorieCahierDeTexte[i]);
    uint32_t numero = FCategories.CategorieDeLibelle(libelle);
    // With creation forbidden nothing is written: a user's category of the same label is not
    // marked either.
    if (ACreationInterdite) continue;
    try {
      // The origin is set before creation, so a category just created already matches in the check
      // further down and is not modified a second time.
      if (numero == 0) {
        TypeCategorieCahierDeTexte categorie = FCategories.NouvelArticle();
        categorie.OrigineCreation = origine;
        categorie.Libelle = libelle;
        if (service)
          service->CreerSurModele(categorie, numero);
        else
          numero = FCategories.Creer(categorie);
        FJournal.push_back("Creer " + std::to_string(numero));
      }
    } catch (const std::exception&) {
      // A refused creation is swallowed and costs only this category; the loop goes on with the
      // next one.
      numero = 0;
    }
    if (numero == 0) continue;
    // A user's category of that label becomes the fixed one.
    TypeCategorieCahierDeTexte categorie = FCategories.Donnees(numero);
    if (categorie.OrigineCreation == origine) continue;
    categorie.OrigineCreation = origine;
    if (service)
      service->Modifier(numero, categorie);
    else
      FCategories.Modifier(numero, categorie);
    FJournal.push_back("Modifier " + std::to_string(numero));
  }
}

TRuzXi* InstancierTableStockee(const TXiCategorieCahierDeTexte*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzCategorieCahierDeTexte, TXiCategorieCahierDeTexte>(
      APremiereVersion, ANom);
  // If the base has no table of this class, no manager is declared and the stored table is still
  // returned. The manager keeps a reference to the table and a pointer to the base, so both must
  // outlive it.
  if (auto* categories = dynamic_cast<TXiCategorieCahierDeTexte*>(
          ARuzBase.BaseXi().GetTableFromType(TXiCategorieCahierDeTexte::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiCategorieCahierDeTexte::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxCategorieCahierDeTexte>(*categories,
                                                                   &ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_CategorieCahierDeTexte() {
  DeclarerChainesRessources(kChainesCategorieCahierDeTexte);
}

}  // namespace calvane
