// The parts generated for the product on a server-made base: the entry point the repair patches
// call deletes those that no pupil ever belonged to through the base's class-part service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_PartieDeClasse.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class PartiesGenereesBase : public essai::TSuppressionRessourcesBase {
 protected:
  uint32_t PartieGeneree(const std::string& ANom, uint32_t APartition,
                         TypeGenreGenerationAutomatiquePartie AGeneration) {
    const uint32_t partie = Partie(ANom, APartition);
    TypePartieDeClasse ligne = Table<TXiPartieDeClasse>().Donnees(partie);
    ligne.GenerationAutomatique = AGeneration;
    Table<TXiPartieDeClasse>().TCustomXi::Modifier(partie, &ligne);
    return partie;
  }
};

TEST_F(PartiesGenereesBase, AGeneratedPartWithoutPupilsGoesAndTheOthersStay) {
  const uint32_t partition = Partition("Langues");
  const uint32_t vide = PartieGeneree("Vide", partition, GAPCalvaneNonGAEV);
  const uint32_t peuplee = PartieGeneree("Peuplee", partition, GACalvaneGAEV);
  const uint32_t manuelle = PartieGeneree("Manuelle", partition, GAPAucun);
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, Classe, FClasse);
  Membre(eleve, PartieDivision, peuplee);

  TRef<IErreur> rapport;
  TVerificateurPartieDeClasse::VerifierPartiesGenereesPourCV(static_cast<TBaseXiMrv&>(*FBase),
                                                             rapport);

  const std::string texte = Messages(rapport);
  EXPECT_THAT(texte, HasSubstr("> Partie générée pour CV sans élève : Vide\r\nSuppression de la "
                               "PartieDeClasse numéro " +
                               std::to_string(vide) + "¤"));
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(vide));
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(peuplee));
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(manuelle));
  EXPECT_THAT(texte, Not(HasSubstr("Manuelle")));
}

// Where the pupil's class is away at the group's course, the course that takes the part made
// for him is cancelled for that absence on those weeks.
TEST_F(PartiesGenereesBase, TheGroupsCourseIsCancelledWhereTheNewPartsClassIsAway) {
  const uint32_t lv2 = Table<TXiRelationGroupeComposante>().PartiesDeGroupe(FAllemand).front();
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, FAllemand}, {PartieDivision, lv2}});
  const auto& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(*FBase);
  TypeAbsenceRessource absence = Table<TXiAbsenceRessource>().NouvelArticle();
  absence.Ident = ++FIdent;
  absence.NumeroMotif = Ligne<TXiMotifAbsenceRessource>();
  absence.GenreRessource = TypeGenreRessource::Classe;
  absence.NumeroRessource = FClasse;
  absence.PlaceDebut = places.PlaceAnnee(12, 5);
  absence.PlaceFin = places.PlaceAnnee(12, 6);
  const uint32_t sortie = Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);

  Rejoindre(EleveDeLaClasse("MARTIN"));

  const uint32_t generee = PartieGeneree();
  EXPECT_NE(
      Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(cours, PartieDivision, generee),
      0u);
  auto& annulations = Table<TXiAnnulationCours>();
  const std::vector<uint32_t> lignes = annulations.AnnulationsDeCours(cours);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(annulations.Donnees(lignes[0]).GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(annulations.Donnees(lignes[0]).NumeroCauseAnnulation, sortie);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(5, 6);
  EXPECT_EQ(annulations.Donnees(lignes[0]).DomaineAnnulation, semaines);
}

// A substitute of the group that cannot lose the group on a week its own part is away (the
// substitute service refuses to place it there) refuses the part made for the new pupil: nothing
// is made.
TEST_F(PartiesGenereesBase, ASubstituteThatCannotLoseTheGroupWhereItsPartIsAwayRefusesTheNewPart) {
  const uint32_t lv2 = Table<TXiRelationGroupeComposante>().PartiesDeGroupe(FAllemand).front();
  const uint32_t substitut = Cours({{TypeGenreRessource::Groupe, FAllemand}, {PartieDivision, lv2}},
                                   EnseignementRemplacement);
  const uint32_t eleve = EleveDeLaClasse("MARTIN");
  const auto& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(*FBase);
  TypeAbsenceRessource absence = Table<TXiAbsenceRessource>().NouvelArticle();
  absence.Ident = ++FIdent;
  absence.NumeroMotif = Ligne<TXiMotifAbsenceRessource>();
  absence.GenreRessource = TypeGenreRessource::Classe;
  absence.NumeroRessource = FAutreClasse;
  absence.PlaceDebut = absence.PlaceFin = places.PlaceAnnee(12, 5);
  Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
  const int32_t parties = Table<TXiPartieDeClasse>().ListeNumeros().Count();
  const int32_t relations = Table<TXiRelationCoursRessource>().ListeNumeros().Count();

  EXPECT_THROW(Rejoindre(eleve), EResultat);

  EXPECT_EQ(Table<TXiPartieDeClasse>().ListeNumeros().Count(), parties);
  EXPECT_EQ(Table<TXiRelationCoursRessource>().ListeNumeros().Count(), relations);
  EXPECT_TRUE(PartiesDEleve(eleve).empty());
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(substitut));
}

}  // namespace
}  // namespace calvane
