// Links between class parts on a server-made base, through the part-link service the base
// lists: the refusals of the link check, a link made as two rows, the mandatory rule, the link
// existence test on unlinking, the default links of a part and the integrity tests' bits.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "services/structure/ServiceMrv_GestionParties.h"
#include "storage/verificateurs/ErreursLienParties.h"

namespace calvane {
namespace {

// Makes class parts without links, asks one service to link or unlink them and another to test
// whether a link is possible, then reads the relation table to see which rows exist. FLiens
// changes links and throws a typed exception when it refuses; FIntegrite answers the same question
// with refusal bits and lists of what is in the way. Several tests compare the two, and check that
// a refusal or a trial leaves the tables as they were. Courses, groups and partitions come from
// the inherited fixture or are written straight into the tables.
class LiensPartiesBase : public essai::TSuppressionRessourcesBase {
 protected:
  LiensPartiesBase() {
    // FLocale belongs to the base fixture, whose constructor has finished by the time this body
    // runs.
    FLiens = FLocale->GetProxyParInterface<IServiceGestionParties>();
    FIntegrite = FLocale->GetProxyParInterface<IServiceIntegriteGestionParties>();
  }

  // A part made without its links to the class's other partitions.
  uint32_t PartieSansLien(const std::string& ANom, uint32_t APartition, uint32_t AClasse = 0) {
    uint32_t numero = 0;
    // Class 0 stands for the fixture's own class FClasse, so only parts of another class need the
    // third argument.
    FParties->Creer(ANom, AClasse ? AClasse : FClasse, APartition, false, numero);
    return numero;
  }
  // Takes the class and the GAEV flag as arguments, for the partitions that must lie in another
  // class or be GAEV.
  uint32_t PartitionDe(uint32_t AClasse, const std::string& ANom, bool AGaev = false) {
    uint32_t numero = 0;
    FPartitions->Creer(ANom, AClasse, GAPAucun, AGaev, numero);
    return numero;
  }
  TXiRelationPartiesDeClasse& Rangs() { return Table<TXiRelationPartiesDeClasse>(); }
  // Changes only the place, on a copy of the row, and writes it back with the base class's
  // Modifier, so an override in the course table is not run.
  void Deplacer(uint32_t ACours, uint32_t APlace) {
    TypeCours ligne = Table<TXiCours>().Donnees(ACours);
    ligne.Place = APlace;
    Table<TXiCours>().TCustomXi::Modifier(ACours, &ligne);
  }
  template <class E>
  std::string Refus(uint32_t APartie1, uint32_t APartie2, bool AObligatoire = false) {
    // Only E is caught: a refusal of another type leaves the helper and fails the test. If the
    // link is made, the returned text matches none of the expected messages.
    try {
      FLiens->LierLesParties(APartie1, APartie2, AObligatoire, false);
    } catch (const E& e) {
      return e.what();
    }
    return "aucun refus";
  }

