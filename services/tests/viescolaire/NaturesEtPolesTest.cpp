// Natures of punishment decide whether their punishments are scheduled; predefined natures and
// the default pole are fixed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/relations/ImplServiceMrv_RelationProfPoleDisciplinaire.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_NaturePunition.h"
#include "services/viescolaire/ImplServiceMrv_NatureSanction.h"
#include "services/viescolaire/ImplServiceMrv_PoleDisciplinaire.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_Punition.h"

namespace calvane {
namespace {

// Adds the services for natures, poles and scheduling to those of the school. They share its list
// and base, so a change made through one service is seen by reading the tables.
class NaturesEtPoles : public testing::Test {
 protected:
  NaturesEtPoles() {
    FNatures = TServiceInvocable::CreerService<TServiceNaturePunition>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FSanctions = TServiceInvocable::CreerService<TServiceNatureSanction>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FPoles = TServiceInvocable::CreerService<TServicePoleDisciplinaire>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    // No reference is kept because no test calls this service directly; it is created to be
    // present in the list.
    TServiceInvocable::CreerService<TServiceProgrammationPunition>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  }
  // The row goes straight into the table, so no punishment service runs and the punishment starts
  // without a programmation, even under a scheduled nature. The tests that count programmations
  // rely on that starting point of 0.
  uint32_t Punition(uint32_t ANature) {
    auto& punitions = FEcole.FEssai.Table<TXiPunition>();
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FLea;
    punition.NumeroNaturePunition = ANature;
    punition.DateDemande = essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi);
    return punitions.Creer(punition);
  }
  // Counts the rows through the table's lookup by punishment, so 0 means that the punishment is
  // not scheduled at all.
  size_t Programmations(uint32_t APunition) {
    return FEcole.FEssai.Table<TXiProgrammationPunition>().NumerosDePunition(APunition).size();
  }
  // The service's Creer takes a label and a genre but no origin, so a predefined nature has to be
  // written in the table directly.
  uint32_t Predefinie(TypeOrigineCreationNaturePunition AOrigine, TypeGenrePunition AGenre) {
    auto& natures = FEcole.FEssai.Table<TXiNaturePunition>();
    TypeNaturePunition predefinie = natures.NouvelArticle();
    predefinie.OrigineCreation = AOrigine;
    predefinie.GenrePunition = AGenre;
    return natures.Creer(predefinie);
  }
  uint32_t Lettre() {
    auto& lettres = FEcole.FEssai.Table<TXiLettreType>();
    TypeLettreTypeCP lettre = lettres.NouvelArticle();
    lettre.Libelle = "Convocation";
    auto& fichiers = FEcole.FEssai.Table<TXiFichierExterne>();
    // The letter refers to an external file by number, so a blank file row is created first.
    lettre.NumeroFichierExterne = fichiers.Creer(fichiers.NouvelArticle());
    return lettres.Creer(lettre);
  }
  uint32_t SMS() {
    TypeSMSTypeCP sms = FEcole.FEssai.Table<TXiSMSType>().NouvelArticle();
    sms.Libelle = "Convocation";
    return FEcole.FEssai.Table<TXiSMSType>().Creer(sms);
  }
  // Returns a copy of the row as it is now. Call it again after each change; a copy taken earlier
  // does not follow the table.
  TypeNaturePunition Nature(uint32_t ANature) {
    return FEcole.FEssai.Table<TXiNaturePunition>().Donnees(ANature);
  }

