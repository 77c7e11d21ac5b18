/*
 * Prepares the next year's choices of the level "4EME" in the base it is given: it first opens the
 * level's first round of family requests, then creates the orientations, a speciality and an
 * establishment those requests can name. Each creation returns a row number that the later
 * relation rows use, so the order runs from the rows referred to towards the rows that refer to
 * them. Without the level, the base is left untouched.
 */
#include "tools/serveurdonnees/OrientationsDemoEssai.h"

#include <cstdint>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// Nothing here looks for rows left by an earlier call: each call that finds the level goes through
// every creation again.
void AjouterOrientationsDemo(TBaseXiMrv& ABase) {
  auto& niveaux = TableDeBase<TXiNiveau>(ABase);
  // 0 stands for "not found"; should several levels carry this label, the last one listed is kept.
  uint32_t quatrieme = 0;
  for (const uint32_t numero : niveaux.ListeNumeros().Items())
    if (niveaux.Donnees(numero).Libelle == "4EME") quatrieme = numero;
  // Leaving before the first write means there are no orientations without a level leading to
  // them.
  if (quatrieme == 0) return;
  // In the first round the families rank two requests, each with its speciality, the
  // establishment they would like and a comment.
  TypeNiveau niveau = niveaux.Donnees(quatrieme);
  // Index 0 is the first round; the other rounds keep what the row already held.
  niveau.NombreMaxDemandeFamille[0] = 2;
  // The options are a set of bits, one per ODF_ value, each shifted into its place. The assignment
  // replaces the whole set, so an option absent from this list is off for the round.
  niveau.OptionsDemandeFamille[0] = (1u << ODF_AvecSpecialite) |
                                    (1u << ODF_AvecEtablissementDAccueil) |
                                    (1u << ODF_AvecCommentaireFamille);
  niveaux.Modifier(quatrieme, niveau);
  auto& orientations = TableDeBase<TXiOrientation>(ABase);
  const uint32_t general = orientations.Creer(TypeOrientation{0, "2GT", CycleIndetermine});
  const uint32_t cap = orientations.Creer(TypeOrientation{0, "CAP", CycleIndetermine});
  auto& niveauxOrientations = TableDeBase<TXiRelationOrientationNiveau>(ABase);
  // Both orientations hang from the same level, one relation row each.
  for (const uint32_t orientation : {general, cap})
    niveauxOrientations.Creer(TypeRelationOrientationNiveau{0, quatrieme, orientation, 0});
  auto& specialites = TableDeBase<TXiSpecialite>(ABase);
  TypeSpecialite specialite = specialites.NouvelArticle();
  specialite.Libelle = "CUISINE";
  // The speciality belongs to "CAP" alone, which is why its offer is tied to the establishment
  // through a separate relation below.
  specialite.NumeroOrientation = cap;
  const uint32_t cuisine = specialites.Creer(specialite);
  auto& etablissements = TableDeBase<TXiEtablissement>(ABase);
  TypeEtablissement etablissement = etablissements.NouvelArticle();
  etablissement.Nom = "LYCEE HUGO";
  const uint32_t hugo = etablissements.Creer(etablissement);
  // "2GT" is offered as an orientation and "CUISINE" as a speciality: two different relation
  // tables lead to the same establishment row.
  TableDeBase<TXiRelationOrientationEtablissement>(ABase).Creer(
      TypeRelationOrientationEtablissement{0, general, hugo});
  TableDeBase<TXiRelationSpecialiteEtablissement>(ABase).Creer(
      TypeRelationSpecialiteEtablissement{0, cuisine, hugo});
}

}  // namespace calvane