  TRef<IServiceGestionParties> FLiens;
  TRef<IServiceIntegriteGestionParties> FIntegrite;
};

TEST_F(LiensPartiesBase, TheLinkCheckRefusesWhatCanNeverBeLinked) {
  const uint32_t langues = Partition("Langues"), moities = Partition("Moitiés");
  const uint32_t allemand = PartieSansLien("Allemand", langues);
  const uint32_t moitie = PartieSansLien("M1", moities);
  // This partition has the same name as the one above but lies in the other class, so only the
  // class sets the pair apart.
  const uint32_t ailleurs =
      PartieSansLien("B1", PartitionDe(FAutreClasse, "Moitiés"), FAutreClasse);
  const uint32_t gaev = PartitionDe(FClasse, "Options", true);
  const uint32_t latin = PartieSansLien("Latin", gaev), grec = PartieSansLien("Grec", gaev);
  const std::string n = std::to_string(allemand);

  EXPECT_EQ(Refus<EErreurLienPartiesMemePartie>(allemand, allemand),
            "Impossible de lier une partie avec elle-même (" + n + " et " + n + ")");
  EXPECT_EQ(Refus<EErreurLienPartiespasMemeClasse>(allemand, ailleurs),
            "Impossible de liées des parties de classes différentes (" + n + " et " +
                std::to_string(ailleurs) + ")");
  // rfind with position 0 can only match at the start, so it returns 0 exactly when the message
  // begins with this text. The end of the message is left unchecked.
  EXPECT_EQ(Refus<EErreurLienPartiesGAEV>(latin, grec)
                .rfind("On ne peut pas lier 2 parties GAEV d'une même partition", 0),
            0u);
  // The compulsory flag alone causes this refusal: the same pair gives 0 bits in the table below,
  // where the tests take no such flag.
  EXPECT_EQ(Refus<EErreurLienPartiesObligatoireSansGAEV>(allemand, moitie, true)
                .rfind("2 parties non GAEV ne doivent pas avoir de lien obligatoire", 0),
            0u);
  EXPECT_EQ(Rangs().LienDeParties(allemand, moitie), 0u) << "a refusal links nothing";

  struct Cas {
    uint32_t Partie1, Partie2;
    TypeRefusLienParties Bits;
  };
  // Bits 0 means the link is possible. 4242 is the number of no part made here, and it falls under
  // the general refusal bit.
  for (const Cas& essai :
       {Cas{allemand, allemand, kRefusLienMemePartie},
        Cas{allemand, ailleurs, kRefusLienPasMemeClasse}, Cas{latin, grec, kRefusLienGAEV},
        Cas{allemand, moitie, 0}, Cas{allemand, 4242, kRefusLienAutre}}) {
    SCOPED_TRACE(std::to_string(essai.Partie1) + " " + std::to_string(essai.Partie2));
    EXPECT_EQ(FIntegrite->TesterLienToutesErreurs(essai.Partie1, essai.Partie2), essai.Bits);
    // The test between two dates must give the same bits as the undated one for each pair.
    EXPECT_EQ(
        FIntegrite->TesterLienEntreLesDates(essai.Partie1, essai.Partie2, FPremiere, FDerniere),
        essai.Bits);
  }
}

TEST_F(LiensPartiesBase, ALinkIsTwoRowsThatALinkAgainOnlyRewrites) {
  const uint32_t allemand = PartieSansLien("Allemand", Partition("Langues"));
  const uint32_t moitie = PartieSansLien("M1", Partition("Moitiés"));
  FLiens->LierLesParties(allemand, moitie, false, false);
  // LienDeParties depends on direction: it gives the row from the first part to the second, or 0
  // if there is none. One call to LierLesParties must therefore be seen from both sides.
  const uint32_t aller = Rangs().LienDeParties(allemand, moitie);
  const uint32_t retour = Rangs().LienDeParties(moitie, allemand);
  ASSERT_NE(aller, 0u);
  ASSERT_NE(retour, 0u);
  EXPECT_FALSE(Rangs().Donnees(aller).Obligatoire);
  EXPECT_EQ(FIntegrite->TesterLienToutesErreurs(allemand, moitie), 0) << "linked already";

  // Neither part is GAEV, so the compulsory flag is refused both when linking again and when
  // changing the existing link.
  EXPECT_THROW(FLiens->LierLesParties(allemand, moitie, true, false),
               EErreurLienPartiesObligatoireSansGAEV);
  EXPECT_THROW(FLiens->RendreObligatoireOuPasLeLienEntreLesParties(allemand, moitie, true),
               EErreurLienPartiesObligatoireSansGAEV);
  // The same row number and an unchanged flag show that the two refused calls neither replaced nor
  // altered the link.
  EXPECT_EQ(Rangs().LienDeParties(allemand, moitie), aller);
  EXPECT_FALSE(Rangs().Donnees(aller).Obligatoire);
}

TEST_F(LiensPartiesBase, UnlinkingNeedsBothRows) {
  const uint32_t allemand = PartieSansLien("Allemand", Partition("Langues"));
  const uint32_t moitie = PartieSansLien("M1", Partition("Moitiés"));
  FLiens->DelierLesParties(allemand, moitie);  // not linked: nothing, no refusal
  TypeRelationPartiesDeClasse seul = Rangs().NouvelArticle();
  seul.NumeroPartie1 = allemand;
  seul.NumeroPartie2 = moitie;
  // Writing to the table directly gives a link in one direction only, from allemand to moitie,
  // which the service's own linking does not leave behind.
  const uint32_t rang = Rangs().Creer(seul);
  try {
    FLiens->DelierLesParties(allemand, moitie);
    // FAIL returns from the test, so the steps below never run on a base where the lone row has
    // gone.
    FAIL() << "a one-row link was removed";
  } catch (const EErreurLienPartiesAsymetrique& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Le lien entre les parties ne sont pas symétriques", 0),
              0u);
  }
  EXPECT_TRUE(Rangs().ArticleExiste(rang));