  // Declared first because FLea is created through it. It is also destroyed last, after the
  // service references below have been released.
  essai::TEcoleVieScolaireEssai FEcole;
  uint32_t FLea = FEcole.Eleve("Léa");
  TRef<TServiceNaturePunition> FNatures;
  TRef<TServiceNatureSanction> FSanctions;
  TRef<TServicePoleDisciplinaire> FPoles;
};

TEST_F(NaturesEtPoles, TheGenreDecidesWhetherANewNatureIsScheduled) {
  // Of these four genres only GP_Autre gives a nature that is not scheduled.
  const struct {
    TypeGenrePunition Genre;
    bool Programmable;
  } cas[] = {{GP_Retenues, true}, {GP_TIG, true}, {GP_Devoir, true}, {GP_Autre, false}};
  for (const auto& c : cas) {
    uint32_t nature = 0;
    // The genre's number in the label, with N or M in front, gives every nature created in this
    // test a different label.
    FNatures->Creer("N" + std::to_string(c.Genre), c.Genre, nature);
    EXPECT_EQ(Nature(nature).Programmable, c.Programmable) << c.Genre;
    TypeNaturePunition modele;
    modele.Libelle = "M" + std::to_string(c.Genre);
    modele.GenrePunition = c.Genre;
    // The record asks for the opposite of what is expected, so the check can pass only if the
    // service decides from the genre. For GP_Autre the record says true and the stored nature must
    // say false.
    modele.Programmable = !c.Programmable;
    FNatures->CreerSurModele(modele, nature);
    EXPECT_EQ(Nature(nature).Programmable, c.Programmable) << "whatever the record said";
  }
}

TEST_F(NaturesEtPoles, AnOtherBecomingADetentionGivesEachPunishmentABlankProgrammation) {
  uint32_t nature = 0;
  FNatures->Creer("Travail", GP_Autre, nature);
  // Both punishments exist before the genre changes, so the test covers the catching up of
  // existing rows and not the creation of new ones.
  const uint32_t premiere = Punition(nature), seconde = Punition(nature);
  // This single call must switch the flag on and also create one programmation for each punishment
  // of the nature.
  FNatures->ModifierGenre(nature, GP_Retenues);
  EXPECT_EQ(Nature(nature).GenrePunition, GP_Retenues);
  EXPECT_TRUE(Nature(nature).Programmable);
  EXPECT_EQ(Programmations(premiere), 1u);
  EXPECT_EQ(Programmations(seconde), 1u);
  // Off again: the programmations go.
  FNatures->ModifierProgrammable(nature, false);
  EXPECT_EQ(Programmations(premiere), 0u);
  EXPECT_EQ(Programmations(seconde), 0u);
}

TEST_F(NaturesEtPoles, ANatureNeverBecomesAnExclusionFromACourse) {
  uint32_t nature = 0;
  FNatures->Creer("Retenue", GP_Retenues, nature);
  const uint32_t punition = Punition(nature);
  // The change is refused without an exception: the call returns and the nature keeps its genre
  // and its flag.
  FNatures->ModifierGenre(nature, GP_ExclusionCours);
  EXPECT_EQ(Nature(nature).GenrePunition, GP_Retenues);
  EXPECT_TRUE(Nature(nature).Programmable);
  EXPECT_EQ(Programmations(punition), 0u) << "nothing made either";
}

TEST_F(NaturesEtPoles, PredefinedNaturesAndTheDefaultPoleAreFixed) {
  auto& natures = FEcole.FEssai.Table<TXiNaturePunition>();
  // Predefined natures answer in two ways: changing the label or deleting throws, while changing
  // the scheduling flag returns without doing anything.
  const uint32_t retenue = Predefinie(OCNP_Pre_Retenue, GP_Retenues);
  EXPECT_THROW(FNatures->ModifierLibelle(retenue, "Colle"), EResultat);
  EXPECT_THROW(FNatures->Supprimer(retenue), EResultat);
  // The flag is set through the table because the service ignores the request on a predefined
  // nature. The lambda is called on the spot and gives the modified copy of the row. Starting from
  // true matters: a request for false would then show if it were applied.
  natures.Modifier(retenue, [&] {
    TypeNaturePunition ligne = natures.Donnees(retenue);
    ligne.Programmable = true;
    return ligne;
  }());
  EXPECT_NO_THROW(FNatures->ModifierProgrammable(retenue, false));
  EXPECT_TRUE(Nature(retenue).Programmable) << "a predefined nature is ignored silently";
  auto& poles = FEcole.FEssai.Table<TXiPoleDisciplinaire>();
  uint32_t vide = 0;
  FPoles->Creer("", vide);
  // The default pole is known by its number, held by the table, and not by its empty label. Until
  // this assignment the pole just created is not the one the table treats as default.
  poles.NumeroPoleVide = vide;
  EXPECT_THROW(FPoles->Supprimer(vide), EResultat);
  EXPECT_THROW(FPoles->ModifierLibelle(vide, "Sciences"), EResultat);
  uint32_t sciences = 0;
  FPoles->Creer("Sciences", sciences);
  FPoles->ModifierCoordinateur(sciences, FEcole.FProfesseur);
  EXPECT_EQ(poles.Donnees(sciences).NumeroCoordinateur, FEcole.FProfesseur);
  // No teacher has this number, so the service must check that the coordinator exists before
  // storing it.
  EXPECT_THROW(FPoles->ModifierCoordinateur(sciences, 4242), EExceptionArticleInexistant);
  // An ordinary pole can be deleted, which shows that the refusals above come from the pole being
  // the default one.
  FPoles->Supprimer(sciences);
  EXPECT_FALSE(poles.ArticleExiste(sciences));
}

// A pole that teachers belong to goes with their links, through the links' own service.
TEST_F(NaturesEtPoles, APoleGoesWithItsTeachersLinks) {
  // Created in this test because the fixture does not have it; deleting a pole that has links
  // needs it in the list.
  TServiceInvocable::CreerService<TServiceRelationProfPoleDisciplinaire>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  uint32_t sciences = 0;
  FPoles->Creer("Sciences", sciences);
  auto& liens = FEcole.FEssai.Table<TXiRelationProfPoleDisciplinaire>();
  TypeRelationProfPoleDisciplinaire lien = liens.NouvelArticle();
  lien.NumeroProf = FEcole.FProfesseur;
  lien.NumeroPole = sciences;
  liens.Creer(lien);
  // Without this check the empty results at the end would prove nothing, since they would also
  // hold if the link had never been found.
  ASSERT_EQ(liens.NumerosDePole(sciences).size(), 1u);
  FPoles->Supprimer(sciences);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiPoleDisciplinaire>().ArticleExiste(sciences));
  EXPECT_TRUE(liens.NumerosDePole(sciences).empty());
  // The lookup by teacher is checked as well as the one by pole, so that neither still leads to
  // the deleted link.
  EXPECT_TRUE(liens.NumerosDeProf(FEcole.FProfesseur).empty());
}

