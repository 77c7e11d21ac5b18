/*
 * Pins down how values and rows are written into JSON replies and read back from a client. The
 * first tests use the static helpers of TXmlUtilitaireProduit on bare objects. The others use a
 * TXmlDonnee over a test base, where row identifiers are enciphered while a TCryptageXml is lent
 * to it and plain decimal otherwise. Readers report success by their return value and overwrite
 * their output even on several failures, so the tests start from a different value to make that
 * visible.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"

namespace calvane {
namespace {

using P = TXmlUtilitaireProduit;
using essai::TBaseEspacesEssai;

// Typed values are objects holding their text under "V"; at() throws when the variable or that
// member is missing.
std::string TexteVariableReponses(const boost::json::object& AObjet, std::string_view ANom) {
  return std::string(AObjet.at(ANom).at("V").as_string());
}

TEST(XmlUtilitaireProduitTest, ValuesAreWrittenAsTheirTexts) {
  boost::json::object reponse;
  // With the last argument true, a zero date is left out altogether and the null return says so.
  EXPECT_EQ(P::CreerDateTime(reponse, "Zero", 0, true), nullptr);
  EXPECT_FALSE(reponse.contains("Zero"));
  P::CreerDateTime(reponse, "Minuit", EncoderDate(2013, 9, 5), true);
  // Notes have two decimals, a comma and no leading zero, so 0.5 becomes ",50" and 0 becomes
  // ",00". CreerDouble below keeps just the digits needed: 12.5 gives "12,5".
  P::CreerDoubleNote(reponse, "Demi", 0.5);
  P::CreerDoubleNote(reponse, "Note", 12.5);
  P::CreerDoubleNote(reponse, "Nulle", 0);
  P::CreerDouble(reponse, "Double", 12.5);
  P::CreerColor(reponse, "Systeme", -5);
  // The low byte is written first: 0x123456 comes out as 56, 34, 12.
  P::CreerColor(reponse, "Couleur", 0x123456);
  P::CreerBoolean(reponse, "Vrai", true);
  // Above the largest signed 32-bit value, so a conversion through a signed integer would show as
  // a negative text.
  P::CreerCardinal(reponse, "Cardinal", 4000000000u);
  // The control characters 0x01 and 0x7F are dropped from the text, while the tab is kept.
  P::CreerString(reponse, "Texte", std::string("a\x01\tb\x7F"));
  // With the last argument false the bare string is stored, without the object that carries "V"
  // and "_T".
  P::CreerString(reponse, "SansType", "x", false);
  const std::pair<const char*, const char*> attendus[] = {
      {"Minuit", "05/09/2013"},   {"Demi", ",50"},        {"Note", "12,50"},      {"Nulle", ",00"},
      {"Double", "12,5"},         {"Systeme", "#F0F0F0"}, {"Couleur", "#563412"}, {"Vrai", "true"},
      {"Cardinal", "4000000000"}, {"Texte", "a\tb"},
  };
  for (const auto& [nom, texte] : attendus)
    EXPECT_EQ(TexteVariableReponses(reponse, nom), texte) << nom;
  EXPECT_EQ(reponse.at("Minuit").at("_T"), 7);
  EXPECT_EQ(reponse.at("Demi").at("_T"), 19);
  EXPECT_EQ(reponse.at("SansType"), "x");
}

TEST(XmlUtilitaireProduitTest, ReadersResetAndCheckTheKind) {
  struct Cas {
    const char* Texte;
    bool Attendu;
  };
  // "1" and "true" in any case read as true. Other texts, the empty one included, read as false
  // but still count as found.
  for (const Cas& cas : {Cas{"1", true}, Cas{"true", true}, Cas{"TRUE", true}, Cas{"True", true},
                         Cas{"0", false}, Cas{"yes", false}, Cas{"", false}}) {
    boost::json::object donnees;
    P::CreerVariable(donnees, "B", TypeHttpVariable::TypeHttpBoolean, cas.Texte, true);
    // Starts from the opposite of the expected value, so the check fails if the reader leaves its
    // output alone.
    bool valeur = !cas.Attendu;
    EXPECT_TRUE(P::GetBoolean(&donnees, "B", valeur));
    EXPECT_EQ(valeur, cas.Attendu) << cas.Texte;
  }
  boost::json::object donnees;
  P::CreerString(donnees, "Long", std::string(1200, 'a'));
  std::string texte;
  // A length of -1 does not mean unlimited: 1200 characters are cut to 1000.
  EXPECT_TRUE(P::GetString(&donnees, "Long", -1, texte));
  EXPECT_EQ(texte.size(), 1000u);
  // A text read as a cardinal: found, value 0.
  uint32_t cardinal = 7;
  EXPECT_TRUE(P::GetCardinal(&donnees, "Long", cardinal));
  EXPECT_EQ(cardinal, 0u);
  EXPECT_FALSE(P::GetCardinal(&donnees, "Absent", cardinal));
  // Inactive elements only are marked.
  P::CreerNoeud(donnees, "Actif", 3, "Libellé");
  P::CreerNoeud(donnees, "Inactif", -1);
  EXPECT_TRUE(P::SetActif(donnees, "Actif", true));
  EXPECT_TRUE(P::SetActif(donnees, "Inactif", false));
  EXPECT_FALSE(donnees.at("Actif").as_object().contains("A"));
  // The mark is "A" with the text "1", and it means inactive; an active element is recognised by
  // having no "A".
  EXPECT_EQ(donnees.at("Inactif").at("A"), "1");
  // A kind of -1 is not written, so the element has no "G".
  EXPECT_FALSE(donnees.at("Inactif").as_object().contains("G"));
}

// FXmlDonnee is built from FBase and must stay declared after it. It starts without a cipher;
// FCryptage is used only while a test lends it.
class XmlDonneeTest : public ::testing::Test {
 protected:
  TBaseEspacesEssai FBase;
  TXmlDonnee FXmlDonnee{*FBase.Base};
  TRef<TCryptageXml> FCryptage = Creer<TCryptageXml>(4242, false);
};

TEST_F(XmlDonneeTest, ARowWrittenUnderALentCipherReadsAsZeroOnceItIsWithdrawn) {
  boost::json::object reponse;
  {
    // Lends the cipher for this block only; its destructor withdraws it, as the null Cryptage()
    // after the block confirms.
    TPretCryptageXml pret(FXmlDonnee, FCryptage.get());
    FXmlDonnee.CreerNoeudParGenre(reponse, "Eleve", FBase.Eleve,
                                  TypeHttpRessource::HttpRessource_Eleve);
    uint32_t numero = 0;
    TypeHttpRessource genre{};
    EXPECT_TRUE(FXmlDonnee.GetNumeroEtGenreJSON(&reponse.at("Eleve").as_object(), numero, genre));
    EXPECT_EQ(numero, FBase.Eleve);
    EXPECT_EQ(genre, TypeHttpRessource::HttpRessource_Eleve);
  }
  EXPECT_EQ(FXmlDonnee.Cryptage(), nullptr);
  // Starts at 99 to show that a failed read resets the number to 0 and does not leave the old
  // value.
  uint32_t numero = 99;
  TypeHttpRessource genre{};
  EXPECT_FALSE(FXmlDonnee.GetNumeroEtGenreJSON(&reponse.at("Eleve").as_object(), numero, genre));
  EXPECT_EQ(numero, 0u);
  // Only the identifier was enciphered: label and kind can still be read once the cipher is gone.
  EXPECT_EQ(reponse.at("Eleve").at("L"), "MARTIN Élodie");
  EXPECT_EQ(reponse.at("Eleve").at("G"), 4);
}

// Labels of the tutors' and disciplines' builders: a tutor as name and first-name initial, a
// discipline by its label or, without one, by its name.
TEST_F(XmlDonneeTest, TutorsAndDisciplinesAreLabelledByTheirBuilders) {
  auto& disciplines = FBase.Base->Table<TXiDiscipline>();
  const uint32_t avecLibelle = disciplines.Creer(TypeDiscipline{0, "L", 0, "Lettres"});
  const uint32_t sansLibelle = disciplines.Creer(TypeDiscipline{0, "HG", 0, ""});
  auto& maitres = FBase.Base->Table<TXiMaitreDeStage>();
  TypeMaitreDeStage maitre = maitres.NouvelArticle();
  maitre.Nom = "BERNARD";
  maitre.Prenoms = "Émile";
  // Both numbers are copied from the pupil's row, so the tutor carries a value that already exists
  // in the base.
  maitre.NumeroAuthentifiant = maitre.NumeroAuthentifiantENT =
      FBase.Base->Table<TXiEleve>().Donnees(FBase.Eleve).NumeroAuthentifiant;
  auto& entreprises = FBase.Base->Table<TXiEntreprise>();
  // The company is created first because the tutor's row needs its number.
  maitre.NumeroEntreprise = entreprises.Creer(entreprises.NouvelArticle());
  const uint32_t bernard = maitres.Creer(maitre);
  TXmlDonnee donnee(*FBase.Base);
  ASSERT_NE(donnee.FDiscipline, nullptr);
  ASSERT_NE(donnee.FMaitreDeStage, nullptr);
  EXPECT_EQ(donnee.FDiscipline->StrLibelle(avecLibelle), "Lettres");
  EXPECT_EQ(donnee.FDiscipline->StrLibelle(sansLibelle), "HG");
  // Number 0 stands for no row and gives an empty label, not an error.
  EXPECT_EQ(donnee.FDiscipline->StrLibelle(0), "");
  // The initial has to be taken as a whole character: "É" takes two bytes in UTF-8, and cutting
  // after one would leave invalid text.
  EXPECT_EQ(donnee.FMaitreDeStage->StrLibelle(bernard), "BERNARD É.");
  EXPECT_EQ(donnee.UtilitaireParGenre(TypeHttpRessource::HttpRessource_MaitreDeStage),
            donnee.FMaitreDeStage);
}

TEST_F(XmlDonneeTest, OutsideACallIdentifiersArePlainDecimal) {
  auto objet = FXmlDonnee.ArticleToJSON(FBase.Responsable,
                                        TypeHttpRessource::HttpRessource_Responsable, {}, -1);
  ASSERT_TRUE(objet);
  // The identifier sent to the client comes from IdentDeNumero and is not the row number passed to
  // ArticleToJSON.
  const uint32_t ident = FBase.Base->Table<TXiResponsable>().IdentDeNumero(FBase.Responsable);
  EXPECT_EQ(boost::json::serialize(*objet),
            R"({"L":"DURAND Paul","N":")" + std::to_string(ident) + R"(","G":5})");
  // Without label asked and with no kind: only the identifier.
  EXPECT_EQ(boost::json::serialize(FXmlDonnee.FEleve->ArticleToJSON(0, {}, -1, -1, true)),
            R"({"N":"0"})");
  // No builder by kind for subjects, and a kind out of range reads nothing.
  boost::json::object reponse;
  // The refusal is a null return, and the reply gains no empty element.
  EXPECT_EQ(
      FXmlDonnee.CreerNoeudParGenre(reponse, "M", 1, TypeHttpRessource::HttpRessource_Matiere),
      nullptr);
  EXPECT_TRUE(reponse.empty());
  // The "N" alone would be readable as 12, but kind 99 makes the whole element unreadable: number
  // and kind are both reset.
  boost::json::object etranger = {{"G", 99}, {"N", "12"}};
  uint32_t numero = 5;
  TypeHttpRessource genre = TypeHttpRessource::HttpRessource_Eleve;
  EXPECT_FALSE(FXmlDonnee.GetNumeroEtGenreJSON(&etranger, numero, genre));
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(genre, TypeHttpRessource::HttpRessource_Aucune);
}

}  // namespace
}  // namespace calvane
