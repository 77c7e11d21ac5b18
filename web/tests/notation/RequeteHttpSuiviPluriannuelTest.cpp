// A pupil's follow-up over the years: the past years from the history table, the current one
// computed, one node per discipline and year, a family limited to today and to its own pupil.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/notation/RequeteHttpSuiviPluriannuel.h"
#include "web/tests/WebEssai.h"
#include "web/tests/notation/UtilitairesNotationEssai.h"

namespace calvane {
namespace {

// Maths and physics are sciences; Martin of 3A has 10 in maths in October and 20 in physics in
// February, after the clock's day.
using essai::TUtilitairesNotationEssai;

// Calls the request's handler directly, without the registry the other tests go through, and
// checks the reply as text. The base class supplies the school's data and FOutils the tools and
// the clock.
class RequeteHttpSuiviPluriannuelTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  RequeteHttpSuiviPluriannuelTest() {
    // The discipline is created first, because both subjects must store its number.
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = "Sciences";
    FSciences = Table<TXiMetaMatiere>().Creer(meta);
    TypeMatiere maths = Table<TXiMatiere>().Donnees(FMaths);
    maths.NumeroMetaMatiere = FSciences;
    Table<TXiMatiere>().Modifier(FMaths, maths);
    const uint32_t physique = NouvelleMatiere("Physique");
    TypeMatiere ligne = Table<TXiMatiere>().Donnees(physique);
    ligne.NumeroMetaMatiere = FSciences;
    Table<TXiMatiere>().Modifier(physique, ligne);
    // Physics gets a service of its own, with another teacher, so that one discipline gathers two
    // services of the same class.
    const uint32_t servicePhysique = Service(GS_Matiere, physique, FAutre, F3A, 0, 0);
    Note(Devoir(FServiceT, {.Principale = T(0)}), FEleve3A, N(10));
    // Dated after the clock's day, it tells limited and unlimited readers apart: (10 + 20) / 2 =
    // 15 with it, 10 without.
    Note(Devoir(servicePhysique, {.Date = EncoderDate(2026, 2, 2), .Principale = T(0)}), FEleve3A,
         N(20));
  }
  // Writes one past year of Martin in sciences and returns the number of the row. It also creates
  // a class row at each call; the first is expected to appear under number 1 in the reply.
  uint32_t Historique(uint32_t AAnnee, TypeNote AEleve, TypeNote AClasse) {
    TypeClasseHistorique classe;
    classe.Ident = Table<TXiClasseHistorique>().NouvelIdent();
    classe.Nom = "4e B";
    TypeHistorique ligne = Table<TXiHistorique>().NouvelArticle();
    ligne.EstPere = true;
    ligne.Annee = AAnnee;
    ligne.NumeroEleve = FEleve3A;
    ligne.NumeroMetaMatiere = FSciences;
    ligne.GenreClasseHistorique = CH_ClasseHistorique;
    // The class is created here because its number goes into the row, through the base class's
    // Creer, as the row itself is below.
    ligne.NumeroClasse = Table<TXiClasseHistorique>().TCustomXi::Creer(&classe);
    ligne.MoyenneEleve = AEleve;
    ligne.MoyenneClasse = AClasse;
    // Written without the checks of its many references, as an import keeps it.
    ligne.Ident = Table<TXiHistorique>().NouvelIdent();
    return Table<TXiHistorique>().TCustomXi::Creer(&ligne);
  }
  // The reply's XML, null when there is none.
  std::string Demander(TypeGenreEspace AEspace, uint32_t AEleve, uint32_t AMembre) {
    // The session is built by hand for the space asked, with the fixture's clock.
    auto session =
        Creer<TParametresHttpSessionMrv>(9, AEspace, nullptr, TypeEtatModeExclusifHttp::emeh_Normal,
                                         "", "", TRef<ICryptageXml>(), nullptr, FHorloge);
    session->FNumeroUtilisateur = 7;
    boost::json::object racine{{"xml", "<PageSuiviPluriannuel><Eleve N=\"" +
                                           std::to_string(AEleve) +
                                           "\" G=\"4\"/></PageSuiviPluriannuel>"}};
    boost::json::object reponse;
    {
      // The inner block ends the life of parametres before reponse is read, so whatever it writes,
      // even on destruction, is in by then.
      TParametresHttpConsultation parametres(*session, "PageSuiviPluriannuel", racine, nullptr,
                                             reponse, nullptr, nullptr, FHorloge);
      // The member is the pupil on whose behalf the user asks. The teacher's requests pass 0; a
      // parent's pass a pupil's number.
      parametres.NumeroMembre = AMembre;
      FRequete->Traiter(parametres);
    }
    const boost::json::value* texte = reponse.if_contains("xml");
    // The text may be plain or wrapped under V. The lookup can give null, which is why the pointer
    // is tested again before it is read.
    if (texte && texte->is_object()) texte = texte->as_object().if_contains("V");
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }
  // Counts by restarting one character after each match, so overlapping matches would count too.
  // AMotif must not be empty.
  static size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
    size_t nombre = 0;
    for (size_t i = ATexte.find(AMotif); i != std::string::npos; i = ATexte.find(AMotif, i + 1))
      ++nombre;
    return nombre;
  }

  // Must come first: the clock's reference and the request below are both initialized from it.
  TUtilitairesNotationEssai FOutils{*FBase};
  THorlogeWebEssai& FHorloge = FOutils.FHorloge;
  TRef<TRequeteHttpSuiviPluriannuel> FRequete =
      Creer<TRequeteHttpSuiviPluriannuel>(nullptr, *FOutils.FUtilitaires);
  // The constructor's body gives it the real number, after this initial value.
  uint32_t FSciences = 0;
};