TEST_F(NaturesEtPoles, ASanctionNatureWithoutSanctionsChangesGenreAndGoes) {
  uint32_t nature = 0;
  FSanctions->Creer("Avertissement oral", GS_Avertissement, nature);
  auto& natures = FEcole.FEssai.Table<TXiNatureSanction>();
  // No sanction uses this nature, so both the genre change and the deletion are accepted.
  FSanctions->ModifierGenre(nature, GS_Blame);
  EXPECT_EQ(natures.Donnees(nature).GenreSanction, GS_Blame);
  FSanctions->Supprimer(nature);
  EXPECT_FALSE(natures.ArticleExiste(nature));
}

// An "other" nature keeps whatever scheduling it had, so its punishments keep their sessions.
TEST_F(NaturesEtPoles, AGenreChangeClearsTheTemplatesAndOtherKeepsTheSchedule) {
  // Each case gives the genre before, the genre after, the flag expected and the number of
  // programmations expected for the one punishment. GP_TIG to GP_Autre expects true and 1,
  // although a nature created as GP_Autre would start with false.
  const struct {
    TypeGenrePunition Avant, Apres;
    bool Programmable;
    size_t Programmations;
  } cas[] = {{GP_TIG, GP_Autre, true, 1},
             {GP_Retenues, GP_Autre, true, 1},
             {GP_Autre, GP_Devoir, true, 1},
             {GP_Devoir, GP_Autre, true, 1}};
  const uint32_t lettre = Lettre(), sms = SMS();
  for (const auto& c : cas) {
    uint32_t nature = 0;
    FNatures->Creer("N" + std::to_string(c.Avant) + std::to_string(c.Apres), c.Avant, nature);
    // Both templates are set before the genre change, so that finding 0 afterwards means they were
    // cleared.
    FNatures->ModifierLettreType(nature, lettre);
    FNatures->ModifierSMSType(nature, sms);
    const uint32_t punition = Punition(nature);
    // The punishment was inserted without a programmation, so for a nature that is already
    // scheduled the flag is set to true again before the genre changes. The case that starts from
    // GP_Autre skips this step and must get its programmation from the genre change itself.
    if (Nature(nature).Programmable) FNatures->ModifierProgrammable(nature, true);
    FNatures->ModifierGenre(nature, c.Apres);
    const TypeNaturePunition apres = Nature(nature);
    EXPECT_EQ(apres.GenrePunition, c.Apres) << c.Avant << "->" << c.Apres;
    EXPECT_EQ(apres.NumeroLettreType, 0u) << c.Avant << "->" << c.Apres;
    EXPECT_EQ(apres.NumeroSMSType, 0u) << c.Avant << "->" << c.Apres;
    EXPECT_EQ(apres.Programmable, c.Programmable) << c.Avant << "->" << c.Apres;
    EXPECT_EQ(Programmations(punition), c.Programmations) << c.Avant << "->" << c.Apres;
  }
}

