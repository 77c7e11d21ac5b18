/*
 * Checks which news items reach a pupil, guardian, tutor or staff member, and when an item counts
 * as read. The path starts with an item and its kinds of public, continues with address rows to a
 * class, group or person, and ends in the queries, which go from a pupil to his classes and
 * groups. The later tests cover the tables around the items: categories and their pictures, answer
 * lists and questionnaire answers, with their uniqueness and deletion rules. The fixture supplies
 * the classes, pupils and category that the tests share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/internet/Requetes_Actualite.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// A pupil in classes 3A and 3B for the whole year, a pupil of 4C, and the
// news items addressed to those classes or to a teacher by name.
class RequetesActualiteTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The first pupil belongs to two classes so that an item sent to both can show up twice if
  // duplicates are not removed. The second, in 4C, is the control who must not receive those
  // items.
  RequetesActualiteTest() {
    F3A = NouvelleClasse("3A");
    F3B = NouvelleClasse("3B");
    F4C = NouvelleClasse("4C");
    FEleve = NouvelEleve("MARTIN");
    Membre(FEleve, TypeGenreRessource::Classe, F3A);
    Membre(FEleve, TypeGenreRessource::Classe, F3B);
    FAutre = NouvelEleve("DURAND");
    Membre(FAutre, TypeGenreRessource::Classe, F4C);
    // A category is needed before any item: the table refuses an item without one, and Actualite
    // uses FCategorie for all of its items.
    TypeInternetCategorie categorie = Table<TXiInternetCategorie>().NouvelArticle();
    categorie.Nom = "Vie de l'établissement";
    FCategorie = Table<TXiInternetCategorie>().Creer(categorie);
  }

  TRequetesActualite& Actualites() { return Requetes<TRequetesActualite>(); }

  // APublics says which kinds of reader the item is meant for; it does not say who they are. Until
  // Adresser adds a row, the item has no addressee. An AReponse other than Aucune is what the
  // tests use to make a questionnaire.
  uint32_t Actualite(TypeListeInternetPublics APublics,
                     TypeGenreReponseInternetInfosDiverses AReponse = Aucune) {
    TypeInternetInfosDiverses info = Table<TXiInternetInfosDiverses>().NouvelArticle();
    // The counter is incremented before use, so titles run "Info 1", "Info 2" and so on within one
    // test.
    info.Titre = "Info " + std::to_string(++FNombre);
    info.ListePublics = APublics;
    info.GenreReponse = AReponse;
    info.NumeroCategorie = FCategorie;
    return Table<TXiInternetInfosDiverses>().Creer(info);
  }
  // Adds one address row. APublic is a number in the table implied by AGenre, so the same number
  // under another kind is another addressee. ALu sets the read flag stored on that row.
  uint32_t Adresser(uint32_t AActualite, TypeGenreInternetPublic AGenre, uint32_t APublic,
                    bool ALu = false) {
    TypeInternetRelationActualitePublic relation;
    relation.NumeroInternetActualite = AActualite;
    relation.GenrePublic = AGenre;
    relation.NumeroPublic = APublic;
    relation.ActualiteLu = ALu;
    return Table<TXiInternetRelationActualitePublic>().Creer(relation);
  }
  // The answer is recorded under the pupil, even when it is the guardians' reading that a test
  // goes on to check.
  uint32_t Repondre(uint32_t AQuestionnaire, uint32_t AEleve) {
    TypeInternetReponseQuest reponse;
    reponse.NumeroInternetInfosDiverses = AQuestionnaire;
    reponse.NumeroEleve = AEleve;
    reponse.TexteReponse = "Oui";
    return Table<TXiInternetReponseQuest>().Creer(reponse);
  }

  uint32_t F3A = 0;
  uint32_t F3B = 0;
  uint32_t F4C = 0;
  uint32_t FEleve = 0;
  uint32_t FAutre = 0;
  uint32_t FCategorie = 0;
  int FNombre = 0;
};

TEST_F(RequetesActualiteTest, AClassesItemsReachItsFamiliesByTheirKindOfPublic) {
  // Two conditions are combined below: the address must lead to one of the pupil's classes, and
  // the item's publics must include the reader's kind. Questionnaires are the exception for
  // guardians.
  const uint32_t pourEleves = Actualite({InternetPublic_Eleve});
  Adresser(pourEleves, InternetPublic_Classe, F3A);
  const uint32_t pourTous = Actualite({InternetPublic_Eleve, InternetPublic_Parent});
  Adresser(pourTous, InternetPublic_Classe, F3A);
  // Addressed to both classes of the pupil, this item must still appear once in his list.
  Adresser(pourTous, InternetPublic_Classe, F3B);
  // Its publics name pupils alone, yet guardians get it because it expects an answer. The tutor
  // does not, so the exception does not extend to him.
  const uint32_t questionnaire = Actualite({InternetPublic_Eleve}, OuiNon);
  Adresser(questionnaire, InternetPublic_Classe, F3B);
  const uint32_t autreClasse = Actualite({InternetPublic_Eleve, InternetPublic_Parent});
  Adresser(autreClasse, InternetPublic_Classe, F4C);
  // Goes to 3A, the pupil's class, but is expected for the tutor alone, which shows that the class
  // address is not sufficient by itself.
  const uint32_t pourTuteurs = Actualite({InternetPublic_MaitreDeStage});
  Adresser(pourTuteurs, InternetPublic_Classe, F3A);
  const struct {
    const char* Nom;
    uint32_t Eleve;
    TypeGenreInternetPublic Genre;
    Numeros Attendu;
  } cas[] = {
      {"the pupil, each item once",
       FEleve,
       InternetPublic_Eleve,
       {pourEleves, pourTous, questionnaire}},
      {"his guardians: no pupils' item, every questionnaire",
       FEleve,
       InternetPublic_Parent,
       {pourTous, questionnaire}},
      {"his internship tutor", FEleve, InternetPublic_MaitreDeStage, {pourTuteurs}},
      {"a pupil of another class", FAutre, InternetPublic_Eleve, {autreClasse}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Actualites().ActualitesDEleve(c.Eleve, c.Genre), c.Attendu) << c.Nom;
    // For these pupil-based kinds, the general query must give the same list as the one dedicated
    // to pupils.
    EXPECT_EQ(Actualites().ActualitesDeRessource(c.Eleve, c.Genre), c.Attendu) << c.Nom;
  }
}

// A group made of class 3A: its items reach the pupils of 3A, once with the
// class's own.
TEST_F(RequetesActualiteTest, AGroupsItemsReachThePupilsOfItsClasses) {
  TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
  groupe.NomCALVANE = "Latin";
  groupe.NomZAV = "Latin";
  const uint32_t latin = Table<TXiGroupe>().Creer(groupe);
  // This row is what connects the group to the pupil: he is never made a member of the group
  // directly, so the query has to go from group to class to pupil.
  TypeRelationGroupeComposante composante;
  composante.NumeroGroupe = latin;
  composante.GenreComposante = TypeGenreRessource::Classe;
  composante.NumeroComposante = F3A;
  Table<TXiRelationGroupeComposante>().Creer(composante);
  const uint32_t pourLeGroupe = Actualite({InternetPublic_Eleve});
  Adresser(pourLeGroupe, InternetPublic_Groupe, latin);
  // Reachable by two routes, through the group and through 3A, and expected once.
  const uint32_t pourLesDeux = Actualite({InternetPublic_Eleve});
  Adresser(pourLesDeux, InternetPublic_Groupe, latin);
  Adresser(pourLesDeux, InternetPublic_Classe, F3A);
  EXPECT_EQ(Actualites().ActualitesDEleve(FEleve, InternetPublic_Eleve),
            (Numeros{pourLeGroupe, pourLesDeux}));
  EXPECT_TRUE(Actualites().ActualitesDEleve(FAutre, InternetPublic_Eleve).empty());
}

TEST_F(RequetesActualiteTest, StaffReadTheItemsAddressedToThemAndClassesReadNothing) {
  const uint32_t premiere = Actualite({InternetPublic_Professeur});
  const uint32_t seconde = Actualite({InternetPublic_Professeur});
  // seconde is addressed before premiere, while the expected list has premiere first: the result
  // follows the items and not the address rows.
  Adresser(seconde, InternetPublic_Professeur, 7);
  Adresser(premiere, InternetPublic_Professeur, 7);
  // premiere lists teachers as its public, but staff member 7 still reads it. For staff the
  // address row decides, and number 7 as teacher and as staff are two addressees.
  Adresser(premiere, InternetPublic_Personnel, 7);
  Adresser(premiere, InternetPublic_Classe, F3A);
  EXPECT_EQ(Actualites().ActualitesDeRessource(7, InternetPublic_Professeur),
            (Numeros{premiere, seconde}));
  EXPECT_EQ(Actualites().ActualitesDeRessource(7, InternetPublic_Personnel), Numeros{premiere});
  // An address row to 3A exists, so the empty result comes from the kind asked for: a class is an
  // addressee but not a reader.
  EXPECT_TRUE(Actualites().ActualitesDeRessource(F3A, InternetPublic_Classe).empty());
  EXPECT_ANY_THROW(Adresser(premiere, InternetPublic_Professeur, 7))
      << "one row per item and addressee";
}

TEST_F(RequetesActualiteTest, AGuardianHasReadAnItemOnceTheFamilyAnsweredIt) {
  const uint32_t questionnaire = Actualite({InternetPublic_Parent}, OuiNon);
  Adresser(questionnaire, InternetPublic_Classe, F3A);
  // The pupil's own row is marked read. It makes the item read for him and leaves it unread for
  // his guardians, whose reading depends on an answer.
  Adresser(questionnaire, InternetPublic_Eleve, FEleve, true);
  Adresser(questionnaire, InternetPublic_Professeur, 7, false);
  EXPECT_FALSE(Actualites().EstActualiteLue(questionnaire, FEleve, InternetPublic_Parent));
  EXPECT_TRUE(Actualites().EstActualiteLue(questionnaire, FEleve, InternetPublic_Eleve));
  // This row exists with its flag false, whereas teacher 8 below has no row; both give false,
  // without an exception.
  EXPECT_FALSE(Actualites().EstActualiteLue(questionnaire, 7, InternetPublic_Professeur));
  EXPECT_FALSE(Actualites().EstActualiteLue(questionnaire, 8, InternetPublic_Professeur))
      << "not addressed to him";
  const uint32_t reponse = Repondre(questionnaire, FEleve);
  EXPECT_TRUE(Actualites().EstActualiteLue(questionnaire, FEleve, InternetPublic_Parent));
  // The answer counts for its own pupil's family and must not mark the item read for another's.
  EXPECT_FALSE(Actualites().EstActualiteLue(questionnaire, FAutre, InternetPublic_Parent));
  EXPECT_ANY_THROW(Repondre(questionnaire, FEleve)) << "one answer per pupil and questionnaire";
  auto& reponses = Table<TXiInternetReponseQuest>();
  // The same record serves both reads, so it still holds the first answer when the failing read
  // starts. The check after that read covers what a failure leaves in it.
  TypeInternetReponseQuest lue;
  ASSERT_TRUE(reponses.LireReponse(questionnaire, FEleve, lue));
  EXPECT_EQ(lue.TexteReponse, "Oui");
  EXPECT_FALSE(reponses.LireReponse(questionnaire, FAutre, lue));
  EXPECT_EQ(lue.TexteReponse, "");
  EXPECT_EQ(reponses.ReponsesDEleve(FEleve), Numeros{reponse});
  EXPECT_EQ(reponses.ReponsesDeQuestionnaire(questionnaire), Numeros{reponse});
}

TEST_F(RequetesActualiteTest, PredefinedCategoriesAreUniqueAndProtected) {
  auto& categories = Table<TXiInternetCategorie>();
  TypeInternetCategorie divers = categories.NouvelArticle();
  // The origin is what makes this category predefined; the one built in the fixture leaves it at
  // its default.
  divers.OrigineCreation = OCIC_Pre_Divers;
  divers.Nom = "Divers";
  divers.Publiee = true;
  const uint32_t predefinie = categories.Creer(divers);
  // The new name rules out a clash of names, so the refusal comes from the repeated origin.
  divers.Nom = "Divers bis";
  EXPECT_THROW(categories.Creer(divers), EExceptionCreationImpossible);
  TypeInternetCategorie sorties = categories.NouvelArticle();
  sorties.Nom = "Sorties de 3e";
  const uint32_t autre = categories.Creer(sorties);
  EXPECT_EQ(categories.CategorieDOrigine(OCIC_Pre_Divers), predefinie);
  EXPECT_FALSE(categories.EstModifiable(predefinie));
  EXPECT_FALSE(categories.EstSupprimable(predefinie));
  EXPECT_TRUE(categories.EstModifiable(autre));
  EXPECT_TRUE(categories.EstSupprimable(FCategorie));
  // A missing number gives false and does not throw, so false can mean either protected or absent.
  EXPECT_FALSE(categories.EstModifiable(9999));
  EXPECT_TRUE(categories.EstPubliee(predefinie));
  // sorties never set Publiee, so a new category is unpublished by default.
  EXPECT_FALSE(categories.EstPubliee(autre));
}

TEST_F(RequetesActualiteTest, AnAnswerListsNameIsUnique) {
  auto& listes = Table<TXiInternetEnumere>();
  const uint32_t oui = listes.Creer(TypeInternetEnumere{0, "Participation", false});
  // The last field differs from the first list's, which does not help: the name alone must be
  // unique.
  EXPECT_THROW(listes.Creer(TypeInternetEnumere{0, "Participation", true}),
               EExceptionCreationImpossible);
  const uint32_t autre = listes.Creer(TypeInternetEnumere{0, "Repas", true});
  // Works on a local copy, so the stored row changes only if Modifier accepts it. Renaming has to
  // respect the same rule as creation.
  TypeInternetEnumere renommee = listes.Donnees(autre);
  renommee.Nom = "Participation";
  EXPECT_ANY_THROW(listes.Modifier(autre, renommee));
  EXPECT_EQ(listes.Donnees(oui).Nom, "Participation");
  // After the refused change the stored name is still the old one, so the refusal left no partial
  // update.
  EXPECT_EQ(listes.Donnees(autre).Nom, "Repas");
}

TEST_F(RequetesActualiteTest, AnItemNeedsACategoryButNoAnswerListNorAuthor) {
  auto& infos = Table<TXiInternetInfosDiverses>();
  const uint32_t info = Actualite({InternetPublic_Eleve});
  // The title is set and the category left at its default, to isolate the missing category as the
  // cause of the refusal.
  TypeInternetInfosDiverses sansCategorie = infos.NouvelArticle();
  sansCategorie.Titre = "Sans catégorie";
  EXPECT_ANY_THROW(infos.Creer(sansCategorie));
  EXPECT_EQ(infos.InfosDeCategorie(FCategorie), Numeros{info});
  // Actualite sets neither an answer list nor an author, so both numbers stay 0. Items with 0 are
  // still found by searching for 0, which works as the value for none.
  EXPECT_EQ(infos.InfosDEnumere(0), Numeros{info});
  EXPECT_EQ(infos.InfosDAuteur(0, GIA_Administratif), Numeros{info});
}

// An answer stands for one live pupil and one live questionnaire: neither may be deleted while
// it is kept (the pupil's and the item's deletions remove their answers first).
TEST_F(RequetesActualiteTest, AnAnswerHoldsItsPupilAndItsQuestionnaire) {
  const uint32_t questionnaire = Actualite({InternetPublic_Parent}, OuiNon);
  // Zero and a missing number are tested for both references: here 0 is not accepted as none,
  // unlike the optional picture of a category.
  const struct {
    const char* Nom;
    uint32_t Questionnaire;
    uint32_t Eleve;
  } refusees[] = {{"no pupil", questionnaire, 0},
                  {"a missing pupil", questionnaire, 9999},
                  {"no questionnaire", 0, FEleve},
                  {"a missing questionnaire", 9999, FEleve}};
  for (const auto& cas : refusees) {
    SCOPED_TRACE(cas.Nom);
    EXPECT_THROW(Repondre(cas.Questionnaire, cas.Eleve), EExceptionReferencementInvalide);
  }
  const uint32_t reponse = Repondre(questionnaire, FEleve);
  // The answer table is asked about each pupil separately: it refers to the one who answered and
  // not to the other.
  EXPECT_TRUE(Table<TXiEleve>().EstReferenceDepuisTable(FEleve, &Table<TXiInternetReponseQuest>()));
  EXPECT_FALSE(
      Table<TXiEleve>().EstReferenceDepuisTable(FAutre, &Table<TXiInternetReponseQuest>()));
  // Deletion order matters: the questionnaire is refused while the answer exists, and the same
  // call succeeds once the answer is gone.
  EXPECT_THROW(Table<TXiInternetInfosDiverses>().Supprimer(questionnaire),
               EExceptionReferencementArticleSurSuppression);
  Table<TXiInternetReponseQuest>().Supprimer(reponse);
  EXPECT_TRUE(Table<TXiInternetInfosDiverses>().Supprimer(questionnaire));
}

// A category's picture is a live file or none; the file is not deleted under the category.
TEST_F(RequetesActualiteTest, ACategoryHoldsItsPicture) {
  auto& fichiers = Table<TXiFichierExterne>();
  TypeFichierExterne image = fichiers.NouvelArticle();
  image.CheminRelatif = "categories/sorties.jpg";
  const uint32_t fichier = fichiers.Creer(image);
  auto& categories = Table<TXiInternetCategorie>();
  TypeInternetCategorie categorie = categories.NouvelArticle();
  categorie.Nom = "Sorties";
  // A nonzero number must name an existing file, so 9999 is refused; the same record is then
  // reused with the real file.
  categorie.NumeroFichierExterne = 9999;
  EXPECT_THROW(categories.Creer(categorie), EExceptionReferencementInvalide);
  categorie.NumeroFichierExterne = fichier;
  const uint32_t avecImage = categories.Creer(categorie);
  EXPECT_THROW(fichiers.Supprimer(fichier), EExceptionReferencementArticleSurSuppression);
  // Setting the reference to 0 releases the file, which can then be deleted while the category
  // itself stays.
  TypeInternetCategorie sansImage = categories.Donnees(avecImage);
  sansImage.NumeroFichierExterne = 0;
  categories.Modifier(avecImage, sansImage);
  EXPECT_TRUE(fichiers.Supprimer(fichier));
}

}  // namespace
}  // namespace calvane