  // Linking while one row exists completes the pair, or the unlinking on the next line would be
  // refused as above. The parts are named in opposite orders in the two calls, and both directions
  // must go all the same.
  FLiens->LierLesParties(moitie, allemand, false, false);
  FLiens->DelierLesParties(allemand, moitie);
  EXPECT_EQ(Rangs().LienDeParties(allemand, moitie), 0u);
  EXPECT_EQ(Rangs().LienDeParties(moitie, allemand), 0u);
}

TEST_F(LiensPartiesBase, GroupsInCommonRefuseWhenTheProductForbidsThem) {
  // The options are copied, changed in one field and applied again, so the others keep their
  // values. The cast to a reference throws std::bad_cast if the base is of another type.
  TypeOptionsRequetesMrv options = dynamic_cast<TBaseXiMrv&>(*FBase).OptionsRequetes();
  options.LiensPossiblesDansCoursEtGroupe = false;
  dynamic_cast<TBaseXiMrv&>(*FBase).AppliquerOptionsRequetes(options);
  const uint32_t allemand = PartieSansLien("Allemand", Partition("Langues"));
  const uint32_t moitie = PartieSansLien("M1", Partition("Moitiés"));
  const TRef<IServiceGroupe> groupes = FLocale->GetProxyParInterface<IServiceGroupe>();
  std::vector<uint32_t> communs;
  // Both parts go into each of two groups, so an answer that stopped at the first group in common
  // would be caught.
  for (const char* nom : {"Chorale", "Théâtre"}) {
    uint32_t groupe = 0;
    groupes->Creer(nom, false, false, groupe);
    for (const uint32_t partie : {allemand, moitie})
      Table<TXiRelationGroupeComposante>().Creer(
          TypeRelationGroupeComposante{0, groupe, partie, PartieDivision});
    communs.push_back(groupe);
  }
  std::vector<uint32_t> genants, cours, simultanes;
  EXPECT_EQ(FIntegrite->TesterLien(allemand, moitie, genants, cours, simultanes),
            kRefusLienGroupeCommun);
  // The vectors are compared in order, so the groups must come back in the order they were
  // created.
  EXPECT_EQ(genants, communs) << "every group in common";
  try {
    FLiens->LierLesParties(allemand, moitie, false, false);
    FAIL() << "parts with groups in common were linked";
  } catch (const EErreurLienPartiesGroupeCommun& e) {
    // The exception carries the same groups as the test, so a caller can name them without asking
    // again.
    EXPECT_EQ(e.GroupesGenants(), communs);
  }
}

// The courses of the parts are probed with the link simulated: courses at the same time refuse
// it, all of them named; a course at another time lets it be made; the trial leaves nothing.
TEST_F(LiensPartiesBase, CoursesAtTheSameTimeRefuseTheLinkAndOthersDoNot) {
  const uint32_t allemand = PartieSansLien("Allemand", Partition("Langues"));
  const uint32_t moitie = PartieSansLien("M1", Partition("Moitiés"));
  const uint32_t tiers = PartieSansLien("T1", Partition("Tiers"));
  const uint32_t coursAllemand = Cours({{PartieDivision, allemand}});
  const uint32_t coursMoitie = Cours({{PartieDivision, moitie}});
  // The first two courses stay where Cours puts them, which this test needs to be the same time.
  // Only the third is moved, to place 14, so it meets neither.
  Deplacer(Cours({{PartieDivision, tiers}}), 14);
  const int32_t eleves = Table<TXiEleve>().ListeNumeros().Count();

  // Both parts have a course here, yet the link is made: having courses is no obstacle, only
  // having them at the same time.
  FLiens->LierLesParties(allemand, tiers, false, false);
  EXPECT_NE(Rangs().LienDeParties(allemand, tiers), 0u);

  EXPECT_EQ(FIntegrite->TesterLienToutesErreurs(allemand, moitie),
            kRefusLienCoursNormauxSimultanes);
  std::vector<uint32_t> groupes, communs, simultanes;
  EXPECT_EQ(FIntegrite->TesterLien(allemand, moitie, groupes, communs, simultanes),
            kRefusLienCoursNormauxSimultanes);
  // Sorting frees the check from the order in which the service lists the courses. The expected
  // list is in creation order, so it counts on the later course having the higher number.
  std::sort(simultanes.begin(), simultanes.end());
  EXPECT_EQ(simultanes, (std::vector<uint32_t>{coursAllemand, coursMoitie}));
  EXPECT_THROW(FLiens->LierLesParties(allemand, moitie, false, false),
               EErreurLienPartiesCoursNormauxSimultanes);
  // Neither direction may remain, whether from the refused link or from the simulations before it.
  EXPECT_EQ(Rangs().LienDeParties(allemand, moitie), 0u);
  EXPECT_EQ(Rangs().LienDeParties(moitie, allemand), 0u);
  // By dates the link is simulated by a trial pupil of both parts: the same refusal. A pupil
  // row needs the base's empty exit regime and its third stage, as a loaded base has them.
  auto& regimes = Table<TXiRegimeSortie>();
  regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  TypePalier palier = Table<TXiPalier>().NouvelArticle();
  palier.Code = palier.Libelle = "P3";
  Table<TXiPalier>().Creer(palier);
  // The period from 0 to DateInfinie sets no practical limit, so the dated test should find what
  // the undated one found.
  EXPECT_EQ(FIntegrite->TesterLienEntreLesDates(allemand, moitie, 0, DateInfinie),
            kRefusLienCoursNormauxSimultanes);
  EXPECT_EQ(Table<TXiEleve>().ListeNumeros().Count(), eleves) << "no trial pupil is kept";
}

// A substitute of one part at the time of the other part's course is in the way of their link:
// refused without forcing; with forcing, the link is made and the substitute loses those weeks.
TEST_F(LiensPartiesBase, ASubstituteInTheWayGoesOnlyWhenForced) {
  const uint32_t allemand = PartieSansLien("Allemand", Partition("Langues"));
  const uint32_t moitie = PartieSansLien("M1", Partition("Moitiés"));
  Cours({{PartieDivision, allemand}});
  const uint32_t normal = Cours({{PartieDivision, moitie}});
  // Moving the normal course to place 14 takes it away from the other part's course. The
  // substitute made below stays at the usual place, so it alone is in the way.
  Deplacer(normal, 14);
  TypeDomaine deux;
  deux.AjouterIntervalle(5, 6);
  const uint32_t substitut = Cours({{PartieDivision, moitie}}, EnseignementRemplacement);
  TypeCours ligne = Table<TXiCours>().Donnees(substitut);
  // The substitute is cut down to weeks 5 and 6, in its own row here and in each of its resource
  // rows below, so that both describe the same weeks.
  ligne.DomaineCours = ligne.DomainePotentiel = deux;
  Table<TXiCours>().TCustomXi::Modifier(substitut, &ligne);
  for (const uint32_t relation : Table<TXiRelationCoursRessource>().NumerosDeCours(substitut)) {
    TypeRelationCoursRessource lien = Table<TXiRelationCoursRessource>().Donnees(relation);
    lien.DomaineRelation = deux;
    Table<TXiRelationCoursRessource>().TCustomXi::Modifier(relation, &lien);
  }
  // This row ties the substitute to the normal course it replaces, for the same two weeks.
  TypeRelationCoursSubstitut remplace{++FIdent, normal, substitut, deux};
  Table<TXiRelationCoursSubstitut>().TCustomXi::Creer(&remplace);

  // Equality with the single bit also shows that no clash between normal courses is reported.
  EXPECT_EQ(FIntegrite->TesterLienToutesErreurs(allemand, moitie), kRefusLienSubstituts);
  EXPECT_THROW(FLiens->LierLesParties(allemand, moitie, false, false),
               EErreurLienPartiesCoursSubstitutsSimultanes);
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(substitut));