// The template services clear a deleted template from every nature, predefined ones included.
TEST_F(NaturesEtPoles, TemplatesAreSetOnPredefinedNaturesAndMustExist) {
  const uint32_t tig = Predefinie(OCNP_Pre_TIG, GP_TIG);
  const uint32_t lettre = Lettre(), sms = SMS();
  FNatures->ModifierLettreType(tig, lettre);
  FNatures->ModifierSMSType(tig, sms);
  EXPECT_EQ(Nature(tig).NumeroLettreType, lettre);
  EXPECT_EQ(Nature(tig).NumeroSMSType, sms);
  // A template number of 0 means none, so this removes the letter. The array form takes a list of
  // natures and an option for what to do on error.
  FNatures->ModifierLettreTypeTableau({tig}, 0, OOT_ContinuerSiErreur);
  FNatures->ModifierSMSTypeTableau({tig}, 0, OOT_ContinuerSiErreur);
  EXPECT_EQ(Nature(tig).NumeroLettreType, 0u);
  EXPECT_EQ(Nature(tig).NumeroSMSType, 0u);
  // The offset gives a number that no template has, so the service must check that the template
  // exists.
  EXPECT_THROW(FNatures->ModifierLettreType(tig, lettre + 4242), EExceptionArticleInexistant);
  EXPECT_THROW(FNatures->ModifierSMSType(tig, sms + 4242), EExceptionArticleInexistant);
  // The genre of a predefined nature is refused with an exception, even though its templates may
  // be changed.
  EXPECT_THROW(FNatures->ModifierGenre(tig, GP_Autre), EResultat);
  EXPECT_EQ(Nature(tig).GenrePunition, GP_TIG);
}

// The opposite of natures of punishment, where a change of genre sets both templates back to 0.
TEST_F(NaturesEtPoles, ASanctionNaturesGenreChangeKeepsItsTemplates) {
  uint32_t nature = 0;
  FSanctions->Creer("Avertissement oral", GS_Avertissement, nature);
  const uint32_t lettre = Lettre(), sms = SMS();
  FSanctions->ModifierLettreType(nature, lettre);
  FSanctions->ModifierSMSType(nature, sms);
  FSanctions->ModifierGenre(nature, GS_Blame);
  const TypeNatureSanction apres = FEcole.FEssai.Table<TXiNatureSanction>().Donnees(nature);
  EXPECT_EQ(apres.GenreSanction, GS_Blame);
  EXPECT_EQ(apres.NumeroLettreType, lettre);
  EXPECT_EQ(apres.NumeroSMSType, sms);
}

TEST_F(NaturesEtPoles, ANatureGoesWithItsPunishmentsOnly) {
  // Needed in the list here because deleting a nature also deletes its punishments.
  TServiceInvocable::CreerService<TServicePunition>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                    FEcole.Base());
  uint32_t nature = 0, autre = 0;
  FNatures->Creer("Travail", GP_Retenues, nature);
  FNatures->Creer("Colle", GP_Retenues, autre);
  // The third punishment belongs to another nature of the same genre, so its survival shows that
  // rows are chosen by nature and not by genre.
  const uint32_t premiere = Punition(nature), seconde = Punition(nature), gardee = Punition(autre);
  auto& punitions = FEcole.FEssai.Table<TXiPunition>();
  FNatures->Supprimer(nature);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiNaturePunition>().ArticleExiste(nature));
  EXPECT_FALSE(punitions.ArticleExiste(premiere));
  EXPECT_FALSE(punitions.ArticleExiste(seconde));
  EXPECT_TRUE(punitions.ArticleExiste(gardee));
}

}  // namespace
}  // namespace calvane
