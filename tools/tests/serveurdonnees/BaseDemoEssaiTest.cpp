#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/formatage/DateHeure.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/CopieClientDemo.h"
#include "web/impression/CompteursAbsencesBulletin.h"

namespace calvane {
namespace {

// 4A's first term as the server reads it for the report card and the council: a lateness of
// Léa on each day of the table, alone beside what the base held, is counted for her and for
// her class up to the day the term's school life closes, and no further.
TEST(PremierTrimestreDemo, CountsALatenessUpToTheDayTheTermsSchoolLifeCloses) {
  essai::TCopieClient copie(essai::ImageBaseDemoPreparee());
  TBaseXiMrv& base = *copie.Base;
  const uint32_t classe = TableDeBase<TXiClasse>(base).ChercherParNom("4A", false);
  ASSERT_NE(classe, 0u);
  uint32_t lea = 0;
  auto& eleves = TableDeBase<TXiEleve>(base);
  for (const uint32_t numero : eleves.ListeNumeros().Items())
    if (eleves.Donnees(numero).Nom == "PETIT") lea = numero;
  ASSERT_NE(lea, 0u);
  uint32_t trimestre = 0;
  auto& liens = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  for (const uint32_t numero : liens.ListeNumeros().Items())
    if (liens.Donnees(numero).NumeroClasse == classe)
      trimestre = liens.Donnees(numero).NumeroPeriodeNotation;
  ASSERT_NE(trimestre, 0u);
  const TRequetesPlaces* places = base.Requetes<TRequetesPlaces>();
  ASSERT_NE(places, nullptr);
  // Days of the school year that starts in September of year 0.
  const struct {
    int32_t Annee;
    int32_t Mois;
    int32_t Jour;
    const char* Nom;
    int32_t Compte;
  } cas[] = {{0, 9, 1, "1 September, the first day of the term", 1},
             {0, 10, 12, "12 October", 1},
             {0, 12, 2, "2 December, the day its school life closes", 1},
             {0, 12, 3, "3 December, in the second term", 0},
             {1, 1, 4, "4 January", 0}};
  TDateTime debut = 0;
  TDateTime fin = 0;
  DatesPeriodePourClasse(base, trimestre, classe, debut, fin);
  // The year's first date is at most a few days before 1 September.
  const int annee =
      DecoderDateHeure(ParametresDeBase<TParametresAnnee>(base).GetPremiereDate() + 7).Annee;
  auto& retards = TableDeBase<TXiRetard>(base);
  TCompteursAbsencesBulletin compteurs(base);
  for (const auto& unCas : cas) {
    SCOPED_TRACE(unCas.Nom);
    const int32_t place =
        places->PremierePlaceDeDate(EncoderDateHeure(annee + unCas.Annee, unCas.Mois, unCas.Jour));
    ASSERT_GE(place, 0);
    const int32_t eleveAvant = compteurs.NombreRetardsEleve(lea, debut, fin);
    const int32_t classeAvant = compteurs.NombreRetardsClasse(classe, debut, fin);
    TypeRetard retard = retards.NouvelArticle();
    // The second hour of the day.
    retard.Place = static_cast<uint32_t>(place) + 1;
    retard.NumeroEleve = lea;
    retard.Duree = 10;
    const uint32_t numero = retards.Creer(retard);
    EXPECT_EQ(compteurs.NombreRetardsEleve(lea, debut, fin) - eleveAvant, unCas.Compte);
    EXPECT_EQ(compteurs.NombreRetardsClasse(classe, debut, fin) - classeAvant, unCas.Compte);
    retards.Supprimer(numero);
  }
}

}  // namespace
}  // namespace calvane