  // The last argument is the forcing, and it is the only difference from the call refused above.
  FLiens->LierLesParties(allemand, moitie, false, true);
  EXPECT_NE(Rangs().LienDeParties(allemand, moitie), 0u);
  // Two outcomes are accepted: the course row is gone, or it remains without weeks 5 and 6. A row
  // still holding week 6 is not disjoint from them and fails. The existence test comes first so
  // that a deleted row is never read.
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(substitut) &&
               !Table<TXiCours>().Donnees(substitut).DomaineCours.EstDisjoint(deux))
      << "the substitute's weeks are gone";
}

TEST_F(LiensPartiesBase, TheDefaultLinksOfAPartLeaveItsSistersAndJoinTheOtherParts) {
  const uint32_t langues = Partition("Langues");
  const uint32_t allemand = PartieSansLien("Allemand", langues);
  const uint32_t espagnol = PartieSansLien("Espagnol", langues);
  const uint32_t moitie = PartieSansLien("M1", Partition("Moitiés"));
  TypeRelationPartiesDeClasse ligne = Rangs().NouvelArticle();
  // Two parts of one partition are linked by hand in both directions, to give the restoration
  // something to remove.
  for (const auto& [de, vers] : {std::pair{allemand, espagnol}, std::pair{espagnol, allemand}}) {
    ligne.NumeroPartie1 = de;
    ligne.NumeroPartie2 = vers;
    Rangs().Creer(ligne);
  }
  TTypeInfosErreurRetablissementLiensDefautArray infos;
  // True means that every default link could be made. The sisters' existing link does not count as
  // an error.
  EXPECT_TRUE(FIntegrite->TesterLiensParDefaut(allemand, infos));
  EXPECT_NE(Rangs().LienDeParties(allemand, espagnol), 0u) << "a test changes nothing";

  FLiens->RetablirLesLiensParDefautDeLaPartie(allemand, false);
  EXPECT_EQ(Rangs().LienDeParties(allemand, espagnol), 0u);
  EXPECT_EQ(Rangs().LienDeParties(espagnol, allemand), 0u);
  EXPECT_NE(Rangs().LienDeParties(allemand, moitie), 0u);
  EXPECT_NE(Rangs().LienDeParties(moitie, allemand), 0u);

  // A part with courses on both sides cannot be linked: the restoration reports it.
  const uint32_t tiers = PartieSansLien("T1", Partition("Tiers"));
  // The new part has no links, and its course is at the same time as the one given to allemand, so
  // the next restoration has a link to make and cannot make it.
  Cours({{PartieDivision, allemand}});
  Cours({{PartieDivision, tiers}});
  EXPECT_FALSE(FIntegrite->TesterLiensParDefaut(allemand, infos));
  // Only the new part is reported: M1 has no course and causes no error. The ASSERT protects the
  // read of infos[0].
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].NumeroPartieNonLiee, tiers);
  EXPECT_THROW(FLiens->RetablirLesLiensParDefautDeLaPartie(allemand, false),
               EErreurLienDefautPartie);
  TDictionnaireErreursLiensDefaut erreurs;
  // One failing part makes the whole answer false. The dictionary is keyed by the part tested, so
  // moitie, which passes, has no entry.
  EXPECT_FALSE(FIntegrite->TesterLiensParDefautDesParties({allemand, moitie}, &erreurs));
  EXPECT_EQ(erreurs.size(), 1u);
  EXPECT_TRUE(erreurs.contains(allemand));
  // Without a dictionary to receive the errors, the same failure comes out as an exception instead
  // of a false result.
  EXPECT_ANY_THROW(FIntegrite->TesterLiensParDefautDesParties({allemand}, nullptr));
}

}  // namespace
}  // namespace calvane
