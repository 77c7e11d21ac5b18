// GAEV courses on a server-made base, through the GAEV service the base lists: the refusal
// causes named in the message, the partitions reached checked against the caller's, the switch
// that makes the parts' links to the other partitions mandatory and unlinks sisters, and back.

#include <gtest/gtest.h>

#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "services/structure/ServiceMrv_GestionGAEV.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {
namespace {

// Switches courses to GAEV and back, and checks partitions, links between parts and refusals after
// each step. The setting is one class with two partitions, Langues with two parts and Moitiés with
// one, and a course that holds only the part Allemand. FGAEV makes the changes, while FIntegrite
// answers whether a change would be accepted. Because a switch acts on the whole partition, its
// effects are looked for on parts outside the course as well. Several tests switch the course
// first and then examine what its new status allows.
class CoursGAEVBase : public essai::TSuppressionRessourcesBase {
 protected:
  CoursGAEVBase() {
    FGAEV = FLocale->GetProxyParInterface<IServiceGestionGAEV>();
    FIntegrite = FLocale->GetProxyParInterface<IServiceIntegriteGAEV>();
    FToutesDates.InitAnnuel(true);
    FLangues = Partition("Langues");
    FAllemand = Partie("Allemand", FLangues);
    FEspagnol = Partie("Espagnol", FLangues);
    FMoities = Partition("Moitiés");
    FMoitie = Partie("M1", FMoities);
    // The course holds one part of Langues and nothing of Moitiés, so Langues is the only
    // partition reached from it.
    FCours = Cours({{PartieDivision, FAllemand}});
  }
  // Tries to switch the course to GAEV and turns the outcome into text that can be compared. If
  // nothing is refused, the switch has really been made. Only EOperationNonApplicable is caught;
  // another exception would fail the test.
  std::string Refus(uint32_t ACours, bool AAutoriser, bool APropager,
                    const std::vector<uint32_t>& APartitions) {
    try {
      FGAEV->ModifierGAEVDuCours(ACours, FToutesDates, true, AAutoriser, APropager, APartitions);
    } catch (const EOperationNonApplicable& e) {
      return e.what();
    }
    return "aucun refus";
  }
  // A missing link fails the test here and yields false. Without that check, expecting an optional
  // link would succeed when there is no link at all.
  bool Obligatoire(uint32_t APartie1, uint32_t APartie2) {
    auto& liens = Table<TXiRelationPartiesDeClasse>();
    const uint32_t lien = liens.LienDeParties(APartie1, APartie2);
    EXPECT_NE(lien, 0u);
    // The check above does not stop the function, so the test on 0 keeps it from reading a row
    // that does not exist.
    return lien != 0 && liens.Donnees(lien).Obligatoire;
  }

