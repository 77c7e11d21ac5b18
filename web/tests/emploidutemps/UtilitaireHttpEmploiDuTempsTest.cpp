/*
 * Checks what the timetable tool answers to web requests: weeks with lessons, lists of courses,
 * calendar links, status labels, the resources of a course and the homework-book members. A test
 * writes rows into its own base, has Appel build the request, calls the tool directly and compares
 * the JSON left in FReponse or in an object it passes. Request, reply and sessions are members of
 * the fixture, so a test that makes several calls has to clear the reply between them. Most
 * helpers return row numbers, while the JSON names rows by their idents, hence the many calls to
 * IdentDeNumero. Two further fixtures build on the first, one for class timetables and one for
 * progressions.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <deque>

#include "http/cryptage/HttpCryptage.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

using R = TypeHttpRessource;

// The calendar-link key of the tests.
constexpr TGUID kCleCalendrier{0x01234567, 0x89AB, 0xCDEF, {1, 2, 3, 4, 5, 6, 7, 8}};

// No meetings nor main teachers; every precision right or none.
class TDonneesDroitsVides : public IDonneesDroitsHttp {
 public:
  bool PrecisionDroitExiste(TypeGenrePrecisionDroit, uint32_t, TypeGenrePrecisionDroitSur,
                            uint32_t) override {
    return Precisions;
  }
  // The single answer given for whatever precise right is asked. It is false unless a test sets
  // it, which has to happen before the request is run.
  bool Precisions = false;
  bool SessionRencontre(uint32_t, TypeSessionRencontreDroits&) override { return false; }
  std::vector<uint32_t> SessionsRencontresProfesseur(uint32_t) override { return {}; }
  std::vector<uint32_t> SessionsRencontresEleve(uint32_t) override { return {}; }
  std::vector<uint32_t> ElevesDuResponsable(uint32_t) override { return {}; }
  bool EstProfesseurPrincipal(uint32_t) override { return false; }
  int32_t ModeConnexionApplication() override { return 4; }
};

// Week 1 starts on Monday 1 September 2025; the year's last day, Friday 3 July 2026, is in
// week 44. Year places: ten a day over seven-day weeks (70 a week); week places count
// Monday to Friday only (Friday's last slot is 49).
class UtilitaireHttpEmploiDuTempsTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // CoursDeClasse gives this subject to the courses it makes, so the subject has to exist before a
  // test body starts.
  UtilitaireHttpEmploiDuTempsTest() { FMaths = Matiere("Mathématiques"); }

  // Makes a course of 3A at a week place, held from week ADebut to week AFin inclusive. For
  // example (2, 3, 5) is Monday's slot 2, 10h00, in weeks 3, 4 and 5.
  uint32_t CoursDeClasse(uint32_t APlace, int32_t ADebut, int32_t AFin) {
    const uint32_t cours = Cours(APlace, FMaths);
    TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(cours);
    // AjouterIntervalle adds to the weeks already there, and a new course comes with weeks of its
    // own. Without emptying the set first, the course would also be held outside the range asked.
    ligne.DomaineCours.Vider();
    ligne.DomaineCours.AjouterIntervalle(ADebut, AFin);
    TableDeBase<TXiCours>(*FBase).Modifier(cours, ligne);
    Lien(cours, TypeGenreRessource::Classe, FClasseA);
    return cours;
  }
  // The cancellation is a row of its own and the course keeps the week in its own set. That is why
  // a request can still list the lesson as cancelled. Calling this for another week adds another
  // row.
  void Annuler(uint32_t ACours, int32_t ASemaine) {
    TypeAnnulationCours annulation;
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation.AjouterSemaine(ASemaine);
    TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
  }
  // Builds the call but does not run it: the test may still set the tab, the member or the user on
  // the result. It replaces FRacine and does not empty FReponse, so the calls of one test are to
  // be prepared and run one after the other.
  std::unique_ptr<TParametresHttpConsultation> Appel(TypeGenreEspace AEspace,
                                                     const boost::json::object& ADonnees) {
    // Each call keeps its own session for the whole test.
    TRef<TParametresHttpSessionMrv>& session = FSessions.emplace_back();
    // The new session is stored through the reference to the deque's last element, so FSessions
    // owns it and it outlives the call object that is given a reference to it.
    session = Creer<TParametresHttpSessionMrv>(1001, AEspace, nullptr,
                                               TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                               TRef<ICryptageXml>(), nullptr, FHorloge);
    FRacine = {{"donnees", ADonnees}};
    return std::make_unique<TParametresHttpConsultation>(
        *session, "PageEmploiDuTemps", FRacine, nullptr, FReponse, nullptr, nullptr, FHorloge);
  }
  // A setting of the timetable tab.
  void Publication(const std::string& ANom, uint8_t AType, const std::string& AValeur) {
    // Writes a variable at the end of the path Onglets, Onglet 16, making the two category nodes
    // when they are missing. The value is text whatever its type: "true" for a boolean, "2" for an
    // integer.
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    const auto categorie = [&](uint32_t APere, const std::string& ANomCategorie, uint32_t AIndice) {
      // An ident of 0 means the category is not there yet. Looking first lets a second setting,
      // such as PublierCoursAnnule after PublierICAL, hang from the same nodes instead of from
      // duplicates.
      if (const uint32_t ident = publication.IdentCategorie(APere, ANomCategorie, AIndice))
        return ident;
      TypePublicationSurInternet noeud;
      noeud.IdentPere = APere;
      noeud.Nom = ANomCategorie;
      noeud.Indice = AIndice;
      // Parents are referred to by ident, while Creer returns a row number, so the number has to
      // be converted before it can serve as IdentPere.
      return publication.IdentDeNumero(publication.Creer(noeud));
    };
    TypePublicationSurInternet variable;
    // The inner call runs first and gives the ident of "Onglets" under the root 0; the outer one
    // then finds or makes the tab's node beneath it.
    variable.IdentPere = categorie(categorie(0, "Onglets", 0), "Onglet", 16);
    variable.Nom = ANom;
    variable.TypeVariable = AType;
    variable.Valeur = AValeur;
    publication.Creer(variable);
  }
  // A request names the class by its ident, whereas Lien takes the row number FClasseA. Mixing the
  // two would ask for another class or for none.
  boost::json::object RessourceClasse() {
    return {{"Ressource",
             {{"N", std::to_string(TableDeBase<TXiClasse>(*FBase).IdentDeNumero(FClasseA))},
              {"G", 1}}}};
  }

  // From here the order of declaration is the order of construction, and it matters: each tool is
  // handed references to those above it. The timetable tool needs the homework-book, general and
  // rights tools, the homework-book tool needs the QCM tool, and they all share the base, so none
  // may move above what it uses.
  THorlogeWebEssai FHorloge;
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee, FHorloge);
  TDonneesDroitsVides FDonneesDroits;
  TRef<TUtilitaireHttpDroits> FDroits =
      Creer<TUtilitaireHttpDroits>(*FBase, FXmlDonnee, FDonneesDroits);
  TRef<TUtilitaireHttpQCM> FQCM = Creer<TUtilitaireHttpQCM>(*FBase, FXmlDonnee, FHorloge);
  TRef<TUtilitaireHttpCahierDeTextes> FCahiers = Creer<TUtilitaireHttpCahierDeTextes>(
      *FBase, FXmlDonnee, *FDivers, *FQCM, "0123456789ABCDEF", FHorloge);
  TRef<TUtilitaireHttpEmploiDuTemps> FEmploiDuTemps = Creer<TUtilitaireHttpEmploiDuTemps>(
      *FBase, FXmlDonnee, *FCahiers, *FDivers, *FDroits, kCleCalendrier, FHorloge);
  // Keeps the sessions of past calls until the fixture ends. Adding at the end of a deque leaves
  // references to its elements valid, which a growing vector would not.
  std::deque<TRef<TParametresHttpSessionMrv>> FSessions;
  boost::json::object FRacine;
  boost::json::object FReponse;
  uint32_t FMaths = 0;
};

TEST_F(UtilitaireHttpEmploiDuTempsTest, DomaineDesSemainesOuLaClasseADesCours) {
  // Mondays of weeks 2 to 5: cancelled in week 3, bank holiday on Monday of week 5.
  const uint32_t lundi = CoursDeClasse(2, 2, 5);
  // Only week 3 is taken away here: the course itself still lists weeks 2 to 5, so the
  // cancellation row alone must remove it from the answer.
  Annuler(lundi, 3);
  TableDeBase<TXiJourFerie>(*FBase).Creer(
      TypeJourFerie{0, LundiCahierDeTexteEssai(5), LundiCahierDeTexteEssai(5), "Férié"});
  // A class council in week 7 never counts.
  const uint32_t conseil = CoursDeClasse(12, 7, 7);
  // The council is a course of 3A like the others until its status is changed, so its status is
  // the one reason for week 7 to be missing from the answer.
  TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(conseil);
  ligne.StatutCours = ConseilDeClasse;
  TableDeBase<TXiCours>(*FBase).Modifier(conseil, ligne);
  // The last slot of the year's last day, Friday 3 July 2026.
  CoursDeClasse(49, 44, 44);
  auto appel = Appel(Espace_Professeur, RessourceClasse());
  FEmploiDuTemps->RemplirDomainePresence(*appel, false);
  // Weeks 2 to 5 less 3 (cancelled) and 5 (holiday) leave 2 and 4; the course in the year's last
  // week adds 44. The whole reply is compared, so one member more would fail the test as well.
  EXPECT_EQ(boost::json::value(FReponse),
            boost::json::parse(R"({"donnees":{"Domaine":{"_T":8,"V":"[2,4,44]"}}})"))
      << boost::json::serialize(FReponse);
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, DomaineSansRessourceRefuse) {
  auto appel = Appel(Espace_Professeur, {});
  try {
    // A teacher's request has to name its resource. The pupil's request in JoursDeStageDeLEleve
    // names none and is accepted, because the call's member stands in for it.
    FEmploiDuTemps->RemplirDomainePresence(*appel, false);
    // Reached only when nothing was thrown. Without it a silent return would go unnoticed, since
    // the check after the block could still pass.
    FAIL() << "no exception";
  } catch (const EExceptionConsultationHttp& exception) {
    EXPECT_STREQ(exception.what(), "Erreur Ressource");
  }
  // The refusal comes before anything is written about weeks, yet "donnees" itself is already in
  // the reply; at() would throw if it were not.
  EXPECT_FALSE(FReponse.at("donnees").as_object().contains("Domaine"));
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, CoursParSemaineSelonLeFiltre) {
  const uint32_t cours = CoursDeClasse(2, 3, 4);
  Annuler(cours, 4);
  TypeFiltreCours garder;
  garder.GarderCoursAnnules = true;
  // Weeks 2 to 5: the first place of week 2 to the last of week 5.
  const uint32_t premiere = 70;
  // Year places start at 0, so week 5 covers 280 to 349 and its last place is 5 * 70 - 1. The
  // range includes both ends.
  const uint32_t derniere = 5 * 70 - 1;
  // The result maps a course's row number to the weeks in which it is held within the range. With
  // cancelled lessons kept, week 4 stays, so the one course has weeks 3 and 4.
  const TypeCoursParSemaines avecAnnules = FEmploiDuTemps->CoursDeRessourceParSemaine(
      FClasseA, R::HttpRessource_Classe, garder, premiere, derniere);
  ASSERT_EQ(avecAnnules.size(), 1u);
  TypeDomaine attendu;
  attendu.AjouterIntervalle(3, 4);
  EXPECT_EQ(avecAnnules.at(cours), attendu);
  const TypeCoursParSemaines sansAnnules = FEmploiDuTemps->CoursDeRessourceParSemaine(
      FClasseA, R::HttpRessource_Classe, TypeFiltreCours{}, premiere, derniere);
  // The default filter drops cancelled lessons. The course remains in the result because week 3 is
  // left; at() would throw if it had gone.
  EXPECT_EQ(sansAnnules.at(cours), SemaineSeuleEssai(3));
  // A range that stops before the course's slot in week 4 leaves week 4 out.
  EXPECT_EQ(FEmploiDuTemps
                ->CoursDeRessourceParSemaine(FClasseA, R::HttpRessource_Classe, garder, premiere,
                                             3 * 70 + 1)
                .at(cours),
            SemaineSeuleEssai(3));
  // Another subject in the filter: nothing.
  TypeFiltreCours autreMatiere = garder;
  // The subject is created here and no course uses it. A course whose subject does not match is
  // left out of the map altogether, not kept with an empty set of weeks.
  autreMatiere.NumeroMatiere = Matiere("Physique");
  EXPECT_TRUE(FEmploiDuTemps
                  ->CoursDeRessourceParSemaine(FClasseA, R::HttpRessource_Classe, autreMatiere,
                                               premiere, derniere)
                  .empty());
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, DomaineDePlacesDeLaPremiereALaDerniereSemaine) {
  TypeDomaine domaine;
  // Place 77 lies in week 2, as 77 / 70 is 1 and weeks count from 1; place 212 lies in week 4. The
  // weeks at both ends count whole, even though the range starts and stops inside them.
  FEmploiDuTemps->DomaineDePlaces(70 + 7, 3 * 70 + 2, domaine);
  TypeDomaine attendu;
  attendu.AjouterIntervalle(2, 4);
  EXPECT_EQ(domaine, attendu);
  // The first place is after the last, which must give no week. The set still holds weeks 2 to 4
  // from the call before, so this also checks that the method empties it and does not merely add
  // to it.
  FEmploiDuTemps->DomaineDePlaces(3 * 70, 70, domaine);
  EXPECT_TRUE(domaine.EstVide());
}

// The class timetable of a teacher's request for class 3A, with the given dates.
class RemplirEmploiDuTempsTest : public UtilitaireHttpEmploiDuTempsTest {
 protected:
  // Runs one request in the class tab and returns a copy of the reply's data, which stays good
  // after the next call clears FReponse. The names in ADates are laid over the request, so a
  // filter such as "Matiere" can be passed the same way as a date.
  boost::json::object Remplir(boost::json::object ADates, bool AAvecCoursAnnules) {
    // Several calls are made in one test. Members left over from the previous reply would
    // otherwise be taken for part of this one.
    FReponse.clear();
    boost::json::object donnees = RessourceClasse();
    for (auto& [nom, valeur] : ADates) donnees[nom] = valeur;
    auto appel = Appel(Espace_Professeur, donnees);
    // Appel leaves the tab unset. It has to be set before the request runs, because the answer
    // depends on it: a class gets its calendar link in this tab and not in the teacher's own.
    appel->Onglet = static_cast<int32_t>(TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse);
    FEmploiDuTemps->RemplirEmploiDuTemps(*appel, AAvecCoursAnnules);
    // The reply's data.
    return FReponse.contains("donnees") ? FReponse.at("donnees").as_object()
                                        : boost::json::object{};
  }
  // The weeks are written as text, as in "[3..5]" for weeks 3, 4 and 5 or "[2,4,44]" for single
  // weeks.
  static boost::json::object Domaine(const char* ASemaines) {
    return {{"Domaine", {{"_T", 8}, {"V", ASemaines}}}};
  }
  // The dates of the listed courses, in the order of the list.
  static std::vector<std::string> Dates(const boost::json::object& AReponse) {
    // Throws when the reply has no "ListeCours". A test that expects no list at all must therefore
    // use contains(); an empty result here means the list came and was empty.
    std::vector<std::string> dates;
    for (const auto& cours : AReponse.at("ListeCours").as_array())
      dates.emplace_back(cours.at("DateDuCours").at("V").as_string());
    return dates;
  }
};

TEST_F(RemplirEmploiDuTempsTest, ElementDUnCours) {
  const uint32_t cours = CoursDeClasse(2, 1, 52);
  // Week 0 is asked and read as week 1, hence the date of 1 September in the element expected
  // below.
  const boost::json::object reponse = Remplir({{"NumeroSemaine", 0}}, false);
  const std::string ident = std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(cours));
  const std::string matiere = std::to_string(TableDeBase<TXiMatiere>(*FBase).IdentDeNumero(FMaths));
  // A teacher asking for a class: the class's calendar link, which he may not export; the
  // course's rank, its GAEV mark and the teacher's grading service (none here).
  const std::string jeton = THttpCryptage::ChiffrementIcal(FClasseA, 1, kCleCalendrier);
  // "Debut" and "Fin" are both 2 because the course lasts one slot and the end names the last slot
  // taken, not the one after it. Slot 2 of a day is 10h00. The whole object is compared, so a new
  // member in the reply has to be added here.
  EXPECT_EQ(boost::json::value(reponse),
            boost::json::parse(R"({"ParametreExportiCal":{"_T":3,"V":")" + jeton + R"("},
      "AvecExportiCal":{"_T":2,"V":"false"},"ListeCours":[{"N":")" +
                               ident + R"(","G":0,"P":1,
      "Debut":{"_T":20,"V":"2"},"Fin":{"_T":20,"V":"2"},
      "DateDuCours":{"_T":7,"V":"01/09/2025 10:00:00"},"estGAEV":{"_T":2,"V":"false"},
      "CouleurFond":{"_T":4,"V":"#C0C0C0"},"CouleurTexte":{"_T":4,"V":"#000000"},
      "Contenus":[{"L":"Mathématiques","N":")" +
                               matiere + R"(","G":16},{"N":"0","G":12}]}]})"))
      << boost::json::serialize(reponse);
}

TEST_F(RemplirEmploiDuTempsTest, SemainesEtDatesDeLaRequete) {
  // The course runs beyond week 44 on purpose: what limits the lists below is the request and the
  // school year, not the weeks of the course.
  CoursDeClasse(2, 1, 52);
  struct Cas {
    boost::json::object Dates;
    std::vector<std::string> Attendues;
  };
  // Each list follows from the Mondays covered. The dates from 8 to 16 September take in the
  // Mondays 8 and 15. A start without an end covers that one day, and 9 September is a Tuesday, so
  // the list comes back empty. Week 60 becomes week 44, whose Monday is 29 June 2026.
  const Cas cas[] = {
      // Week 0 is read as week 1, a week after the year's last one as that last week.
      {{{"NumeroSemaine", 0}}, {"01/09/2025 10:00:00"}},
      {{{"NumeroSemaine", 60}}, {"29/06/2026 10:00:00"}},
      {Domaine("[3..4]"), {"15/09/2025 10:00:00", "22/09/2025 10:00:00"}},
      {{{"DateDebut", {{"_T", 7}, {"V", "08/09/2025"}}},
        {"DateFin", {{"_T", 7}, {"V", "16/09/2025"}}}},
       {"08/09/2025 10:00:00", "15/09/2025 10:00:00"}},
      {{{"DateDebut", {{"_T", 7}, {"V", "09/09/2025"}}}}, {}},
  };
  for (const Cas& c : cas) {
    const boost::json::object reponse = Remplir(c.Dates, false);
    EXPECT_EQ(Dates(reponse), c.Attendues) << boost::json::serialize(c.Dates);
  }
  // A date alone gives the current place of that date.
  EXPECT_TRUE(
      Remplir({{"DateDebut", {{"_T", 7}, {"V", "09/09/2025"}}}}, false).contains("PlaceCourante"));
  // Outside the year nothing is listed.
  EXPECT_FALSE(
      Remplir({{"DateDebut", {{"_T", 7}, {"V", "20/08/2025"}}}}, false).contains("ListeCours"));
}

// Three lessons out of the ordinary meet in weeks 3 to 5: one cancelled, one on a holiday and a
// council each Tuesday. Only the cancelled one depends on the flag; the holiday and the councils
// are missing from both lists.
TEST_F(RemplirEmploiDuTempsTest, CoursAnnulesFeriesEtConseils) {
  const uint32_t cours = CoursDeClasse(2, 3, 5);
  Annuler(cours, 3);
  TableDeBase<TXiJourFerie>(*FBase).Creer(
      TypeJourFerie{0, LundiCahierDeTexteEssai(5), LundiCahierDeTexteEssai(5), "Férié"});
  const uint32_t conseil = CoursDeClasse(12, 3, 5);
  TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(conseil);
  ligne.StatutCours = ConseilDeClasse;
  TableDeBase<TXiCours>(*FBase).Modifier(conseil, ligne);
  // With cancelled lessons kept, week 3 comes back marked as cancelled and week 4 as normal. Week
  // 5 stays out, as its Monday is the holiday.
  const boost::json::object gardes = Remplir(Domaine("[3..5]"), true);
  EXPECT_EQ(Dates(gardes),
            (std::vector<std::string>{"15/09/2025 10:00:00", "22/09/2025 10:00:00"}));
  EXPECT_EQ(gardes.at("ListeCours").at(0).at("G"), EnseignementAnnule);
  EXPECT_EQ(gardes.at("ListeCours").at(1).at("G"), EnseignementNormal);
  // The same weeks without cancelled lessons: week 3 is dropped from the list instead of being
  // marked, and 22 September, in week 4, is the one date left.
  const boost::json::object sansAnnules = Remplir(Domaine("[3..5]"), false);
  EXPECT_EQ(Dates(sansAnnules), std::vector<std::string>{"22/09/2025 10:00:00"});
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, LiensDExportEtCoursAnnulesSelonLEspace) {
  // The two settings stay the same for all the cases, so the differences between the replies come
  // from the space, the tab and the resource asked.
  Publication("PublierICAL", TXiPublicationSurInternet::KTypeBooleen, "true");
  Publication("PublierCoursAnnule", TXiPublicationSurInternet::KTypeBooleen, "false");
  // Léa becomes the member of the pupil, parent and mobile calls below. Tom exists in the base but
  // is never the member, so asking for him must give no link.
  const uint32_t lea = Eleve("MARTIN", "Léa");
  const uint32_t tom = Eleve("BERNARD", "Tom");
  const auto ressource = [&](uint32_t AEleve, int AGenre) {
    return boost::json::object{
        {"N", std::to_string(TableDeBase<TXiEleve>(*FBase).IdentDeNumero(AEleve))}, {"G", AGenre}};
  };
  // Returns a fragment of JSON that ends with a comma, so another member has to follow it in the
  // expected text. It takes a row number, while the request built by the lambda above carries an
  // ident.
  const auto lien = [](uint32_t ANumero, uint8_t AGenre) {
    return R"("ParametreExportiCal":{"_T":3,"V":")" +
           THttpCryptage::ChiffrementIcal(ANumero, AGenre, kCleCalendrier) + R"("},)";
  };
  // Shown to pupils and parents, mobile included, even when the setting is false: the page is told
  // that cancelled lessons are hidden. Teachers and staff do not get this member.
  const std::string annules = R"("AvecCoursAnnule":{"_T":2,"V":"false"})";
  struct Cas {
    const char* Nom;
    TypeGenreEspace Espace;
    TypeGenreOngletInternet Onglet;
    boost::json::value Ressource;  // none when null
    std::string Attendu;
  };
  // The mobile row asks for the member's own pupil, exactly as the parent row does, and still gets
  // no link. The class tab row gets the link together with a false export flag, as no export right
  // has been given to the teacher; staff get neither.
  const Cas cas[] = {
      // Pupils' and parents' spaces follow the publication settings, for the pupil shown only:
      // the link alone opens the calendar, without a login.
      {"the pupil's own", Espace_Eleve, TypeGenreOngletInternet::Onglet_EmploiDuTemps,
       ressource(lea, 4),
       "{" + lien(lea, 4) + R"("AvecExportiCal":{"_T":2,"V":"true"},)" + annules + "}"},
      {"another pupil from a pupil", Espace_Eleve, TypeGenreOngletInternet::Onglet_EmploiDuTemps,
       ressource(tom, 4), "{" + annules + "}"},
      {"a class from a pupil", Espace_Eleve, TypeGenreOngletInternet::Onglet_EmploiDuTemps,
       RessourceClasse().at("Ressource"), "{" + annules + "}"},
      {"the parent's child", Espace_Parent, TypeGenreOngletInternet::Onglet_EmploiDuTemps,
       ressource(lea, 4),
       "{" + lien(lea, 4) + R"("AvecExportiCal":{"_T":2,"V":"true"},)" + annules + "}"},
      {"another pupil from a parent", Espace_Parent, TypeGenreOngletInternet::Onglet_EmploiDuTemps,
       ressource(tom, 4), "{" + annules + "}"},
      {"no resource", Espace_Parent, TypeGenreOngletInternet::Onglet_EmploiDuTemps, nullptr,
       "{" + annules + "}"},
      {"mobile", Mobile_Parent, TypeGenreOngletInternet::Onglet_EmploiDuTemps, ressource(lea, 4),
       "{" + annules + "}"},
      // A teacher exports only a teacher's timetable, and only with the right; the class
      // shown by the class tab gets its link, not a class named from his own tab.
      {"the class of the class tab", Espace_Professeur,
       TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse, RessourceClasse().at("Ressource"),
       "{" + lien(FClasseA, 1) + R"("AvecExportiCal":{"_T":2,"V":"false"}})"},
      {"a class from the teacher's own tab", Espace_Professeur,
       TypeGenreOngletInternet::Onglet_EmploiDuTemps, RessourceClasse().at("Ressource"), "{}"},
      {"staff", Espace_Etablissement, TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse,
       RessourceClasse().at("Ressource"), "{}"},
  };
  for (const Cas& c : cas) {
    FReponse.clear();
    // A date outside the year: only the flags are written.
    boost::json::object donnees{{"DateDebut", {{"_T", 7}, {"V", "20/08/2025"}}}};
    // For the row without a resource the member is left out of the request, instead of being sent
    // as null.
    if (!c.Ressource.is_null()) donnees["Ressource"] = c.Ressource;
    auto appel = Appel(c.Espace, donnees);
    appel->Onglet = static_cast<int32_t>(c.Onglet);
    // Only these spaces show the timetable of a member. The teacher and staff calls keep the
    // member they were built with, so their answers do not depend on Léa.
    if (c.Espace == Espace_Eleve || c.Espace == Espace_Parent || c.Espace == Mobile_Parent) {
      appel->NumeroMembre = lea;
      appel->GenreMembre = static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Eleve);
    }
    FEmploiDuTemps->RemplirEmploiDuTemps(*appel, false);
    boost::json::object reponse = FReponse.at("donnees").as_object();
    // The current place may be written for a date as well and is not what this test is about, so
    // it is removed before the exact comparison.
    reponse.erase("PlaceCourante");
    EXPECT_EQ(boost::json::value(reponse), boost::json::parse(c.Attendu))
        << c.Nom << " " << boost::json::serialize(reponse);
  }
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, ConsultationLimiteeAuxSemainesProches) {
  // Today, Tuesday 9 December 2025, is in week 15.
  Publication("LimiterConsultation", TXiPublicationSurInternet::KTypeBooleen, "true");
  // Two weeks from week 15 reach week 17, which is still listed, while week 18 is not.
  Publication("DureeConsultation", TXiPublicationSurInternet::KTypeEntier, "2");
  struct Cas {
    TypeGenreEspace Espace;
    int32_t Semaine;
    bool AvecListe;
  };
  // The limit looks forward and not back: a parent still sees week 1. It does not hold for
  // teachers, who see week 18. Each space named here is asked on one side of the limit or beyond
  // it, and only the presence of the list is checked.
  const Cas cas[] = {
      {Espace_Eleve, 17, true},      {Espace_Eleve, 18, false},     {Mobile_Parent, 18, false},
      {Espace_Entreprise, 16, true}, {Espace_Professeur, 18, true}, {Espace_Parent, 1, true},
  };
  for (const Cas& c : cas) {
    // Without this the "ListeCours" of an earlier case could still be there and hide a refusal.
    FReponse.clear();
    auto appel = Appel(c.Espace, {{"NumeroSemaine", c.Semaine}});
    FEmploiDuTemps->RemplirEmploiDuTemps(*appel, false);
    EXPECT_EQ(FReponse.at("donnees").as_object().contains("ListeCours"), c.AvecListe)
        << c.Espace << " semaine " << c.Semaine;
  }
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, EstProfesseurAbsentAuCours) {
  // She is not linked to the course below, and the first case is still true: the method compares
  // the absence with the times of the course and does not ask whether she teaches it.
  const uint32_t professeur = Professeur("DURAND", "Marie");
  // Monday slots 2 and 3 (year places 142 and 143 in week 3).
  const uint32_t cours = CoursDeClasse(2, 1, 52);
  TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(cours);
  // The absence starts at 143, the second slot in week 3. With a length of one slot the course
  // would take 142 alone and the absence would miss it, so the first case depends on this line.
  ligne.Duree = 2;
  TableDeBase<TXiCours>(*FBase).Modifier(cours, ligne);
  auto& absences = TableDeBase<TXiAbsenceRessource>(*FBase);
  TypeAbsenceRessource absence = absences.NouvelArticle();
  auto& motifs = TableDeBase<TXiMotifAbsenceRessource>(*FBase);
  TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
  motif.Libelle = "Formation";
  absence.NumeroMotif = motifs.Creer(motif);
  absence.GenreRessource = TypeGenreRessource::Professeur;
  absence.NumeroRessource = professeur;
  absence.PlaceDebut = 143;
  absence.PlaceFin = 150;
  absences.Creer(absence);
  struct Cas {
    uint32_t Professeur;
    uint32_t Cours;
    int32_t Semaine;
    bool Absent;
  };
  // In week 2 the course takes places 72 and 73 and in week 4 places 212 and 213, both clear of
  // the absence from 143 to 150. One slot in common is enough to count as absent, and a course
  // that does not exist gives false instead of an exception.
  const Cas cas[] = {
      {professeur, cours, 3, true},         // the absence covers the second slot
      {professeur, cours, 2, false},        // another week
      {professeur, cours, 4, false},        //
      {FAuteur, cours, 3, false},           // another teacher
      {professeur, cours + 100, 3, false},  // no such course
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FEmploiDuTemps->EstProfesseurAbsentAuCours(c.Professeur, c.Cours, c.Semaine),
              c.Absent)
        << c.Professeur << " " << c.Cours << " " << c.Semaine;
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, JoursDeStageDeLEleve) {
  const uint32_t eleve = Eleve("PETIT", "Léa");
  auto& stages = TableDeBase<TXiStage>(*FBase);
  TypeStage stage = stages.NouvelArticle();
  stage.NumeroEleve = eleve;
  const uint32_t numero = stages.Creer(stage);
  auto& dates = TableDeBase<TXiDatesStage>(*FBase);
  // Day 1 is Monday 1 September 2025: 3 to 5 September are days 3 to 5; the last day of the
  // year counted is day 364.
  dates.Creer(TypeDatesStage{0, numero, EncoderDate(2025, 9, 3), EncoderDate(2025, 9, 5)});
  // 30 August 2026 is day 364 and the period runs on into the next school year. It is cut at the
  // last day counted, so one day of it remains.
  dates.Creer(TypeDatesStage{0, numero, EncoderDate(2026, 8, 30), EncoderDate(2026, 9, 10)});
  // The request names no resource; the pupil is known from the call's member alone. The second
  // argument asks for the internship days.
  const auto remplir = [&](uint32_t AEleve, bool AAvecJoursStage) {
    // The last two checks look for a missing member, so "JoursStage" must not survive from the
    // first call.
    FReponse.clear();
    auto appel = Appel(Espace_Eleve, {});
    appel->NumeroMembre = AEleve;
    appel->GenreMembre = GenreMembreHttp_Eleve;
    FEmploiDuTemps->RemplirDomainePresence(*appel, AAvecJoursStage);
  };
  remplir(eleve, true);
  // Days are numbered from the start of the year, not by week places. Neighbouring days are joined
  // in one range, so the first period reads 3..5 and the second adds 364.
  EXPECT_EQ(boost::json::value(FReponse.at("donnees").at("JoursStage")),
            boost::json::parse(R"({"_T":11,"V":"[3..5,364]"})"))
      << boost::json::serialize(FReponse);
  // Without internship days, or without asking for them, nothing is written.
  remplir(Eleve("GRAND", "Tom"), true);
  EXPECT_FALSE(FReponse.at("donnees").as_object().contains("JoursStage"));
  remplir(eleve, false);
  EXPECT_FALSE(FReponse.at("donnees").as_object().contains("JoursStage"));
}

// A class's timetable also takes in the courses of its parts and of the groups it belongs to.
// Neither of the two courses expected here is linked to class 3A itself.
TEST_F(RemplirEmploiDuTempsTest, CoursDesPartiesEtDesGroupesDeLaClasse) {
  auto& partitions = TableDeBase<TXiPartition>(*FBase);
  TypePartition partition = partitions.NouvelArticle();
  partition.NumeroClasse = FClasseA;
  partition.Nom = "Demi";
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  TypePartieDeClasse partie = parties.NouvelArticle();
  partie.NumeroClasse = FClasseA;
  // The partition has to be created first, because the part stores its row number. The part also
  // names the class directly.
  partie.NumeroPartition = partitions.Creer(partition);
  partie.Nom = "G1";
  const uint32_t g1 = parties.Creer(partie);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomCALVANE = "LATIN";
  const uint32_t latin = groupes.Creer(groupe);
  // This row alone ties the group to 3A. Without it the Tuesday course would belong to a group
  // with no component and would not be found from the class.
  TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(
      TypeRelationGroupeComposante{0, latin, FClasseA, TypeGenreRessource::Classe});
  // Monday 10h00 for the part, Tuesday 10h00 for the group, Wednesday for class 3B.
  const uint32_t coursPartie = Cours(2, FMaths);
  Lien(coursPartie, TypeGenreRessource::PartieDivision, g1);
  const uint32_t coursGroupe = Cours(12, FMaths);
  Lien(coursGroupe, TypeGenreRessource::Groupe, latin);
  // The control: a course in the same week that is linked to 3B, with nothing tying it to 3A, so
  // it must stay out of the list.
  Lien(Cours(22, FMaths), TypeGenreRessource::Classe, FClasseB);
  const boost::json::object reponse = Remplir({{"NumeroSemaine", 2}}, false);
  EXPECT_EQ(Dates(reponse),
            (std::vector<std::string>{"08/09/2025 10:00:00", "09/09/2025 10:00:00"}));
  // The part's course names the class between angle brackets; the group's names the group.
  const auto& liste = reponse.at("ListeCours").as_array();
  EXPECT_EQ(liste.at(0).at("Contenus").at(1), boost::json::parse(R"({"G":58,"L":"<3A>"})"));
  // Only the kinds are compared, in the order of the reply, so the test does not depend on the
  // labels and idents of the contents.
  std::vector<int64_t> genres;
  for (const auto& contenu : liste.at(1).at("Contenus").as_array())
    genres.push_back(contenu.at("G").as_int64());
  // Subject, group and the teacher's grading service; no class part.
  EXPECT_EQ(genres, (std::vector<int64_t>{16, 2, 12}));
}

TEST_F(RemplirEmploiDuTempsTest, FiltreParMatiereEtParNiveau) {
  auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
  TypeNiveau niveau = niveaux.NouvelArticle();
  niveau.Libelle = "3EME";
  const uint32_t troisieme = niveaux.Creer(niveau);
  niveau.Libelle = "4EME";
  const uint32_t quatrieme = niveaux.Creer(niveau);
  // The level is held by the class and not by the course. A filter on the level therefore keeps or
  // drops the courses through the class they are linked to.
  TypeClasse classe = TableDeBase<TXiClasse>(*FBase).Donnees(FClasseA);
  classe.NumeroNiveau = troisieme;
  TableDeBase<TXiClasse>(*FBase).Modifier(FClasseA, classe);
  CoursDeClasse(2, 1, 52);
  const uint32_t physique = Matiere("Physique");
  Lien(Cours(12, physique), TypeGenreRessource::Classe, FClasseA);
  // The table is a generic parameter so that one helper serves subjects and levels. The name
  // passed becomes the member of the request that carries the filter.
  const auto element = [&](const char* ANom, uint32_t ANumero, auto& ATable) {
    return boost::json::object{{ANom, {{"N", std::to_string(ATable.IdentDeNumero(ANumero))}}}};
  };
  struct Cas {
    boost::json::object Filtre;
    std::vector<std::string> Attendues;
  };
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  // In week 2 the mathematics course falls on Monday the 8th and the physics one on Tuesday the
  // 9th. Both belong to 3A, whose level is 3EME, so that filter keeps the two and 4EME keeps none,
  // still with a list in the reply.
  const Cas cas[] = {
      {{}, {"08/09/2025 10:00:00", "09/09/2025 10:00:00"}},
      {element("Matiere", physique, matieres), {"09/09/2025 10:00:00"}},
      {element("Niveau", troisieme, niveaux), {"08/09/2025 10:00:00", "09/09/2025 10:00:00"}},
      {element("Niveau", quatrieme, niveaux), {}},
  };
  for (const Cas& c : cas) {
    boost::json::object dates{{"NumeroSemaine", 2}};
    for (const auto& [nom, valeur] : c.Filtre) dates[nom] = valeur;
    const boost::json::object reponse = Remplir(dates, false);
    std::vector<std::string> obtenues = Dates(reponse);
    // The order of the list is not at stake here. Sorting the dates as text works because they
    // differ only in the day, which is written first and with two digits.
    std::sort(obtenues.begin(), obtenues.end());
    EXPECT_EQ(obtenues, c.Attendues) << boost::json::serialize(c.Filtre);
  }
}

TEST_F(RemplirEmploiDuTempsTest, CoursAnnuleAvecSonStatut) {
  auto& etiquettes = TableDeBase<TXiEtiquetteCours>(*FBase);
  TypeEtiquetteCours etiquette;
  etiquette.OrigineCreation = OCEC_Pre_Annule;
  etiquette.Raison = "Annulation de séance";
  // The two labels differ so that the check can tell which was used. The timetable asked is a
  // class's, so the label for classes must appear.
  etiquette.Libelles[TypeGenreRessource::Professeur] = "Cours annulé (prof)";
  etiquette.Libelles[TypeGenreRessource::Classe] = "Cours annulé";
  etiquettes.Creer(etiquette);
  const uint32_t cours = CoursDeClasse(2, 1, 52);
  Annuler(cours, 3);
  const boost::json::object reponse = Remplir(Domaine("[3..4]"), true);
  const auto& liste = reponse.at("ListeCours").as_array();
  // The elements are reached by index below, so a list of another length ends the test here.
  ASSERT_EQ(liste.size(), 2u);
  // Week 3 comes first and is the cancelled one; week 4 follows as a normal lesson of the same
  // course.
  EXPECT_EQ(liste.at(0).at("G"), EnseignementAnnule);
  EXPECT_EQ(liste.at(0).at("Statut"), boost::json::parse(R"({"_T":3,"V":"Cours annulé"})"));
  // The normal week carries no status text.
  EXPECT_EQ(liste.at(1).at("G"), EnseignementNormal);
  EXPECT_FALSE(liste.at(1).as_object().contains("Statut"));
}

// A teacher's own week: the rights, the homework-book and roll-call marks of his courses.
TEST_F(UtilitaireHttpEmploiDuTempsTest, CoursDuProfesseurConnecte) {
  // The rights go through three places: the profile created here, the teacher's row that points to
  // it, and the single answer of FDonneesDroits for the precise rights. All are set before the
  // request is run.
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.Libelle = "Gestion";
  profil.AutInternet.AutGestionSemaine.DeplacerMesCours = true;
  profil.AutInternet.AutGestionSemaine.ReserverCreneau = true;
  profil.AutInternet.AutGestionSemaine.TelechargerZAVIcal = true;
  const uint32_t professeur = Professeur("DURAND", "Marie");
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  TypeProfesseur ligne = professeurs.Donnees(professeur);
  ligne.NumeroAutorisation = profils.Creer(profil);
  professeurs.Modifier(professeur, ligne);
  FDonneesDroits.Precisions = true;
  // Monday 10h00 with a memo and an entry with a visa; Tuesday 10h00 a permanence of no class,
  // roll call taken, which the timetable query does not let be used: no homework-book marks.
  const uint32_t lundi = Cours(2, FMaths);
  Lien(lundi, TypeGenreRessource::Professeur, professeur);
  Lien(lundi, TypeGenreRessource::Classe, FClasseA);
  // The memo is tied to week 2, the week asked; it is expected on Monday's lesson and not on
  // Tuesday's, which has none.
  TableDeBase<TXiMemoCours>(*FBase).Creer(
      TypeMemoCours{0, "Salle info", lundi, SemaineSeuleEssai(2)});
  const uint32_t cahier = Cahier(lundi, 2, false);
  // The visa points to the entry, not to the course. Together with the setting below, which locks
  // entries that have a visa, it is the ground for "AvecVisa" being true.
  TypeVisaCahierDeTexte visa;
  visa.NumeroCahierDeTexte = cahier;
  visa.DateVisa = EncoderDate(2025, 9, 9);
  TableDeBase<TXiVisaCahierDeTexte>(*FBase).Creer(visa);
  ParametresDeBase<TParametresConfiguration>(*FBase).SetVerrouillerCDTVises(true);
  const uint32_t mardi = Cours(12, FMaths);
  TypeCours permanence = TableDeBase<TXiCours>(*FBase).Donnees(mardi);
  permanence.StatutCours = EnseignementPermanence;
  // The weeks in which roll call was taken are kept on the course itself. Week 2 is among them
  // here, so "AppelFait" is true on Tuesday, while Monday's course has no such week and says
  // false.
  permanence.DomaineAppel = SemaineSeuleEssai(2);
  TableDeBase<TXiCours>(*FBase).Modifier(mardi, permanence);
  Lien(mardi, TypeGenreRessource::Professeur, professeur);
  auto appel = Appel(Espace_Professeur, {{"NumeroSemaine", 2}});
  appel->Onglet = static_cast<int32_t>(TypeGenreOngletInternet::Onglet_EmploiDuTemps);
  // The teacher is set twice, as the member whose timetable is shown and as the user of the
  // session. Both have to be the same person for these to be the teacher's own courses.
  appel->NumeroMembre = professeur;
  appel->FParametresSession.FNumeroUtilisateur = professeur;
  FEmploiDuTemps->RemplirEmploiDuTemps(*appel, false);
  const auto ident = [&](auto& ATable, uint32_t ANumero) {
    return std::to_string(ATable.IdentDeNumero(ANumero));
  };
  auto& cours = TableDeBase<TXiCours>(*FBase);
  const std::string matiere = R"({"L":"Mathématiques","N":")" +
                              ident(TableDeBase<TXiMatiere>(*FBase), FMaths) + R"(","G":16})";
  const std::string classe =
      R"({"L":"3A","N":")" + ident(TableDeBase<TXiClasse>(*FBase), FClasseA) + R"(","G":1})";
  // "Debut" is a week place, not a year place: Monday of week 2 still gives 2, not 72, and Tuesday
  // gives 12. The two lessons differ in their last members: Monday carries the homework-book marks
  // and "modifAnnulable", Tuesday "utilisable" and "supprimable". The request names no resource,
  // and the reply holds the list alone.
  EXPECT_EQ(boost::json::value(FReponse.at("donnees")), boost::json::parse(R"({"ListeCours":[
      {"N":")" + ident(cours, lundi) + R"(","G":0,"P":1,
       "Debut":{"_T":20,"V":"2"},"Fin":{"_T":20,"V":"2"},
       "DateDuCours":{"_T":7,"V":"08/09/2025 10:00:00"},"memo":{"_T":3,"V":"Salle info"},
       "estGAEV":{"_T":2,"V":"false"},
       "CouleurFond":{"_T":4,"V":"#C0C0C0"},"CouleurTexte":{"_T":4,"V":"#000000"},
       "Contenus":[)" + matiere + "," + classe + R"(,{"N":"0","G":12}],
       "editable":{"_T":2,"V":"true"},"modifAnnulable":{"_T":2,"V":"true"},
       "AvecChargeTAF":{"_T":2,"V":"false"},"AvecCdTPublie":{"_T":2,"V":"false"},
       "CahierDeTextes":{"N":")" + ident(TableDeBase<TXiCahierDeTexte>(*FBase), cahier) +
                                                                           R"(",
                         "Affecte":{"_T":2,"V":"false"}},
       "AvecVisa":{"_T":2,"V":"true"},"AppelFait":{"_T":2,"V":"false"}},
      {"N":")" + ident(cours, mardi) + R"(","G":4,"P":2,
       "Debut":{"_T":20,"V":"12"},"Fin":{"_T":20,"V":"12"},
       "DateDuCours":{"_T":7,"V":"09/09/2025 10:00:00"},
       "estGAEV":{"_T":2,"V":"false"},"utilisable":{"_T":2,"V":"false"},
       "CouleurFond":{"_T":4,"V":"#C0C0C0"},"CouleurTexte":{"_T":4,"V":"#000000"},
       "Contenus":[)" + matiere + R"(,{"N":"0","G":12}],
       "editable":{"_T":2,"V":"true"},"supprimable":{"_T":2,"V":"true"},
       "AppelFait":{"_T":2,"V":"true"}}]})"))
      << boost::json::serialize(FReponse);
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, RessourcesDUnCoursDansUneSemaine) {
  const uint32_t professeur = Professeur("DURAND", "Marie");
  auto& salles = TableDeBase<TXiSalle>(*FBase);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "S12";
  // The room needs a site, so the site is created first and its row number stored in the room.
  salle.NumeroSite = TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
  const uint32_t s12 = salles.Creer(salle);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomCALVANE = "LATIN";
  const uint32_t latin = groupes.Creer(groupe);
  // The group is made of class 3B, which the course gains through it.
  TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(
      TypeRelationGroupeComposante{0, latin, FClasseB, TypeGenreRessource::Classe});
  const uint32_t cours = Cours(2, FMaths);
  Lien(cours, TypeGenreRessource::Professeur, professeur);
  Lien(cours, TypeGenreRessource::Groupe, latin);
  // The same room is linked twice on purpose. The reply must show it once with "nombre" at 2, not
  // as two entries.
  Lien(cours, TypeGenreRessource::Salle, s12);
  Lien(cours, TypeGenreRessource::Salle, s12);
  auto appel = Appel(Espace_Professeur, {});
  boost::json::object reponse;
  // The answer goes into the object passed, not into FReponse. The 5 is the layout of the
  // teachers' names, which gives "DURAND M.", and the 3 is the week.
  FEmploiDuTemps->RemplirRessourcesDuCours(*appel, reponse, 5, true, 3, cours);
  // The teacher's "P" is its rank among the base's teachers, by name then first name.
  const auto ident = [&](auto& ATable, uint32_t ANumero) {
    return std::to_string(ATable.IdentDeNumero(ANumero));
  };
  // 3B appears under the classes although the course is linked only to the group. DURAND is the
  // one teacher of the course and still has rank 2, as the rank is taken over the whole base.
  // Kinds with nothing to show, such as the parts, come as empty lists.
  EXPECT_EQ(boost::json::value(reponse), boost::json::parse(
                                             R"({
      "ListeProfesseurs":[{"L":"DURAND M.","N":")" +
                                             ident(TableDeBase<TXiProfesseur>(*FBase), professeur) +
                                             R"(","P":2}],
      "ListeGroupes":[{"L":"LATIN","N":")" + ident(groupes, latin) +
                                             R"("}],
      "ListeClasses":[{"L":"3B","N":")" + ident(TableDeBase<TXiClasse>(*FBase), FClasseB) +
                                             R"("}],
      "ListeParties":[],
      "ListeSalles":[{"L":"S12","N":")" + ident(salles, s12) +
                                             R"(","nombre":{"_T":20,"V":"2"}}]})"))
      << boost::json::serialize(reponse);
}

// The teachers of a course come in the layout asked, each with its rank in the teachers' order
// (name, then first name), whatever their row numbers.
TEST_F(UtilitaireHttpEmploiDuTempsTest, ListeProfesseursDansLaDispositionEtAvecLeurRang) {
  // MARTIN is created and linked before DURAND, so row order and name order disagree. The list is
  // expected in the first order and the ranks in the second.
  const uint32_t martin = Professeur("MARTIN", "Paul");
  const uint32_t durand = Professeur("DURAND", "Marie");
  const uint32_t cours = Cours(2, FMaths);
  Lien(cours, TypeGenreRessource::Professeur, martin);
  Lien(cours, TypeGenreRessource::Professeur, durand);
  auto appel = Appel(Espace_Professeur, {});
  // Each row gives a layout number with the two names it must produce. With 7 only initials are
  // left, the surname's first: Paul MARTIN gives "MP".
  const struct {
    uint8_t Disposition;
    const char* Martin;
    const char* Durand;
  } cas[] = {{5, "MARTIN P.", "DURAND M."},
             {10, "Paul MARTIN", "Marie DURAND"},
             {3, "MARTIN Paul", "DURAND Marie"},
             {7, "MP", "DM"}};
  for (const auto& un : cas) {
    // A new object for each layout, so that the names of the previous one cannot be read again.
    boost::json::object reponse;
    FEmploiDuTemps->RemplirRessourcesDuCours(*appel, reponse, un.Disposition, false, 3, cours);
    const boost::json::array& liste = reponse.at("ListeProfesseurs").as_array();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].at("L"), un.Martin) << int(un.Disposition);
    EXPECT_EQ(liste[1].at("L"), un.Durand) << int(un.Disposition);
    // DURAND stands second in the list but has the lower rank: "P" follows the order of names and
    // not the position in the list.
    EXPECT_LT(liste[1].at("P").as_int64(), liste[0].at("P").as_int64());
    // The kind is not repeated in the elements, since the name of the list already tells it.
    EXPECT_FALSE(liste[0].as_object().contains("G"));
  }
}

// A resource sees the course's teachers, groups with their components, classes and rooms over
// the weeks in which it is in the course itself, and always itself.
TEST_F(UtilitaireHttpEmploiDuTempsTest, RessourcesDuCoursVuesDUneRessource) {
  const uint32_t durand = Professeur("DURAND", "Marie");
  const uint32_t martin = Professeur("MARTIN", "Paul");
  auto& salles = TableDeBase<TXiSalle>(*FBase);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "S12";
  salle.NumeroSite = TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
  const uint32_t s12 = salles.Creer(salle);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomCALVANE = "LATIN";
  const uint32_t latin = groupes.Creer(groupe);
  // The group brings 3B into the course. In the first set of cases there is no direct link, so
  // whatever concerns 3B there passes through this row.
  TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(
      TypeRelationGroupeComposante{0, latin, FClasseB, TypeGenreRessource::Classe});
  const uint32_t cours = Cours(2, FMaths);
  Lien(cours, TypeGenreRessource::Professeur, durand);
  Lien(cours, TypeGenreRessource::Groupe, latin);
  Lien(cours, TypeGenreRessource::Salle, s12);
  // The second teacher joins the course from week 5.
  TypeRelationCoursRessource renfort =
      TableDeBase<TXiRelationCoursRessource>(*FBase).NouvelArticle();
  renfort.NumeroCours = cours;
  renfort.GenreRessource = TypeGenreRessource::Professeur;
  renfort.NumeroRessource = martin;
  // The weeks of a link decide when the resource is in the course. The set is emptied first, so
  // that weeks 5 to 52 are the only ones whatever a new row starts with.
  renfort.DomaineRelation.Vider();
  renfort.DomaineRelation.AjouterIntervalle(5, 52);
  TableDeBase<TXiRelationCoursRessource>(*FBase).Creer(renfort);
  using V = std::vector<uint32_t>;
  // Week 2 lies before MARTIN joins and week 6 after. In week 2 DURAND sees no colleague and
  // MARTIN sees himself alone, without group, class or room. In week 6 both see the two teachers.
  // 3A, which is not in the course, likewise finds only itself.
  const struct {
    const char* Cas;
    R Genre;
    uint32_t Ressource;
    int32_t Semaine;
    V Professeurs, Groupes, Classes, Salles;
  } cas[] = {
      {"professeur", R::HttpRessource_Enseignant, durand, 2, {durand}, {latin}, {FClasseB}, {s12}},
      {"avec renfort",
       R::HttpRessource_Enseignant,
       durand,
       6,
       {durand, martin},
       {latin},
       {FClasseB},
       {s12}},
      {"renfort absent", R::HttpRessource_Enseignant, martin, 2, {martin}, {}, {}, {}},
      {"renfort",
       R::HttpRessource_Enseignant,
       martin,
       6,
       {durand, martin},
       {latin},
       {FClasseB},
       {s12}},
      // The class is in the course through its group.
      {"classe du groupe",
       R::HttpRessource_Classe,
       FClasseB,
       2,
       {durand},
       {latin},
       {FClasseB},
       {s12}},
      {"autre classe", R::HttpRessource_Classe, FClasseA, 2, {}, {}, {FClasseA}, {}},
      {"groupe", R::HttpRessource_Groupe, latin, 6, {durand, martin}, {latin}, {FClasseB}, {s12}},
      {"salle", R::HttpRessource_Salle, s12, 2, {durand}, {latin}, {FClasseB}, {s12}},
  };
  for (const auto& un : cas) {
    // Filled by the call, one set for each kind of resource. It is made anew for each case so that
    // nothing is carried over.
    TypeEnsemblesRessources ressources;
    FEmploiDuTemps->RessourcesDuCoursPourRessource(cours, un.Ressource, ressources,
                                                   SemaineSeuleEssai(un.Semaine), un.Genre);
    EXPECT_EQ(ressources[TypeGenreRessource::Professeur].Items(), un.Professeurs) << un.Cas;
    EXPECT_EQ(ressources[TypeGenreRessource::Groupe].Items(), un.Groupes) << un.Cas;
    EXPECT_EQ(ressources[TypeGenreRessource::Classe].Items(), un.Classes) << un.Cas;
    // The course has no part of a class, so this set must stay empty from whichever resource the
    // course is seen.
    EXPECT_TRUE(ressources[TypeGenreRessource::PartieDivision].Items().empty()) << un.Cas;
    EXPECT_EQ(ressources[TypeGenreRessource::Salle].Items(), un.Salles) << un.Cas;
  }
  // With 3B in the course itself, a pupil of 3B sees her lesson name the teachers and the room
  // she meets there over the weeks; a pupil of 3A, outside the course, meets no one.
  Lien(cours, TypeGenreRessource::Classe, FClasseB);
  const uint32_t zoe = DansClasse(Eleve("PETIT", "Zoé"), FClasseB);
  const uint32_t tom = DansClasse(Eleve("GRAND", "Tom"), FClasseA);
  // The pupils' cases compare teachers and rooms only. Zoé follows the same weeks as her class, so
  // MARTIN shows for her in week 6 and not in week 2; Tom gets empty sets and no error.
  const struct {
    const char* Cas;
    uint32_t Eleve;
    int32_t Semaine;
    V Professeurs, Salles;
  } eleves[] = {{"élève", zoe, 2, {durand}, {s12}},
                {"élève avec renfort", zoe, 6, {durand, martin}, {s12}},
                {"élève hors du cours", tom, 2, {}, {}}};
  for (const auto& un : eleves) {
    TypeEnsemblesRessources ressources;
    FEmploiDuTemps->RessourcesDuCoursPourRessource(
        cours, un.Eleve, ressources, SemaineSeuleEssai(un.Semaine), R::HttpRessource_Eleve);
    EXPECT_EQ(ressources[TypeGenreRessource::Professeur].Items(), un.Professeurs) << un.Cas;
    EXPECT_EQ(ressources[TypeGenreRessource::Salle].Items(), un.Salles) << un.Cas;
  }
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, LibelleDuStatutSelonLaRessource) {
  auto& etiquettes = TableDeBase<TXiEtiquetteCours>(*FBase);
  // Makes a label with one text for teachers and one for classes. The letters (P) and (C) in the
  // texts show which of the two was picked.
  const auto etiquette = [&](TypeOrigineCreationEtiquetteCours AOrigine, const char* ARaison,
                             const char* AProfesseur, const char* AClasse) {
    TypeEtiquetteCours ligne;
    ligne.OrigineCreation = AOrigine;
    ligne.Raison = ARaison;
    ligne.Libelles[TypeGenreRessource::Professeur] = AProfesseur;
    ligne.Libelles[TypeGenreRessource::Classe] = AClasse;
    return etiquettes.Creer(ligne);
  };
  etiquette(OCEC_Pre_Annule, "Annulation de séance", "Cours annulé (P)", "Cours annulé (C)");
  etiquette(OCEC_Pre_Permanence, "Permanence", "Permanence (P)", "Permanence (C)");
  // Only this label's row number is kept, because the link to week 5 needs it. The other two have
  // a predefined origin and are not linked to any course here.
  const uint32_t sortie = etiquette(OCEC_Utilisateur, "Sortie", "Sortie (P)", "Sortie (C)");
  const uint32_t cours = CoursDeClasse(2, 1, 52);
  Annuler(cours, 3);
  // The school attached its own label to week 5 of the course.
  TableDeBase<TXiRelationCoursEtiquette>(*FBase).Creer(
      TypeRelationCoursEtiquette{0, cours, sortie, 5});
  const uint32_t permanence = CoursDeClasse(12, 1, 52);
  TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(permanence);
  // The permanence has no cancellation and no label attached: its text must come from the status
  // of the course alone.
  ligne.StatutCours = EnseignementPermanence;
  TableDeBase<TXiCours>(*FBase).Modifier(permanence, ligne);
  struct Cas {
    uint32_t Cours;
    TypeDomaine Semaines;
    R Genre;
    const char* Libelle;
  };
  TypeDomaine quatreEtCinq;
  quatreEtCinq.AjouterIntervalle(4, 5);
  // A pupil and a room have no text of their own in these labels, and the one for classes is
  // expected for both. For weeks 4 and 5 together, week 4 decides: it has no label, so the one
  // attached to week 5 is not used.
  const Cas cas[] = {
      {cours, SemaineSeuleEssai(3), R::HttpRessource_Classe, "Cours annulé (C)"},
      {cours, SemaineSeuleEssai(3), R::HttpRessource_Eleve, "Cours annulé (C)"},
      {cours, SemaineSeuleEssai(3), R::HttpRessource_Enseignant, "Cours annulé (P)"},
      {cours, SemaineSeuleEssai(4), R::HttpRessource_Classe, ""},
      {cours, SemaineSeuleEssai(5), R::HttpRessource_Salle, "Sortie (C)"},
      // Only a label of the first week of the set counts.
      {cours, quatreEtCinq, R::HttpRessource_Classe, ""},
      {permanence, SemaineSeuleEssai(4), R::HttpRessource_Enseignant, "Permanence (P)"},
      {cours + 100, SemaineSeuleEssai(3), R::HttpRessource_Classe, ""},
  };
  for (const Cas& c : cas) {
    // Starts with a text that no case expects. When there is no label the method must empty the
    // string as well as return false; leaving it alone would fail the check below.
    std::string libelle = "avant";
    // The expected result is derived from the text: true exactly when the expected label is not
    // empty.
    EXPECT_EQ(FEmploiDuTemps->LibelleStatutCours(c.Cours, c.Semaines, libelle, c.Genre),
              *c.Libelle != 0);
    EXPECT_EQ(libelle, c.Libelle) << c.Cours << " " << static_cast<int>(c.Genre);
  }
}

// A council session over week 3 whose grid is the timetable's; each teacher below has a
// Monday course at slot 2 and is convoked to one council of the session.
TEST_F(UtilitaireHttpEmploiDuTempsTest, CoursPrisParUnConseilDeClasse) {
  auto& etiquettes = TableDeBase<TXiEtiquetteCours>(*FBase);
  // Both labels are present so that the test can tell them apart: a lesson taken by a council must
  // show the council's label and not the one for ordinary cancellations.
  for (auto [origine, libelle] : {std::pair{OCEC_Pre_AnnuleParConseil, "Conseil de classe"},
                                  std::pair{OCEC_Pre_Annule, "Cours annulé"}}) {
    TypeEtiquetteCours ligne;
    ligne.OrigineCreation = origine;
    ligne.Raison = libelle;
    ligne.Libelles[TypeGenreRessource::Professeur] = libelle;
    ligne.Libelles[TypeGenreRessource::Classe] = libelle;
    etiquettes.Creer(ligne);
  }
  TypeSessionConseil session;
  session.Libelle = "Premier trimestre";
  session.DateDebut = LundiCahierDeTexteEssai(3);
  // Four days after the Monday, so the session ends on the Friday of the same week.
  session.DateFin = LundiCahierDeTexteEssai(3) + 4;
  session.PlacesParSequence = 1;
  // With ten slots of one place a day the session has the same grid as the timetable. Session
  // place 2 is then Monday's slot 2 of week 3, and place 5 is Monday's slot 5.
  session.DureeParJour = 10;
  // The grading period does not matter here: the row goes in without one.
  const uint32_t numeroSession = TableDeBase<TXiSessionConseil>(*FBase).TCustomXi::Creer(&session);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
  auto& tableCours = TableDeBase<TXiCours>(*FBase);
  // A council held at a session place, the teacher convoked to it.
  const auto conseil = [&](uint32_t APlaceSession, uint32_t AProfesseur, bool AObligatoire) {
    // For a council the place of the course row is counted within the session, not within the
    // week. The two agree here only because the grids do.
    const uint32_t cours = Cours(APlaceSession, FMaths);
    TypeCours ligne = tableCours.Donnees(cours);
    ligne.StatutCours = ConseilDeClasse;
    tableCours.Modifier(cours, ligne);
    TypeRelationCoursRessource relation = liens.NouvelArticle();
    relation.NumeroCours = cours;
    relation.GenreRessource = TypeGenreRessource::Professeur;
    relation.NumeroRessource = AProfesseur;
    relation.DomaineRelation.AjouterIntervalle(1, 52);
    // The link is written out by hand because this field has to vary: it tells a teacher who must
    // attend from one who may.
    relation.RessourceObligatoire = AObligatoire;
    liens.Creer(relation);
    // Ties the council's course to the session. It is created last, as it needs the row numbers of
    // both.
    TableDeBase<TXiConseilDeClasse>(*FBase).Creer(
        TypeConseilDeClasse{0, numeroSession, cours, 0, 0, false});
  };
  // Each of these courses takes the same slot, all year and with 3A, so the cases differ only in
  // the teacher's convocation.
  const auto coursDe = [&](uint32_t AProfesseur) {
    const uint32_t cours = CoursDeClasse(2, 1, 52);
    Lien(cours, TypeGenreRessource::Professeur, AProfesseur);
    return cours;
  };
  const uint32_t convoque = Professeur("DURAND", "Marie");
  const uint32_t facultatif = Professeur("MARTIN", "Paul");
  const uint32_t ailleurs = Professeur("PETIT", "Anne");
  // One teacher for each situation: obliged to attend at the hour of the lesson, invited at that
  // hour without obligation, and obliged to attend at another hour.
  conseil(2, convoque, true);
  conseil(2, facultatif, false);
  conseil(5, ailleurs, true);
  const uint32_t prisParLeConseil = coursDe(convoque);
  const uint32_t avecConvocationFacultative = coursDe(facultatif);
  const uint32_t conseilAUneAutreHeure = coursDe(ailleurs);
  struct Cas {
    uint32_t Cours;
    int32_t Semaine;
    uint8_t Statut;
    const char* Libelle;
  };
  // Only the first row meets the three conditions: the week of the session, the hour of the
  // council and a compulsory convocation. Each of the others fails on one of them and stays normal
  // with no label.
  const Cas cas[] = {
      {prisParLeConseil, 3, EnseignementAnnule, "Conseil de classe"},
      {prisParLeConseil, 4, EnseignementNormal, ""},
      {avecConvocationFacultative, 3, EnseignementNormal, ""},
      {conseilAUneAutreHeure, 3, EnseignementNormal, ""},
  };
  for (const Cas& c : cas) {
    std::string libelle;
    FEmploiDuTemps->LibelleStatutCours(c.Cours, SemaineSeuleEssai(c.Semaine), libelle,
                                       R::HttpRessource_Enseignant);
    EXPECT_EQ(libelle, c.Libelle) << c.Cours << " semaine " << c.Semaine;
    // The label and the status are asked through two methods, and they have to agree for the same
    // course and week.
    EXPECT_EQ(FEmploiDuTemps->StatutCoursEnSemaines(c.Cours, SemaineSeuleEssai(c.Semaine)),
              c.Statut)
        << c.Cours << " semaine " << c.Semaine;
  }
}

// A session of week 3 holds a council at another time of day; the courses listed as disturbing
// it lose the weeks of their occurrences when they share a resource with the council and their
// priority is "cancelled".
TEST_F(UtilitaireHttpEmploiDuTempsTest, CoursAnnuleParUneSessionDeConseils) {
  TypeEtiquetteCours etiquette;
  etiquette.OrigineCreation = OCEC_Pre_AnnuleParConseil;
  etiquette.Raison = "Conseil de classe";
  etiquette.Libelles[TypeGenreRessource::Professeur] = "Conseil de classe";
  TableDeBase<TXiEtiquetteCours>(*FBase).Creer(etiquette);
  TypeSessionConseil session;
  session.Libelle = "Premier trimestre";
  session.DateDebut = LundiCahierDeTexteEssai(3);
  session.DateFin = LundiCahierDeTexteEssai(3) + 4;
  session.PlacesParSequence = 1;
  session.DureeParJour = 10;
  // The call goes to the insertion of the base class, which takes a pointer, as in the test above.
  const uint32_t numeroSession = TableDeBase<TXiSessionConseil>(*FBase).TCustomXi::Creer(&session);
  auto& tableCours = TableDeBase<TXiCours>(*FBase);
  const uint32_t convoque = Professeur("DURAND", "Marie");
  const uint32_t ailleurs = Professeur("PETIT", "Anne");
  // The council, late in the session day: no course meets it at its time.
  const uint32_t coursConseil = Cours(8, FMaths);
  TypeCours ligne = tableCours.Donnees(coursConseil);
  ligne.StatutCours = ConseilDeClasse;
  tableCours.Modifier(coursConseil, ligne);
  Lien(coursConseil, TypeGenreRessource::Professeur, convoque);
  TableDeBase<TXiConseilDeClasse>(*FBase).Creer(
      TypeConseilDeClasse{0, numeroSession, coursConseil, 0, 0, false});
  auto& genants = TableDeBase<TXiCoursGenantSession>(*FBase);
  // Makes a Monday course for the teacher and enters it in the session's list with the given
  // priority. The course also belongs to 3A, which the council does not have, so the teacher is
  // the one resource they can share.
  const auto genant = [&](uint32_t AProfesseur, TypePrioriteCoursGenant APriorite) {
    const uint32_t cours = CoursDeClasse(2, 1, 52);
    Lien(cours, TypeGenreRessource::Professeur, AProfesseur);
    genants.Creer(TypeCoursGenantSession{0, numeroSession, cours, APriorite});
    return cours;
  };
  // The first course meets both conditions. The next has the wrong priority, the third a teacher
  // who is not at the council, and the last is not in the list at all although its teacher is
  // convoked.
  const uint32_t annule = genant(convoque, pcgAnnule);
  const uint32_t obligatoire = genant(convoque, pcgObligatoire);
  const uint32_t sansRessourceCommune = genant(ailleurs, pcgAnnule);
  const uint32_t nonListe = CoursDeClasse(2, 1, 52);
  Lien(nonListe, TypeGenreRessource::Professeur, convoque);

  auto& sessions = *FBase->Requetes<TRequetesSessionsConseil>();
  // The session query is handed the tables it works from before the first question is put to it.
  // The courses and links were written before this, and the query belongs to the same base as the
  // timetable tool.
  sessions.AttacherSourcesAnnulation({TableDeBase<TXiConseilDeClasse>(*FBase), tableCours,
                                      TableDeBase<TXiRelationCoursRessource>(*FBase), genants,
                                      *FBase->Requetes<TRequetesCoursDeRessource>()});
  // The course runs from week 1 to 52 and loses week 3 alone, the week of the session.
  EXPECT_EQ(sessions.DomaineAnnuleParSessions(annule), SemaineSeuleEssai(3));
  struct Cas {
    uint32_t Cours;
    int32_t Semaine;
    uint8_t Statut;
    const char* Libelle;
  };
  // Week 4 of the cancelled course checks the end of the session; the last three rows each lack
  // one condition in week 3 and must keep the normal status and an empty label.
  const Cas cas[] = {
      {annule, 3, EnseignementAnnule, "Conseil de classe"},
      {annule, 4, EnseignementNormal, ""},
      {obligatoire, 3, EnseignementNormal, ""},
      {sansRessourceCommune, 3, EnseignementNormal, ""},
      {nonListe, 3, EnseignementNormal, ""},
  };
  for (const Cas& c : cas) {
    std::string libelle;
    FEmploiDuTemps->LibelleStatutCours(c.Cours, SemaineSeuleEssai(c.Semaine), libelle,
                                       R::HttpRessource_Enseignant);
    EXPECT_EQ(libelle, c.Libelle) << c.Cours << " semaine " << c.Semaine;
    EXPECT_EQ(FEmploiDuTemps->StatutCoursEnSemaines(c.Cours, SemaineSeuleEssai(c.Semaine)),
              c.Statut)
        << c.Cours << " semaine " << c.Semaine;
  }
}

// A Monday course of class 3A with its week-2 entry, and a progression folder of the teacher
// from which the entry's first content and its homework were copied.
class InfosProgressionTest : public UtilitaireHttpEmploiDuTempsTest {
 protected:
  // The rows are made in the order in which they refer to each other: level, progression, folder,
  // folder elements, then the elements of the entry. FCahier and FDossier must be set before the
  // two helpers that add elements, as these read them from the fixture.
  InfosProgressionTest() {
    FProfesseur = Professeur("DURAND", "Marie");
    FCours = Cours(2, FMaths);
    Lien(FCours, TypeGenreRessource::Professeur, FProfesseur);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    FCahier = Cahier(FCours, 2);
    TypeNiveau niveau = TableDeBase<TXiNiveau>(*FBase).NouvelArticle();
    niveau.Libelle = "3e";
    TypeProgression progression = TableDeBase<TXiProgression>(*FBase).NouvelArticle();
    progression.Titre = "Algèbre";
    progression.NumeroMatiere = FMaths;
    // The level is inserted through the base class with a pointer, unlike the progression two
    // lines below; both calls return the new row's number.
    progression.NumeroNiveau = TableDeBase<TXiNiveau>(*FBase).TCustomXi::Creer(&niveau);
    TypeDossierProgression dossier = TableDeBase<TXiDossierProgression>(*FBase).NouvelArticle();
    dossier.NumeroProgression = TableDeBase<TXiProgression>(*FBase).Creer(progression);
    dossier.Titre = "Chapitre 1";
    dossier.Ordre = 1;
    FDossier = TableDeBase<TXiDossierProgression>(*FBase).Creer(dossier);
    // In the folder: a content and a homework, copied into the entry, and a content that is not.
    FContenuDossier = ContenuSeul("Identités");
    FTravailDossier = TravailSeul(LundiCahierDeTexteEssai(3), "Exercices", G2_AFaire);
    FAutreContenuDossier = ContenuSeul("Équations");
    // What is kept is the number of the link between folder and content, not that of the content.
    // The entry's elements refer to this link to say where they were copied from.
    FLienContenu = ElementDeDossier(tGECDT_ContenuDeCours, FContenuDossier, 1);
    FLienTravail = ElementDeDossier(tGECDT_TravailAFaire, FTravailDossier, 2);
    ElementDeDossier(tGECDT_ContenuDeCours, FAutreContenuDossier, 3);
    // The entry: two contents, the first copied from the folder; a lesson to learn, homework
    // to do copied from the folder and homework for all.
    FCopie = ContenuSeul("Identités remarquables");
    // The copy is a row of its own with its own title. Only the origin passed here ties it to
    // "Identités" in the folder, so a changed title does not break the tie.
    ElementDeCahier(tGECDT_ContenuDeCours, FCopie, FLienContenu);
    FPropre = ContenuSeul("Rappels");
    ElementDeCahier(tGECDT_ContenuDeCours, FPropre, 0);
    // The three pieces of homework fix the counts expected later: the one to learn counts as a
    // lesson, and the one to do and the one for all count as homework, giving 1 and 2.
    ElementDeCahier(tGECDT_TravailAFaire,
                    TravailSeul(LundiCahierDeTexteEssai(3), "Leçon", G1_AApprendre), 0);
    ElementDeCahier(tGECDT_TravailAFaire,
                    TravailSeul(LundiCahierDeTexteEssai(3), "Exercices", G2_AFaire), FLienTravail);
    ElementDeCahier(tGECDT_TravailAFaire, TravailSeul(LundiCahierDeTexteEssai(3), "Lire", G0_Tous),
                    0);
  }

  // A content or homework row alone, without entry.
  uint32_t ContenuSeul(const std::string& ATitre) {
    TypeContenuDeCours contenu;
    contenu.Titre = ATitre;
    return TableDeBase<TXiContenuDeCours>(*FBase).Creer(contenu);
  }
  uint32_t TravailSeul(TDateTime APourLe, const std::string& ALibelle,
                       TypeGenreTravailAFaire AGenre) {
    TypeTravailAFaire travail;
    travail.Date = APourLe;
    travail.Libelle = ALibelle;
    travail.GenreTAF = AGenre;
    return TableDeBase<TXiTravailAFaire>(*FBase).Creer(travail);
  }
  // Puts an existing content or piece of homework in the folder. AGenre tells in which of the two
  // tables AElement is a row number, so the two have to match.
  uint32_t ElementDeDossier(TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre) {
    TypeRelationDossierProgressionElement lien;
    lien.NumeroDossierProgression = FDossier;
    lien.GenreElementCDT = AGenre;
    lien.NumeroElementCDT = AElement;
    lien.Ordre = AOrdre;
    lien.NumeroProfesseur = FProfesseur;
    return TableDeBase<TXiRelationDossierProgressionElement>(*FBase).Creer(lien);
  }
  // AOrigine is the number of a folder link, or 0 for an element written directly in the entry.
  void ElementDeCahier(TypeGenreElementCDT AGenre, uint32_t AElement, uint32_t AOrigine) {
    TypeRelationCahierDeTexteElement lien;
    lien.NumeroCahierDeTexte = FCahier;
    lien.GenreElementCDT = AGenre;
    lien.NumeroElementCDT = AElement;
    lien.NumeroRelationDossierProgressionElement = AOrigine;
    TableDeBase<TXiRelationCahierDeTexteElement>(*FBase).Creer(lien);
  }
  // The table has to be named at each call, since a bare row number does not tell which table it
  // belongs to.
  template <class X>
  std::string Ident(uint32_t ANumero) {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }
  // The course element's entry after the homework-book members were added in the tab.
  boost::json::object Entree(const boost::json::object& ADonnees, TypeGenreOngletInternet AOnglet,
                             bool AAvecProgression = true) {
    // The week is fixed at 2, the one that has the entry FCahier. An element without
    // "CahierDeTextes" makes at() throw, so a test using this helper also checks that the entry
    // was found.
    auto appel = Appel(Espace_Professeur, ADonnees);
    appel->Onglet = static_cast<int32_t>(AOnglet);
    appel->NumeroMembre = FProfesseur;
    appel->FParametresSession.FNumeroUtilisateur = FProfesseur;
    boost::json::object element;
    FEmploiDuTemps->AjouterCahierDeTextesDuCours(*appel, element, AAvecProgression, false,
                                                 SemaineSeuleEssai(2), FCours);
    return element.at("CahierDeTextes").as_object();
  }

  uint32_t FProfesseur = 0, FCours = 0, FCahier = 0, FDossier = 0;
  uint32_t FContenuDossier = 0, FTravailDossier = 0, FAutreContenuDossier = 0;
  uint32_t FLienContenu = 0, FLienTravail = 0;
  uint32_t FCopie = 0, FPropre = 0;
};

// "Affecte" tells whether the folder element the page asks about was copied into the entry; an
// element being created (1) or deleted (3) is not looked for. The counts come with it.
TEST_F(InfosProgressionTest, ElementAffecteAuCahier) {
  // The folder is the same in all the rows that name one; the last row leaves it out, and the
  // element is then not found even though it was copied.
  const boost::json::object dossier{{"N", Ident<TXiDossierProgression>(FDossier)}};
  // Builds what the page sends for an element: its ident, its kind and its state. Kind 37 takes
  // the ident from the contents, any other from the homework, so the number passed must fit the
  // kind.
  const auto element = [&](uint32_t ANumero, int AGenre, int AEtat) {
    const std::string ident =
        AGenre == 37 ? Ident<TXiContenuDeCours>(ANumero) : Ident<TXiTravailAFaire>(ANumero);
    return boost::json::object{{"N", ident}, {"G", AGenre}, {"E", AEtat}};
  };
  const struct {
    const char* Cas;
    boost::json::object Donnees;
    bool Affecte;
  } cas[] = {
      {"contenu copie",
       {{"DossierProgression", dossier}, {"ElementProgression", element(FContenuDossier, 37, 0)}},
       true},
      {"contenu modifie",
       {{"DossierProgression", dossier}, {"ElementProgression", element(FContenuDossier, 37, 2)}},
       true},
      {"contenu cree",
       {{"DossierProgression", dossier}, {"ElementProgression", element(FContenuDossier, 37, 1)}},
       false},
      {"contenu supprime",
       {{"DossierProgression", dossier}, {"ElementProgression", element(FContenuDossier, 37, 3)}},
       false},
      {"travail copie",
       {{"DossierProgression", dossier}, {"ElementProgression", element(FTravailDossier, 38, 0)}},
       true},
      {"contenu non copie",
       {{"DossierProgression", dossier},
        {"ElementProgression", element(FAutreContenuDossier, 37, 0)}},
       false},
      // Only lesson contents and homework are looked for.
      {"autre genre",
       {{"DossierProgression", dossier}, {"ElementProgression", element(FContenuDossier, 16, 0)}},
       false},
      {"sans dossier", {{"ElementProgression", element(FContenuDossier, 37, 0)}}, false},
  };
  // Only "Affecte" changes from row to row. The counts describe the entry and not the element
  // asked, so they stay at 1 lesson, 2 pieces of homework and 2 contents.
  for (const auto& un : cas) {
    const boost::json::object entree =
        Entree(un.Donnees, TypeGenreOngletInternet::Onglet_EmploiDuTemps);
    EXPECT_EQ(boost::json::value(entree),
              boost::json::parse(R"({"N":")" + Ident<TXiCahierDeTexte>(FCahier) + R"(",
        "NbLecons":{"_T":20,"V":"1"},"NbDevoirs":{"_T":20,"V":"2"},"NbContenus":{"_T":20,"V":"2"},
        "Affecte":{"_T":2,"V":")" +
                                 std::string(un.Affecte ? "true" : "false") + R"("}})"))
        << un.Cas << " " << boost::json::serialize(entree);
  }
}

// Without progression the entry carries no counts; an entry without elements carries none
// either, but still "Affecte".
TEST_F(InfosProgressionTest, SansProgressionNiElements) {
  // With the flag off the entry is reduced to its ident: neither the counts nor "Affecte" are
  // written.
  const boost::json::object sans = Entree({}, TypeGenreOngletInternet::Onglet_EmploiDuTemps, false);
  EXPECT_EQ(boost::json::value(sans),
            boost::json::parse(R"({"N":")" + Ident<TXiCahierDeTexte>(FCahier) + R"("})"));
  // A second entry for the same course, in week 3 and with no element. The call below asks for
  // that week, so this entry must be found and not the one of week 2.
  const uint32_t vide = Cahier(FCours, 3);
  auto appel = Appel(Espace_Professeur, {});
  appel->NumeroMembre = FProfesseur;
  boost::json::object element;
  FEmploiDuTemps->AjouterCahierDeTextesDuCours(*appel, element, true, false, SemaineSeuleEssai(3),
                                               FCours);
  // Counts of zero are left out instead of being written as 0, so a page has to read a missing
  // count as none.
  EXPECT_EQ(element.at("CahierDeTextes"),
            boost::json::parse(R"({"N":")" + Ident<TXiCahierDeTexte>(vide) + R"(",
                "Affecte":{"_T":2,"V":"false"}})"));
}

// In the tab that assigns progressions, the entry lists its contents, each with the
// progression content it was copied from.
TEST_F(InfosProgressionTest, ContenusAvecLeurOrigine) {
  // The progression flag is off, yet the contents are listed: here the tab decides. The homework
  // of the entry does not appear in the list.
  const boost::json::object entree =
      Entree({}, TypeGenreOngletInternet::Onglet_Affectation_Progression, false);
  // The first content has a "CProg" with the title still used in the folder, which shows that the
  // origin is read through the link and not copied. "Rappels" was added with origin 0 and has no
  // such member.
  EXPECT_EQ(boost::json::value(entree),
            boost::json::parse(R"({"N":")" + Ident<TXiCahierDeTexte>(FCahier) + R"(",
      "C":[{"L":"Identités remarquables","N":")" +
                               Ident<TXiContenuDeCours>(FCopie) + R"(","G":37,
            "CProg":{"L":"Identités","N":")" +
                               Ident<TXiContenuDeCours>(FContenuDossier) + R"(","G":37}},
           {"L":"Rappels","N":")" +
                               Ident<TXiContenuDeCours>(FPropre) + R"(","G":37}]})"))
      << boost::json::serialize(entree);
  // Other spaces stop before the progression members.
  auto appel = Appel(Espace_Academie, {});
  appel->Onglet = static_cast<int32_t>(TypeGenreOngletInternet::Onglet_Affectation_Progression);
  appel->NumeroMembre = FProfesseur;
  boost::json::object element;
  // The tab is the same and the flag is on this time, so the space alone explains why the entry is
  // reduced to its ident.
  FEmploiDuTemps->AjouterCahierDeTextesDuCours(*appel, element, true, false, SemaineSeuleEssai(2),
                                               FCours);
  EXPECT_EQ(element.at("CahierDeTextes"),
            boost::json::parse(R"({"N":")" + Ident<TXiCahierDeTexte>(FCahier) + R"("})"));
}

}  // namespace
}  // namespace calvane