// Martin has grades this year, but without a past year they are not shown. The pattern closes the
// root right after the message, so nothing else can follow it.
TEST_F(RequeteHttpSuiviPluriannuelTest, AnEmptyHistoryAnswersTheMessageOnly) {
  const std::string xml = Demander(TypeGenreEspace::Espace_Professeur, FEleve3A, 0);
  EXPECT_NE(xml.find("<PageSuiviPluriannuelReponse><Message T=\"" +
                     std::to_string(static_cast<int>(TypeHttpVariable::TypeHttpString)) +
                     "\">Le suivi pluriannuel n'est pas disponible pour cet élève</Message>"
                     "</PageSuiviPluriannuelReponse>"),
            std::string::npos)
      << xml;
}

TEST_F(RequeteHttpSuiviPluriannuelTest, PastAndCurrentYearsOfADiscipline) {
  Historique(2024, N(12), N(11));
  const std::string xml = Demander(TypeGenreEspace::Espace_Professeur, FEleve3A, 0);
  EXPECT_NE(xml.find("<Annee G=\"2024\"><Classe N=\"1\" L=\"4e B\"/></Annee>"), std::string::npos)
      << xml;
  // The current year's class comes with the number and name of 3A, while the past one has those of
  // the history's class row.
  EXPECT_NE(xml.find("<Annee G=\"2025\"><Classe N=\"" + std::to_string(F3A) + "\" L=\"3A\"/>"),
            std::string::npos)
      << xml;
  // One discipline node, its past year, then one current-year node for its two services.
  EXPECT_EQ(Occurrences(xml, "<Matiere "), 1u) << xml;
  // Kept as the starting point of the searches below, so that they skip the list of classes, which
  // also has Annee nodes.
  const size_t matiere =
      xml.find("<Matiere N=\"" + std::to_string(FSciences) + "\" L=\"Sciences\"");
  ASSERT_NE(matiere, std::string::npos) << xml;
  EXPECT_LT(matiere, xml.find("<Annee G=\"2024\"><MoyenneEleve", matiere)) << xml;
  EXPECT_NE(xml.find(">12,00</MoyenneEleve><MoyenneClasse T=\"", matiere), std::string::npos)
      << xml;
  // Maths and physics are two services of the same discipline, and must be merged into one node
  // for the year.
  EXPECT_EQ(Occurrences(xml, "<Annee G=\"2025\"><MoyenneEleve"), 1u) << xml;
  // The mean of the two services is (10 + 20) / 2 = 15, February's grade included.
  EXPECT_NE(xml.find(">15,00</MoyenneEleve>", matiere), std::string::npos)
      << "a teacher sees every grade\n"
      << xml;
}

// The disciplines carry their rank in the meta-subjects' display order: "Lettres", shown first
// by its order, ranks before "Sciences" though made after it.
TEST_F(RequeteHttpSuiviPluriannuelTest, EachDisciplineCarriesItsDisplayRank) {
  // The orders are set against the creation sequence: Sciences, made by the fixture, takes 2, and
  // Lettres, made afterwards, takes 1.
  TypeMetaMatiere sciences = Table<TXiMetaMatiere>().Donnees(FSciences);
  sciences.Ordre = 2;
  Table<TXiMetaMatiere>().Modifier(FSciences, sciences);
  TypeMetaMatiere lettres = Table<TXiMetaMatiere>().NouvelArticle();
  lettres.Libelle = "Lettres";
  lettres.Ordre = 1;
  const uint32_t numeroLettres = Table<TXiMetaMatiere>().Creer(lettres);
  // Reads back the sciences row just written and stores a copy under Lettres. Both rows stay, so
  // both disciplines have a past year.
  TypeHistorique ligne = Table<TXiHistorique>().Donnees(Historique(2024, N(12), N(11)));
  ligne.NumeroMetaMatiere = numeroLettres;
  // The copy needs a key of its own, as it still holds the one of the row it was read from.
  ligne.Ident = Table<TXiHistorique>().NouvelIdent();
  Table<TXiHistorique>().TCustomXi::Creer(&ligne);
  const std::string xml = Demander(TypeGenreEspace::Espace_Professeur, FEleve3A, 0);
  // The searched text stops just before the value of P, so the conversion starts on the digits and
  // ends at the closing quote. A discipline not found gives -1, but its failure is already
  // recorded.
  auto rang = [&xml](uint32_t AMeta, const std::string& ALibelle) {
    const std::string debut =
        "<Matiere N=\"" + std::to_string(AMeta) + "\" L=\"" + ALibelle + "\" P=\"";
    const size_t position = xml.find(debut);
    EXPECT_NE(position, std::string::npos) << xml;
    return position == std::string::npos ? -1 : std::stoi(xml.substr(position + debut.size()));
  };
  EXPECT_LT(rang(numeroLettres, "Lettres"), rang(FSciences, "Sciences")) << xml;
}

TEST_F(RequeteHttpSuiviPluriannuelTest, AParentSeesHisChildUpToTodayOnly) {
  Historique(2024, N(12), N(11));
  // The member and the pupil asked are the same here, which is the case a parent is entitled to.
  const std::string parent = Demander(TypeGenreEspace::Espace_Parent, FEleve3A, FEleve3A);
  // October's 10 stands alone in the average; the 15 checked next would mean that February's 20
  // had been counted.
  EXPECT_NE(parent.find(">10,00</MoyenneEleve>"), std::string::npos) << parent;
  EXPECT_EQ(parent.find(">15,00</MoyenneEleve>"), std::string::npos) << parent;
  // The parent of another pupil gets no XML at all, which Demander returns as an empty string, and
  // not even the message of an empty history.
  EXPECT_EQ(Demander(TypeGenreEspace::Espace_Parent, FEleve3A, FEleve3B), "");
}

}  // namespace
}  // namespace calvane