  TRef<IServiceGestionGAEV> FGAEV;
  TRef<IServiceIntegriteGAEV> FIntegrite;
  TypeDateEffet FToutesDates;
  uint32_t FLangues = 0, FAllemand = 0, FEspagnol = 0, FMoities = 0, FMoitie = 0, FCours = 0;
};

TEST_F(CoursGAEVBase, ACourseBecomesGaevWithItsPartitionAndBack) {
  ASSERT_FALSE(Obligatoire(FAllemand, FMoitie));
  // Without propagation, the list must match the partitions reached. The course reaches Langues
  // only, so naming Moitiés too is refused, and Langues must still be unchanged afterwards.
  EXPECT_EQ(Refus(FCours, false, false, {FLangues, FMoities}),
            "Modifications des partitions non passées en paramètres interdite");
  EXPECT_FALSE(Table<TXiPartition>().Donnees(FLangues).Gaev);

  // The same request with Langues alone matches what the course reaches, so it is accepted.
  FGAEV->ModifierGAEVDuCours(FCours, FToutesDates, true, false, false, {FLangues});

  EXPECT_TRUE(Table<TXiPartition>().Donnees(FLangues).Gaev);
  EXPECT_FALSE(Table<TXiPartition>().Donnees(FMoities).Gaev);
  EXPECT_TRUE(Obligatoire(FAllemand, FMoitie));
  // Espagnol is not in the course, but it belongs to the partition that switched, so its link to
  // M1 becomes mandatory too.
  EXPECT_TRUE(Obligatoire(FMoitie, FEspagnol));
  // Two sister parts must have no link left. The lookup is made directly because Obligatoire would
  // report a missing link as a failure.
  EXPECT_EQ(Table<TXiRelationPartiesDeClasse>().LienDeParties(FAllemand, FEspagnol), 0u);

  // With propagation asked for, the list may be empty: Langues is found from the course itself.
  FGAEV->ModifierGAEVDuCours(FCours, FToutesDates, false, false, true, {});
  EXPECT_FALSE(Table<TXiPartition>().Donnees(FLangues).Gaev);
  EXPECT_FALSE(Obligatoire(FAllemand, FMoitie)) << "optional towards a non-GAEV part";
}

TEST_F(CoursGAEVBase, TheCausesFoundAreNamedAndNothingChanges) {
  // A course of the other class, with the whole class beside one of its parts.
  uint32_t autrePartition = 0, autrePartie = 0;
  // The number of the new partition comes back through the last argument and is needed by the next
  // call, so the partition is created first.
  FPartitions->Creer("Langues", FAutreClasse, GAPAucun, false, autrePartition);
  FParties->Creer("Allemand", FAutreClasse, autrePartition, true, autrePartie);
  const uint32_t mixte =
      Cours({{PartieDivision, autrePartie}, {TypeGenreRessource::Classe, FAutreClasse}});
  // Propagation is on, which rules out a refusal over the list. The text is then the name of the
  // cause: a whole class beside one of its own parts.
  EXPECT_EQ(Refus(mixte, false, true, {}), "CRGAEV_CoursMixte");
  const uint32_t fixe = Partition("Dédoublement", GAPDedoublementManuel);
  const uint32_t demi = Partie("D1", fixe);
  // The part's row is given the manual halving kind and a value directly. The course made from it
  // must then be refused because the part is fixed.
  TypePartieDeClasse ligne = Table<TXiPartieDeClasse>().Donnees(demi);
  ligne.GenerationAutomatique = GAPDedoublementManuel;
  ligne.ValeurGeneration = 1;
  Table<TXiPartieDeClasse>().TCustomXi::Modifier(demi, &ligne);
  EXPECT_EQ(Refus(Cours({{PartieDivision, demi}}), false, true, {}), "CRGAEV_PartieFixe");
  EXPECT_FALSE(Table<TXiPartition>().Donnees(fixe).Gaev);
  EXPECT_FALSE(Table<TXiPartition>().Donnees(FLangues).Gaev);

  std::vector<uint32_t> concernes;
  // The test entry point returns the causes as bits and makes no change, unlike the calls through
  // Refus.
  EXPECT_EQ(FIntegrite->TesterPassageGAEVDuCours(FToutesDates, mixte, concernes),
            BitGAEV(CRGAEV_CoursMixte));
  std::vector<uint32_t> avecSuppression, possibles;
  // For several courses the causes are gathered in one value, while possibles keeps the courses
  // that can switch. FCours passes and mixte does not, so one cause is returned and one course is
  // listed.
  EXPECT_EQ(FIntegrite->TesterPassageGAEVDesCours(FToutesDates, {FCours, mixte}, concernes,
                                                  avecSuppression, possibles),
            BitGAEV(CRGAEV_CoursMixte));
  EXPECT_EQ(possibles, std::vector<uint32_t>{FCours});
  EXPECT_TRUE(avecSuppression.empty());
  EXPECT_EQ(FIntegrite->TesterPassageNonGAEVDesCours({FCours, mixte}, concernes, avecSuppression,
                                                     possibles),
            0);
  // Going back to non-GAEV meets no cause, even for the mixed course. The list still held FCours
  // from the call before, so this exact content also shows that it is replaced and not extended.
  EXPECT_EQ(possibles, (std::vector<uint32_t>{FCours, mixte}));
}

TEST_F(CoursGAEVBase, BackToNonGaevKeepsTheLinksBetweenTwoGaevPartitionsMandatory) {
  // M1 gets a course of its own, because Moitiés cannot be reached from the course that holds
  // Allemand.
  const uint32_t moities = Cours({{PartieDivision, FMoitie}});
  // Each partition is switched through its own course, the first by propagation and the second by
  // an exact list. Both must be GAEV before one of them goes back.
  FGAEV->ModifierGAEVDuCours(FCours, FToutesDates, true, false, true, {});
  FGAEV->ModifierGAEVDuCours(moities, FToutesDates, true, false, false, {FMoities});
  ASSERT_TRUE(Table<TXiPartition>().Donnees(FMoities).Gaev);
  ASSERT_TRUE(Obligatoire(FAllemand, FMoitie));

  // Only Langues goes back. Its links to M1 would become optional if M1 were an ordinary part, but
  // Moitiés is still GAEV, so they must stay mandatory.
  FGAEV->ModifierGAEVDuCours(FCours, FToutesDates, false, false, false, {FLangues});

  EXPECT_FALSE(Table<TXiPartition>().Donnees(FLangues).Gaev);
  EXPECT_TRUE(Table<TXiPartition>().Donnees(FMoities).Gaev) << "not reached from the course";
  EXPECT_TRUE(Obligatoire(FAllemand, FMoitie)) << "M1 is still a GAEV part";
  EXPECT_TRUE(Obligatoire(FEspagnol, FMoitie));
}

TEST_F(CoursGAEVBase, ACourseWithoutPartsReachesNoPartition) {
  // With no part, the course reaches no partition. An empty list then matches and is accepted,
  // while a list naming one partition does not.
  const uint32_t vide = Cours({});
  EXPECT_EQ(Refus(vide, false, false, {FLangues}),
            "Modifications des partitions non passées en paramètres interdite");
  EXPECT_EQ(Refus(vide, false, false, {}), "aucun refus");
  // Refus only asks for the switch to GAEV, so the way back is called directly. The list obeys the
  // same rule in that direction.
  EXPECT_THROW(FGAEV->ModifierGAEVDuCours(vide, FToutesDates, false, false, false, {FMoities}),
               EOperationNonApplicable);
  FGAEV->ModifierGAEVDuCours(vide, FToutesDates, false, false, false, {});
  EXPECT_FALSE(Table<TXiPartition>().Donnees(FLangues).Gaev);
  EXPECT_FALSE(Table<TXiPartition>().Donnees(FMoities).Gaev);
}

TEST_F(CoursGAEVBase, AResourceJoinsACourseOnlyWithTheCoursesGaevStatus) {
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 30);
  struct Cas {
    const char* Nom;
    TypeGenreRessource Genre;
    // Remplacee is the resource that would leave the course in exchange, and 0 means that nothing
    // leaves.
    uint32_t Ressource, Remplacee;
    bool Attendu;
  };
  // The answer depends on the state of FCours at the time of the call, so the function is used
  // once before the switch and once after it.
  const auto verifier = [&](const std::vector<Cas>& ACas) {
    for (const Cas& essai : ACas)
      EXPECT_EQ(FIntegrite->RessourceCompatibleGAEVDuCours(essai.Genre, essai.Ressource, semaines,
                                                           essai.Remplacee, FCours),
                essai.Attendu)
          << essai.Nom;
  };
  // No teacher numbered 4242 is created here: the answer for a teacher does not depend on which
  // one it is.
  verifier({{"a class beside a part of a non-GAEV course", TypeGenreRessource::Classe, FAutreClasse,
             0, true},
            {"a teacher is never in question", TypeGenreRessource::Professeur, 4242, 0, true}});
  FGAEV->ModifierGAEVDuCours(FCours, FToutesDates, true, false, true, {});
  ASSERT_TRUE(Table<TXiPartition>().Donnees(FLangues).Gaev);
  // Espagnol appears twice. Added beside Allemand it is refused, since the course would hold two
  // sisters; put in place of Allemand it is accepted, since only one of them remains.
  verifier({{"a whole class beside a GAEV part", TypeGenreRessource::Classe, FClasse, 0, false},
            {"a sister beside its part", PartieDivision, FEspagnol, 0, false},
            {"a non-GAEV part", PartieDivision, FMoitie, 0, false},
            {"a sister in place of its part", PartieDivision, FEspagnol, FAllemand, true}});
}

