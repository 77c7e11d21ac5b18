/*
 * Converts actor rows field by field and fills an empty table with its example actors. The factory
 * adds the stored table to the base, then declares a manager bound to the table in memory. When
 * the manager is called, it goes through the resource names in order, gives each its origin, and
 * adopts or creates a row for it.
 */
#include "storage/tables/viescolaire/RuzTableMrv_ActeurDossier.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// In the order of the origins, from OCAD_Expl_LEleve.
constexpr TChaineRessource kNomsActeursDossier[] = {
    {"RuzTableMrv_ActeurDossier_SLEleve", 87023, "L'élève"},
    {"RuzTableMrv_ActeurDossier_SUnProfesseur", 87024, "Un professeur"},
    {"RuzTableMrv_ActeurDossier_SUnAutreEleve", 87025, "Un autre élève"},
};

}  // namespace

void TRuzActeurDossier::RuzVersArticle(const TypeRuzActeurDossier& ARuz,
                                       TypeActeurDossier& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  // Keeps the low byte of the 32-bit stored value: 0x0102 becomes origin 2.
  AArticle.OrigineCreation =
      static_cast<TypeOrigineCreationActeurDossier>(ARuz.OrigineCreation & 0xFF);
  AArticle.Nom = ARuz.Nom;
}

void TRuzActeurDossier::ArticleVersRuz(const TypeActeurDossier& AArticle,
                                       TypeRuzActeurDossier& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Nom = AArticle.Nom;
}

void TGestionnaireArticlesInitiauxActeurDossier::CreerArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  // The count is that of the rows before the call; a table that already had rows is left
  // untouched.
  if (ANombreArticlesAvant != 0) return;
  for (size_t rang = 0; rang < std::size(kNomsActeursDossier); ++rang) {
    // The origin follows from the position in the array: rank 0 gives origin 1 and rank 2 gives
    // origin 3. Reordering the names would attach them to other origins.
    const auto origine = static_cast<TypeOrigineCreationActeurDossier>(rang + 1);
    if (FTable.ActeurDOrigine(origine) != 0) continue;
    const std::string nom = ChaineRessource(kNomsActeursDossier[rang]);
    try {
      // A row that already bears the name is given the origin, which avoids a second actor of the
      // same name.
      if (const uint32_t numero = FTable.ActeurDeNom(nom)) {
        TypeActeurDossier acteur = FTable.Donnees(numero);
        acteur.OrigineCreation = origine;
        acteur.Nom = nom;
        FTable.Modifier(numero, acteur);
        FJournal.push_back("Modifier " + std::to_string(numero));
      } else {
        TypeActeurDossier acteur = FTable.NouvelArticle();
        acteur.OrigineCreation = origine;
        acteur.Nom = nom;
        // The creation runs before the line is added, so a creation that throws leaves no trace in
        // the journal.
        FJournal.push_back("Creer " + std::to_string(FTable.Creer(acteur)));
      }
    } catch (const std::exception&) {
      // One actor that cannot be written does not stop the others.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiActeurDossier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiActeurDossier;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzActeurDossier, X>(APremiereVersion, ANom);
  // The manager keeps a reference to this table, so it is declared only when the base has a table
  // of the expected type.
  if (auto* acteurs = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxActeurDossier>(*acteurs));
  return table;
}

void EnregistrerRuzTableMrv_ActeurDossier() {
  DeclarerChainesRessources(kNomsActeursDossier);
}

}  // namespace calvane
