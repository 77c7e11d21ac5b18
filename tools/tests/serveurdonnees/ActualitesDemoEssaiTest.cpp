/*
 * Sends web entries about news items to AppliquerActualiteDemo and reads their effect back from
 * the tables of the kept base. The fixture makes a category, two lists of answers and seven items
 * once for the whole program, and the tests share those items with whatever answers earlier tests
 * left on them. A test therefore compares the state before and after its own entry, or relies on
 * an item that no other test answers. Saisie builds the entry, with Texte or Choix for its answer;
 * Reponse, Rangs and Lue read the stored result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/formatage/DateHeure.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/ActualitesDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// The web members' genre of a parent.
constexpr int64_t KParentActualite = 5;
// The day of every entry, inside the items' weeks of publication.
constexpr const char* KMomentActualite = "07/12/2026 10:30:00";

// The items of the cases, made once on the kept base: the base is the program's.
struct TActualitesEssai {
  // Row numbers in the items' table, 0 until the item is made. This one asks no question: a reader
  // can mark it read, and an answer with a text is refused.
  uint32_t Plaine = 0;
  uint32_t Texte = 0;
  uint32_t OuiNon = 0;
  uint32_t Ateliers = 0;
  // Its list takes a single choice. The entries sent about it are all refused, so the last test
  // can require that it has no answer at all.
  uint32_t UnSeulAtelier = 0;
  // Its publication ends on 6 December 2026, one day before KMomentActualite.
  uint32_t Close = 0;
  uint32_t PourDupont = 0;
};

// An item of 4A's families and pupils (or of DUPONT by name), from the autumn to the summer, or
// ending the day before the entries for a closed one.
uint32_t CreerActualite(TBaseXiMrv& ABase, uint32_t ACategorie, const char* ATitre,
                        TypeGenreReponseInternetInfosDiverses AGenre, uint32_t AEnumere = 0,
                        bool AClose = false, uint32_t APourProfesseur = 0) {
  // Makes the item's row, then the row that names its recipient, and returns the item's number.
  // The recipient is the teacher when APourProfesseur is not 0, and the class 4A otherwise.
  auto& actualites = TableDeBase<TXiInternetInfosDiverses>(ABase);
  TypeInternetInfosDiverses actualite = actualites.NouvelArticle();
  actualite.NumeroCategorie = ACategorie;
  actualite.NumeroEnumere = AEnumere;
  actualite.Titre = ATitre;
  actualite.GenreReponse = AGenre;
  // A text question takes 10 characters here: "Très bien" has 9 and passes, "Onze lettres" has 12
  // and is refused. The other kinds carry no size.
  actualite.TailleReponse = AGenre == Textuelle ? 10 : 0;
  actualite.DateDePublicationDebut = EncoderDateHeure(2026, 9, 1);
  actualite.DateDePublicationFin =
      AClose ? EncoderDateHeure(2026, 12, 6) : EncoderDateHeure(2027, 6, 30);
  actualite.InfoPubliee = true;
  // The three publics are included for all the items, DUPONT's too. What sets his item apart is
  // the recipient row below, and the refusal of a parent's entry about it rests on that row.
  actualite.ListePublics.Inclure(InternetPublic_Eleve);
  actualite.ListePublics.Inclure(InternetPublic_Parent);
  actualite.ListePublics.Inclure(InternetPublic_Professeur);
  TypeInternetRelationActualitePublic destinataire;
  // The item has to be created first, since the recipient row refers to it by the number that
  // Creer returns.
  destinataire.NumeroInternetActualite = actualites.Creer(actualite);
  destinataire.GenrePublic = APourProfesseur ? InternetPublic_Professeur : InternetPublic_Classe;
  destinataire.NumeroPublic =
      APourProfesseur ? APourProfesseur : TableDeBase<TXiClasse>(ABase).ChercherParNom("4A", false);
  TableDeBase<TXiInternetRelationActualitePublic>(ABase).Creer(destinataire);
  return destinataire.NumeroInternetActualite;
}

class ActualitesDemo : public essai::TEssaiSaisieVieScolaireDemo {
 protected:
  // Finds DUPONT before the items are made, because one of them is addressed to him by his number.
  void SetUp() override {
    TEssaiSaisieVieScolaireDemo::SetUp();
    // A fatal assertion in the parent's SetUp leaves that function alone, so this check is what
    // stops here before FBase is used.
    if (HasFatalFailure()) return;
    FDupont = essai::ProfesseurDupontDemo(*FBase);
    ASSERT_NE(FDupont, 0u);
    // The initialiser runs once, for the first test of the fixture; later tests are new objects
    // that take the same numbers. It uses the captured fixture during that run alone, so no
    // pointer to a finished test is kept. Making the items in each test would instead add new rows
    // to the shared base every time.
    static const TActualitesEssai actualites = [this] {
      TActualitesEssai faites;
      TypeInternetCategorie categorie;
      categorie.Nom = "Questionnaires de l'essai";
      categorie.Publiee = true;
      const uint32_t numero = TableDeBase<TXiInternetCategorie>(*FBase).Creer(categorie);
      auto& enumeres = TableDeBase<TXiInternetEnumere>(*FBase);
      auto& lignes = TableDeBase<TXiInternetListeReponse>(*FBase);
      // The last value tells the two lists apart: the first accepts several workshops in one
      // answer, the second a single one, which is why "[1,2]" is refused for UnSeulAtelier while
      // "[1,3]" is accepted for Ateliers.
      const uint32_t plusieurs =
          enumeres.Creer(TypeInternetEnumere{0, "Ateliers de l'essai", true});
      const uint32_t un = enumeres.Creer(TypeInternetEnumere{0, "Un atelier de l'essai", false});
      for (const uint32_t liste : {plusieurs, un}) {
        // Ranks start again at 1 for each list: Théâtre 1, Échecs 2, Chorale 3. A choice names
        // these ranks, so "[1,3]" means Théâtre and Chorale, and "[4]" is outside the list.
        uint32_t rang = 0;
        for (const char* atelier : {"Théâtre", "Échecs", "Chorale"})
          lignes.Creer(TypeInternetListeReponse{0, liste, ++rang, atelier});
      }
      faites.Plaine = CreerActualite(*FBase, numero, "Réunion", Aucune);
      faites.Texte = CreerActualite(*FBase, numero, "Remarques", Textuelle);
      faites.OuiNon = CreerActualite(*FBase, numero, "Voyage", OuiNon);
      faites.Ateliers = CreerActualite(*FBase, numero, "Ateliers", Enumere, plusieurs);
      faites.UnSeulAtelier = CreerActualite(*FBase, numero, "Un atelier", Enumere, un);
      faites.Close = CreerActualite(*FBase, numero, "Fermé", Textuelle, 0, true);
      faites.PourDupont = CreerActualite(*FBase, numero, "Conseil", Aucune, 0, false, FDupont);
      return faites;
    }();
    FActualites = actualites;
  }

  // An entry of that user about that item, with an answer when given, dated KMomentActualite; a
  // parent's about Léa (row 1).
  boost::json::object Saisie(uint32_t AUtilisateur, int64_t AGenre, uint32_t AActualite,
                             std::optional<boost::json::object> AReponse = std::nullopt) {
    // The item's row number travels as text, as the child's does below.
    boost::json::object donnees{
        {"Actualite", boost::json::object{{"N", std::to_string(AActualite)}}}};
    // A pupil or a teacher answers for himself, so his entry names no child.
    if (AGenre == KParentActualite) donnees["Eleve"] = boost::json::object{{"N", "1"}, {"G", 4}};
    if (AReponse) donnees["Reponse"] = std::move(*AReponse);
    boost::json::object saisie = essai::SaisieEnClair(AUtilisateur, AGenre, std::move(donnees));
    // The date goes beside the user in InfosSaisie and not among the data. Fixing it keeps the
    // entry inside the publication weeks whatever day the tests run, and lets the answer's date be
    // checked exactly.
    saisie["InfosSaisie"].as_object()["DateServeurHttp"] =
        boost::json::object{{"_T", 7}, {"V", KMomentActualite}};
    return saisie;
  }
  static boost::json::object Texte(const std::string& ATexte) {
    return boost::json::object{{"Texte", ATexte}};
  }
  // The chosen ranks are sent as one bracketed text inside a typed value, for example "[1,3]", and
  // not as a JSON array.
  static boost::json::object Choix(const std::string& AChoix) {
    return boost::json::object{{"Choix", boost::json::object{{"_T", 11}, {"V", AChoix}}}};
  }
  // Léa's family's answer to the item; nothing when it has none.
  std::optional<TypeInternetReponseQuest> Reponse(uint32_t AActualite) {
    // The result is a copy of the row, so an answer read before an entry can still be compared
    // with the one read after it.
    auto& reponses = TableDeBase<TXiInternetReponseQuest>(*FBase);
    const uint32_t numero = reponses.ChercherReponse(AActualite, 1);
    if (numero == 0) return std::nullopt;
    return reponses.Donnees(numero);
  }
  // Turns the stored set of ranks into a list in rising order by testing 1 to 52 in turn. The
  // choice "[1,3]" comes back as {1, 3}, and an answer made of text alone as an empty list.
  static std::vector<int32_t> Rangs(const TypeInternetReponseQuest& AReponse) {
    TypeDomaine domaine;
    domaine.FSemaines = AReponse.ReponseEnumere.FSemaines;
    std::vector<int32_t> rangs;
    for (int32_t rang = 1; rang <= 52; ++rang)
      if (domaine.Contient(rang)) rangs.push_back(rang);
    return rangs;
  }
  bool Lue(uint32_t AActualite, TypeGenreInternetPublic APublic, uint32_t ALecteur) {
    return TableDeBase<TXiInternetRelationActualitePublic>(*FBase).EstActualiteLue(
        AActualite, APublic, ALecteur);
  }

  uint32_t FDupont = 0;
  TActualitesEssai FActualites;
};

// Léa's father answers each kind of question for her, on the entry's day, as given on the web;
// a second entry changes the answer in place, and the answer row is what is told to the clients.
TEST_F(ActualitesDemo, TheFamilyAnswersEachKindOfQuestionAndMayChangeItsAnswer) {
  // The second answer differs from the first in all three cases, so it too must yield a command.
  // For the workshops, "[2]" followed by "[1,3]" must leave {1, 3}: adding the new choice to the
  // old one would give {1, 2, 3}. A yes or no is stored as a rank too, with an empty text.
  const struct {
    const char* Cas;
    uint32_t Actualite;
    boost::json::object Premiere;
    boost::json::object Seconde;
    std::string Texte;
    std::vector<int32_t> Rangs;
  } cas[] = {{"texte", FActualites.Texte, Texte("Très bien"), Texte("Bien"), "Bien", {}},
             {"oui ou non", FActualites.OuiNon, Choix("[1]"), Choix("[2]"), "", {2}},
             {"ateliers", FActualites.Ateliers, Choix("[2]"), Choix("[1,3]"), "", {1, 3}}};
  for (const auto& un : cas) {
    const auto premiere =
        AppliquerActualiteDemo(Saisie(1, KParentActualite, un.Actualite, un.Premiere));
    ASSERT_TRUE(premiere.has_value()) << un.Cas;
    EXPECT_EQ(premiere->size(), 1u) << un.Cas;
    // Read between the two entries: its Ident shows below that the second entry changed this row
    // and did not make another.
    const std::optional<TypeInternetReponseQuest> avant = Reponse(un.Actualite);
    ASSERT_TRUE(avant.has_value()) << un.Cas;
    const auto seconde =
        AppliquerActualiteDemo(Saisie(1, KParentActualite, un.Actualite, un.Seconde));
    ASSERT_TRUE(seconde.has_value()) << un.Cas;
    EXPECT_EQ(seconde->size(), 1u) << un.Cas;
    const std::optional<TypeInternetReponseQuest> reponse = Reponse(un.Actualite);
    ASSERT_TRUE(reponse.has_value()) << un.Cas;
    EXPECT_EQ(reponse->Ident, avant->Ident) << un.Cas;
    EXPECT_EQ(reponse->TexteReponse, un.Texte) << un.Cas;
    EXPECT_EQ(Rangs(*reponse), un.Rangs) << un.Cas;
    EXPECT_TRUE(reponse->ReponseSurInternet) << un.Cas;
    // The answer bears the date sent in the entry, 7 December 2026 at 10:30, and not the time at
    // which the test runs.
    EXPECT_DOUBLE_EQ(reponse->DateReponse, EncoderDateHeure(2026, 12, 7, 10, 30)) << un.Cas;
  }
}

// Each reader says he has read a plain item: the family with an empty answer for its child, the
// pupil and the teacher on their own row of the item's publics, made for the pupil, who reads it
// through her class; saying it again changes nothing.
TEST_F(ActualitesDemo, EachReaderMarksAPlainItemReadOnce) {
  // An entry without an answer is how a reader says he has read a plain item.
  ASSERT_TRUE(AppliquerActualiteDemo(Saisie(1, KParentActualite, FActualites.Plaine)).has_value());
  const std::optional<TypeInternetReponseQuest> famille = Reponse(FActualites.Plaine);
  ASSERT_TRUE(famille.has_value());
  EXPECT_EQ(famille->TexteReponse, "");
  EXPECT_TRUE(Rangs(*famille).empty());
  // This asks that the entry be accepted, whether or not it gives commands, since an optional
  // holding an empty list still counts as true.
  ASSERT_TRUE(AppliquerActualiteDemo(Saisie(1, essai::KGenreEleveDemo, FActualites.Plaine)));
  EXPECT_TRUE(Lue(FActualites.Plaine, InternetPublic_Eleve, 1));
  // Checked before DUPONT's entry, so that the mark found after it can come from that entry alone.
  EXPECT_FALSE(Lue(FActualites.PourDupont, InternetPublic_Professeur, FDupont));
  ASSERT_TRUE(AppliquerActualiteDemo(Saisie(FDupont, KGenreEnseignant, FActualites.PourDupont)));
  EXPECT_TRUE(Lue(FActualites.PourDupont, InternetPublic_Professeur, FDupont));
  for (const auto& [genre, utilisateur] :
       {std::pair{KParentActualite, 1u}, std::pair{essai::KGenreEleveDemo, 1u},
        std::pair{KGenreEnseignant, FDupont}}) {
    const uint32_t actualite =
        genre == KGenreEnseignant ? FActualites.PourDupont : FActualites.Plaine;
    const auto encore = AppliquerActualiteDemo(Saisie(utilisateur, genre, actualite));
    ASSERT_TRUE(encore.has_value()) << genre;
    // An empty list is not a refusal: the entry is accepted, but as nothing changed there is
    // nothing to tell the clients.
    EXPECT_TRUE(encore->empty()) << genre;
  }
}

// A closed questionnaire, an item of another reader, an answer by one who is not of the
// family, or an answer that does not fit its question is refused and leaves the family's answer
// as it was.
TEST_F(ActualitesDemo, AnAnswerOutOfReachOrNotFittingItsQuestionIsRefused) {
  const uint32_t texte = FActualites.Texte;
  const uint32_t atelier = FActualites.UnSeulAtelier;
  // The choice "[1]" fits the question and Léa is the father's child, so the missing date is what
  // this case tests.
  boost::json::object sansDate = Saisie(1, KParentActualite, atelier, Choix("[1]"));
  sansDate["InfosSaisie"].as_object().erase("DateServeurHttp");
  boost::json::object autreEnfant = Saisie(1, KParentActualite, FActualites.OuiNon, Choix("[1]"));
  // The father stays the user, but the entry now names a child who is not his.
  autreEnfant["donnees"].as_object()["Eleve"] = boost::json::object{{"N", "999999"}};
  // Actualite repeats the item named inside the entry, so that the loop can read the family's
  // answer to it before and after.
  const struct {
    const char* Cas;
    uint32_t Actualite;
    boost::json::object Saisie;
  } refus[] = {
      {"questionnaire clos", FActualites.Close,
       Saisie(1, KParentActualite, FActualites.Close, Texte("Oui"))},
      {"élève", texte, Saisie(1, essai::KGenreEleveDemo, texte, Texte("Oui"))},
      {"professeur", FActualites.OuiNon,
       Saisie(FDupont, KGenreEnseignant, FActualites.OuiNon, Choix("[1]"))},
      {"enfant d'un autre parent", FActualites.OuiNon, autreEnfant},
      {"parent inconnu", atelier, Saisie(999, KParentActualite, atelier, Choix("[1]"))},
      {"actualité d'un autre lecteur", FActualites.PourDupont,
       Saisie(1, KParentActualite, FActualites.PourDupont)},
      {"sans date", atelier, sansDate},
      {"texte trop long", texte, Saisie(1, KParentActualite, texte, Texte("Onze lettres"))},
      {"texte vide", texte, Saisie(1, KParentActualite, texte, Texte("  "))},
      {"sans réponse", atelier, Saisie(1, KParentActualite, atelier)},
      {"deux ateliers d'un choix unique", atelier,
       Saisie(1, KParentActualite, atelier, Choix("[1,2]"))},
      {"atelier hors de la liste", atelier, Saisie(1, KParentActualite, atelier, Choix("[4]"))},
      {"aucun atelier", atelier, Saisie(1, KParentActualite, atelier, Choix("[]"))},
      {"ni oui ni non", FActualites.OuiNon,
       Saisie(1, KParentActualite, FActualites.OuiNon, Choix("[3]"))},
      {"réponse à une information", FActualites.Plaine,
       Saisie(1, KParentActualite, FActualites.Plaine, Texte("Lu"))}};
  for (const auto& cas : refus) {
    // The text and yes-or-no items may already have an answer from an earlier test, so the case
    // compares with what it finds and does not assume there is none.
    const std::optional<TypeInternetReponseQuest> avant = Reponse(cas.Actualite);
    EXPECT_FALSE(AppliquerActualiteDemo(cas.Saisie).has_value()) << cas.Cas;
    const std::optional<TypeInternetReponseQuest> apres = Reponse(cas.Actualite);
    // This has to be fatal: past it, an answer found before guarantees one after, and both can be
    // read below.
    ASSERT_EQ(apres.has_value(), avant.has_value()) << cas.Cas;
    if (!avant) continue;
    EXPECT_EQ(apres->TexteReponse, avant->TexteReponse) << cas.Cas;
    EXPECT_EQ(Rangs(*apres), Rangs(*avant)) << cas.Cas;
  }
  // These two items receive no accepted answer in any test, so their absence can be required
  // outright, whatever the order of the tests.
  EXPECT_FALSE(Reponse(FActualites.Close).has_value());
  EXPECT_FALSE(Reponse(atelier).has_value());
}

}  // namespace
}  // namespace calvane