TEST_F(CoursGAEVBase, AResourceThatBreaksTheCoursesGaevStatusIsRefusedByTheCourseFacade) {
  FGAEV->ModifierGAEVDuCours(FCours, FToutesDates, true, false, true, {});
  ASSERT_TRUE(Table<TXiPartition>().Donnees(FLangues).Gaev);
  const TRef<IServiceCours> facade = FLocale->GetProxyParInterface<IServiceCours>();
  struct Cas {
    const char* Nom;
    // Both lists go to the facade as they are: an empty Remplacees makes the change an addition, a
    // filled one an exchange.
    TypeGenreRessource Genre;
    std::vector<uint32_t> Remplacees, Remplacantes;
    TypeCodeRefus Refus;
  };
  // The refused changes come first: each is rolled back and leaves the course as it was.
  const Cas cas[] = {
      {"the whole class added",
       TypeGenreRessource::Classe,
       {},
       {FClasse},
       CODE_REFUS_GAEV_INCOMPATIBLE},
      {"a part of a non-GAEV partition added",
       PartieDivision,
       {},
       {FMoitie},
       CODE_REFUS_GAEV_INCOMPATIBLE},
      {"a sister in place of its part", PartieDivision, {FAllemand}, {FEspagnol}, CODE_REFUS_OK},
  };
  auto& relations = Table<TXiRelationCoursRessource>();
  for (const Cas& essai : cas) {
    // The facade reports refusals in the returned list and not by an exception; an empty list
    // means that the change was made.
    const TypeRefusMultiple refus =
        facade->ModifierRessources(FToutesDates, std::vector<uint32_t>{FCours}, essai.Genre,
                                   essai.Remplacees, essai.Remplacantes, TypeDomaine::Plein(), {});
    if (essai.Refus == CODE_REFUS_OK) {
      EXPECT_TRUE(refus.empty()) << essai.Nom;
    } else {
      // Stops here if the count is wrong, because the next two lines read the first entry.
      ASSERT_EQ(refus.size(), 1u) << essai.Nom;
      EXPECT_EQ(refus[0].CodeRefus, essai.Refus) << essai.Nom;
      // Each call passes one course and one new resource, so the only index that can be refused is
      // 0.
      EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{0}) << essai.Nom;
    }
    // The relation must exist exactly when the change was accepted. Reading the first replacing
    // resource requires each case to name at least one.
    EXPECT_EQ(
        relations.RelationDeCoursEtRessource(FCours, essai.Genre, essai.Remplacantes.front()) != 0,
        essai.Refus == CODE_REFUS_OK)
        << essai.Nom;
  }
  // The last case exchanged Allemand for Espagnol, so the part that the course started with must
  // be gone.
  EXPECT_EQ(relations.RelationDeCoursEtRessource(FCours, PartieDivision, FAllemand), 0u);
}

TEST(NomsCausesRefusGAEV, TheNamesRunTogetherInAscendingValue) {
  // The causes are combined in no particular order, to show that the names follow the bit values
  // and not the order of writing.
  const TypeCausesRefusGAEV causes =
      BitGAEV(CRGAEV_Autre) | BitGAEV(CRGAEV_CoursSubstitutMixte) | BitGAEV(CRGAEV_PartieFixe);
  EXPECT_EQ(NomsCausesRefusGAEV(causes, false),
            "CRGAEV_PartieFixeCRGAEV_CoursSubstitutMixteCRGAEV_Autre");
  // With true, causes that concern substitutes are left out: CRGAEV_CoursSubstitutMixte disappears
  // from the same set, and a set holding only such a cause gives an empty text.
  EXPECT_EQ(NomsCausesRefusGAEV(causes, true), "CRGAEV_PartieFixeCRGAEV_Autre");
  EXPECT_EQ(NomsCausesRefusGAEV(BitGAEV(CRGAEV_LiensSubstitutsGenants), true), "");
}

}  // namespace
}  // namespace calvane
