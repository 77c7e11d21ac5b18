// The timetable pages as a browser's calls reach them: through the session's dispatch, the
// registry's controls and the handlers over the timetable helper.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// The fixture's clock stands on Tuesday 9 December 2025, in week 15. The teacher DUPONT gives
// mathematics to class 3A on Tuesdays at 11h00 (week place 13) all year.
class RequeteHttpEmploiDuTempsTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // The members below are already built when this body runs, so the registry is set up over the
  // base before the teacher, subject and lesson exist. The lesson gets a link to the class and one
  // to the teacher; the teacher's link ties it to the user whose session the tests open.
  RequeteHttpEmploiDuTempsTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    FMatiere = Matiere("MATHEMATIQUES");
    FCours = Cours(13, FMatiere);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    Lien(FCours, TypeGenreRessource::Professeur, FProfesseur);
  }

  // Opens a fresh session for every call, with the asked tab as the only one granted, and signs
  // the parameters with that same tab. Nothing of a session carries over from one call to the
  // next, so a test may change rows between two calls.
  TRegistreWebEssai::TAppelWeb Appeler(const std::string& ANom, O AOnglet,
                                       boost::json::object AParametres = {}) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {AOnglet});
    return FRegistre.AppelWeb(*session, ANom,
                              TRegistreWebEssai::SigneeWeb(AOnglet, std::move(AParametres)));
  }
  // Reduces the reply to one string a lesson, such as "09/12/2025 11:00:00 G0": its date, then its
  // G number. A reply without ListeCours gives an empty list, just as an empty ListeCours does. An
  // element lacking one of the keys makes at() throw, which fails the test.
  static std::vector<std::string> DatesEtStatuts(const boost::json::object& ADonnees) {
    std::vector<std::string> cours;
    if (const boost::json::value* liste = ADonnees.if_contains("ListeCours"))
      for (const auto& element : liste->as_array())
        cours.push_back(std::string(element.at("DateDuCours").at("V").as_string()) + " G" +
                        std::to_string(element.at("G").as_int64()));
    return cours;
  }

  // Declared before the registry, which is built with it: members are initialised in the order of
  // their declaration.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FCours = 0;
  uint32_t FMatiere = 0;
};

TEST_F(RequeteHttpEmploiDuTempsTest, TheTeachersWeekListsHisLessonsWithTheCancelledOnes) {
  TypeAnnulationCours annulation;
  annulation.NumeroCours = FCours;
  annulation.GenreCauseAnnulation = cacManuelle;
  // Only week 16 is cancelled and the lesson's own row is left alone, so week 15 must still come
  // out as G0.
  annulation.DomaineAnnulation.AjouterSemaine(16);
  TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
  struct Cas {
    boost::json::object Parametres;
    std::vector<std::string> Attendus;
  };
  // Weeks 15 and 16 differ by seven days, hence 9 then 16 December at the same hour.
  const Cas cas[] = {
      // No week asked: today's.
      {{}, {"09/12/2025 11:00:00 G0"}},
      {{{"NumeroSemaine", 15}}, {"09/12/2025 11:00:00 G0"}},
      // A cancelled lesson stays in the page, as cancelled.
      {{{"NumeroSemaine", 16}}, {"16/12/2025 11:00:00 G3"}},
  };
  for (const Cas& c : cas) {
    const auto appel = Appeler("PageEmploiDuTemps", O::Onglet_EmploiDuTemps, c.Parametres);
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    EXPECT_EQ(DatesEtStatuts(appel.Donnees()), c.Attendus) << boost::json::serialize(c.Parametres);
    // Only the homework-book tab asks for the detached entries.
    EXPECT_FALSE(appel.Donnees().contains("existeCDTsDetaches"));
  }
}

// A school year that opens on a Tuesday: its first week begins the Monday before, outside the
// year, and still shows the lessons of its days within the year.
TEST_F(RequeteHttpEmploiDuTempsTest, TheFirstWeekOfAYearOpeningMidweekShowsItsLessons) {
  // 2 September 2025 is a Tuesday, so week 1 starts on Monday the 1st, a day before the year does.
  // The Tuesday lesson falls on the very first day of the year and must not be lost with that
  // Monday. The dates are set before the call, which counts week 1 from them.
  ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(EncoderDate(2025, 9, 2),
                                                                    EncoderDate(2026, 7, 3), true);
  const auto appel = Appeler("PageEmploiDuTemps", O::Onglet_EmploiDuTemps, {{"NumeroSemaine", 1}});
  EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(DatesEtStatuts(appel.Donnees()), std::vector<std::string>{"02/09/2025 11:00:00 G0"})
      << boost::json::serialize(appel.Reponse);
}

