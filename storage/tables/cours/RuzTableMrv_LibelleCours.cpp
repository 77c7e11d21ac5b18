/*
 * Adds the course-label table to a stored base and has a manager look for its predefined rows,
 * adopting or making the missing ones when that is allowed. InstancierTableStockee adds the stored
 * table first, then declares the manager on the base. The manager walks two parallel arrays, one
 * of texts and one of origins, and treats the origin as the lasting mark of a predefined row.
 */
#include "storage/tables/cours/RuzTableMrv_LibelleCours.h"

#include <array>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 3> kTextesLibellesCours = {{
    {"RuzTableMrv_LibelleCours_SCoursGeneral", 89000, "Cours général"},
    {"RuzTableMrv_LibelleCours_STravauxDiriges", 89001, "Travaux dirigés"},
    {"RuzTableMrv_LibelleCours_STravauxPratiques", 89002, "Travaux pratiques"},
}};

// Same order as kTextesLibellesCours, since the loop pairs them by index: entry 1 joins
// OCLC_Pre_TD to "Travaux dirigés".
constexpr std::array<TypeOrigineCreationLibelleCours, 3> kOriginesLibellesCours = {
    OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP};

}  // namespace

void TGestionnaireArticlesInitiauxLibelleCours::CreerArticlesSysteme(bool ACreationInterdite) {
  for (size_t i = 0; i < kOriginesLibellesCours.size(); ++i) {
    const TypeOrigineCreationLibelleCours origine = kOriginesLibellesCours[i];
    const std::string texte = ChaineRessource(kTextesLibellesCours[i]);
    uint32_t parOrigine = 0;
    uint32_t parTexte = 0;
    for (uint32_t numero : FTable) {
      const TypeLibelleCours& libelle = FTable.Donnees(numero);
      // The first match is kept, and 0 means that none was found.
      if (libelle.OrigineCreation == origine && parOrigine == 0) parOrigine = numero;
      if (libelle.Libelle == texte && parTexte == 0) parTexte = numero;
    }
    // The origin outranks the text, so a predefined label that was reworded is still recognised
    // and left as it is.
    if (parOrigine != 0) continue;
    if (parTexte == 0 && !ACreationInterdite) {
      try {
        TypeLibelleCours nouveau = FTable.NouvelArticle();
        nouveau.Libelle = texte;
        parTexte = FTable.Creer(nouveau);
      } catch (const std::exception&) {
        // A failed creation gives up this label only; the loop goes on with the next origin.
        parTexte = 0;
      }
    }
    // When creation is forbidden, adoption is too: no row is written, even if one with the right
    // text exists.
    if (parTexte == 0 || ACreationInterdite) continue;
    // Example: if row 7 reads "Travaux dirigés" without the origin, parTexte is 7 and that row
    // receives OCLC_Pre_TD; the next run finds it by origin and skips it.
    TypeLibelleCours adopte = FTable.Donnees(parTexte);
    adopte.OrigineCreation = origine;
    FTable.Modifier(parTexte, adopte);
  }
}

TRuzXi* InstancierTableStockee(const TXiLibelleCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiLibelleCours;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  // The manager keeps a reference to the live table, so it is declared only when the base really
  // yields one of this class.
  if (auto* libelles = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxLibelleCours>(*libelles));
  return table;
}

void EnregistrerRuzTableMrv_LibelleCours() {
  DeclarerChainesRessources(kTextesLibellesCours);
}

}  // namespace calvane