TEST_F(RequeteHttpEmploiDuTempsTest, TheHomeworkBookTabSaysWhetherTheTeacherKeepsDetachedEntries) {
  // Asks for the same week each time and checks that the lesson list stays the same, so that
  // detached entries never pass for lessons. The key must be there even when the answer is no,
  // since at() throws without it.
  const auto detaches = [&] {
    const auto appel =
        Appeler("PageEmploiDuTemps", O::Onglet_Saisie_CahierDeTextes, {{"NumeroSemaine", 15}});
    EXPECT_EQ(DatesEtStatuts(appel.Donnees()), std::vector<std::string>{"09/12/2025 11:00:00 G0"});
    return appel.Donnees().at("existeCDTsDetaches");
  };
  // The flag is compared whole: its value is the text "false" and not a JSON boolean.
  EXPECT_EQ(detaches(), boost::json::parse(R"({"_T":2,"V":"false"})"));
  // An entry of another teacher's detached lesson is not his.
  const uint32_t autre = Professeur("MARTIN", "Paul");
  // Builds a detached lesson, its link to a teacher and a homework-book entry on it. Only the link
  // names the teacher, so the two calls below differ in nothing else. All the rows are in week 5
  // while the page is asked for week 15: the flag does not depend on the week shown.
  const auto detacher = [&](uint32_t AProfesseur) {
    TypeDetachementCDT detachement;
    detachement.Place = 13;
    detachement.Duree = 1;
    detachement.NumeroMatiere = FMatiere;
    detachement.DomaineDetachement.AjouterSemaine(5);
    // Created first, because the link and the entry both refer to it by this number.
    const uint32_t numero = TableDeBase<TXiDetachementCDT>(*FBase).Creer(detachement);
    TypeRelationDetachementCDTRessource lien;
    lien.NumeroDetachementCDT = numero;
    lien.NumeroRessource = AProfesseur;
    lien.GenreRessource = TypeGenreRessource::Professeur;
    lien.NumeroMatiere = FMatiere;
    lien.DomaineRelation.AjouterSemaine(5);
    TableDeBase<TXiRelationDetachementCDTRessource>(*FBase).Creer(lien);
    TypeCahierDeTexte cahier;
    cahier.Domaine.AjouterSemaine(5);
    cahier.NumeroDetachementCDT = numero;
    TableDeBase<TXiCahierDeTexte>(*FBase).Creer(cahier);
  };
  detacher(autre);
  EXPECT_EQ(detaches(), boost::json::parse(R"({"_T":2,"V":"false"})"));
  // The other teacher's entry is still there; the flag turns true through this one alone.
  detacher(FProfesseur);
  EXPECT_EQ(detaches(), boost::json::parse(R"({"_T":2,"V":"true"})"));
}

TEST_F(RequeteHttpEmploiDuTempsTest, ThePresenceWeeksAreTheWeeksOfTheTeachersLessons) {
  TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(FCours);
  // The lesson runs all year and AjouterIntervalle adds to the weeks already held, so they are
  // emptied first; otherwise the answer could not be [3..5].
  ligne.DomaineCours.Vider();
  ligne.DomaineCours.AjouterIntervalle(3, 5);
  TableDeBase<TXiCours>(*FBase).Modifier(FCours, ligne);
  // The teacher is named by his ident, which IdentDeNumero derives from the row number, and not by
  // the row number itself.
  const auto appel = Appeler(
      "PageEmploiDuTemps_DomainePresence", O::Onglet_EmploiDuTempsProfesseur,
      {{"Ressource",
        {{"N", std::to_string(TableDeBase<TXiProfesseur>(*FBase).IdentDeNumero(FProfesseur))},
         {"G", 3}}}});
  EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(appel.Donnees().at("Domaine"), boost::json::parse(R"({"_T":8,"V":"[3..5]"})"))
      << boost::json::serialize(appel.Reponse);
}

// Neither handler journals a line, and the registry holds their own classes.
TEST_F(RequeteHttpEmploiDuTempsTest, BothPagesAreAnsweredByTheirOwnHandlers) {
  TRef<TJournalWebEssai> exceptions = Creer<TJournalWebEssai>("Exceptions");
  Appeler("PageEmploiDuTemps", O::Onglet_EmploiDuTemps);
  // The message after << is evaluated only when the check fails, that is when there is a first
  // line to show; front() is not reached on an empty journal.
  EXPECT_TRUE(exceptions->Lignes.empty()) << exceptions->Lignes.front();
  // Both pairs deduce to two const char*, which the braced list needs, as its elements must share
  // one type.
  for (const auto& [nom, classe] : {std::pair{"PageEmploiDuTemps", "TRequeteHttpEmploiDuTemps"},
                                    std::pair{"PageEmploiDuTemps_DomainePresence",
                                              "TRequeteHttpEmploiDuTempsDomainePresence"}}) {
    TRequeteHttpConsultation* requete = FRegistre.RegistreWeb().GetRequeteConsultation(nom);
    // Stops the test here, as the next line dereferences the pointer.
    ASSERT_NE(requete, nullptr) << nom;
    EXPECT_EQ(std::string(requete->Classe().Nom), classe);
  }
}

}  // namespace
}  // namespace calvane
