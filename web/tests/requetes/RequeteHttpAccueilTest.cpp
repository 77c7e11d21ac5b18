// The home page as a browser's calls reach it: which widgets each space shows, by the tabs the
// school publishes for it, and what the date of the call moves.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <set>
#include <string>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// The fixture's clock stands on Tuesday 9 December 2025, in week 15. Léa PETIT of class 3A
// has mathematics on Tuesdays at 11h00 all year; her father Paul follows her.
class RequeteHttpAccueilTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // The pupil comes first because the tests create others later: her number has to be one of the
  // two that parent 20 follows, or the parents' calls would name a pupil who is not his.
  RequeteHttpAccueilTest() {
    // The stand-in of the registry's controls knows pupils 1 and 2 as parent 20's.
    FEleve = Eleve("PETIT", "Léa");
    // Membership of a class is a row linking the pupil to a resource, not a field of the pupil.
    // Another test enrols its second pupil in class B the same way.
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasseA;
    inscription.NumeroEleve = FEleve;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    // With ten places a day, Tuesday holds places 10 to 19 of the week, so place 13 is its fourth,
    // the one at 11h00. The class and the teacher are attached by separate links.
    FCours = Cours(13, Matiere("MATHEMATIQUES"));
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    FDupont = Professeur("DUPONT", "Jean");
    Lien(FCours, TypeGenreRessource::Professeur, FDupont);
    // Set for all the tests: this is why "Notes" stands in each expected set of a space that
    // publishes its home tab. One test turns it off again.
    Option(O::Onglet_Accueil, "PublierNotes", true);
  }

  // An option of a tab's settings.
  void Option(O AOnglet, const std::string& ANom, bool AValeur) {
    // Settings form a tree: root category "Onglets", under it one "Onglet" node per tab, told
    // apart by its index, and under that the named variables. Missing categories are created on
    // the way, so a test can set an option without preparing anything.
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    // Finds a category under its parent, or creates it, and returns its ident in both cases. A
    // lookup result of 0 means that there is none.
    const auto categorie = [&](uint32_t APere, const std::string& ANomCategorie, uint32_t AIndice) {
      if (const uint32_t ident = publication.IdentCategorie(APere, ANomCategorie, AIndice))
        return ident;
      TypePublicationSurInternet noeud;
      noeud.IdentPere = APere;
      noeud.Nom = ANomCategorie;
      noeud.Indice = AIndice;
      // Creer gives back a record number, while children name their parent by ident, hence the
      // conversion before returning.
      return publication.IdentDeNumero(publication.Creer(noeud));
    };
    // The inner call yields the ident of "Onglets", which the outer call takes as parent. The
    // value of the tab becomes the index of its node, so two tabs never share their options.
    const uint32_t pere =
        categorie(categorie(0, "Onglets", 0), "Onglet", static_cast<uint32_t>(AOnglet));
    // Looking the variable up first lets the same option be set twice: the second call, as when
    // "PublierNotes" goes from true to false, changes the row instead of adding a second one of
    // the same name.
    const uint32_t existante = publication.NumeroNoeud(pere, ANom, 0);
    // An existing variable is loaded whole, so that fields not set below keep their stored values
    // when it is written back.
    TypePublicationSurInternet variable =
        existante ? publication.Donnees(existante) : TypePublicationSurInternet{};
    variable.IdentPere = pere;
    variable.Nom = ANom;
    variable.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
    // The value is stored as text whatever its type; TypeVariable is what marks it as a boolean.
    variable.Valeur = AValeur ? "true" : "false";
    if (existante)
      publication.Modifier(existante, variable);
    else
      publication.Creer(variable);
  }
  // Replaces the tabs published for a space. Clearing first matters where one test publishes
  // several lists in turn: tabs of the previous case would otherwise add their widgets to the
  // next.
  void Publier(TypeGenreEspace AEspace, std::initializer_list<O> AOnglets) {
    std::vector<uint8_t>& onglets = FRegistre.RequetesWeb().Onglets[AEspace];
    onglets.clear();
    for (O onglet : AOnglets) onglets.push_back(static_cast<uint8_t>(onglet));
  }

  // Plays one call of the home page as the user who fits the space, in a new session each time, so
  // settings changed between two calls of a test are met by a fresh session. AParametres carries
  // what the page sends, such as the date.
  TRegistreWebEssai::TAppelWeb Accueil(TypeGenreEspace AEspace,
                                       boost::json::object AParametres = {}) {
    const bool parent = AEspace == Espace_Parent || AEspace == Mobile_Parent;
    // Both parent spaces use the father, the teachers' mobile space uses the notebook fixture's
    // author, and the other spaces fall through to the pupil herself.
    const uint32_t utilisateur = parent                         ? FResponsable
                                 : AEspace == Mobile_Professeur ? FAuteur
                                                                : FEleve;
    auto session = FRegistre.SessionWeb(AEspace, utilisateur, {O::Onglet_Accueil});
    boost::json::object membre;
    // A parent's call also has to say which child it is about, so her number goes into the
    // signature. For the other spaces the member stays an empty object.
    if (parent) membre = {{"N", std::to_string(FEleve)}, {"G", 4}};
    return FRegistre.AppelWeb(
        *session, "PageAccueil",
        TRegistreWebEssai::SigneeWeb(O::Onglet_Accueil, std::move(AParametres), std::move(membre)));
  }
  // The widgets of a reply: its JSON members and the XML reply's elements.
  static std::set<std::string> Widgets(const TRegistreWebEssai::TAppelWeb& AAppel) {
    std::set<std::string> widgets;
    // Each top-level member of the data counts as a widget except these four, which accompany the
    // page. A new member of that sort has to be added here, or the exact comparisons of sets would
    // fail.
    for (const auto& membre : AAppel.Donnees())
      if (membre.key() != "ParametreExportiCal" && membre.key() != "AvecExportiCal" &&
          membre.key() != "AvecCoursAnnule" && membre.key() != "PageZAV")
        widgets.insert(std::string(membre.key()));
    const std::string xml = Xml(AAppel);
    // Three elements are looked for in the XML, so a widget written there under another name, such
    // as the canteen menu, does not appear in the set.
    for (const char* element : {"Notes", "Actualites", "VieScolaire"})
      if (xml.find(std::string("<") + element + ">") != std::string::npos ||
          xml.find(std::string("<") + element + " ") != std::string::npos)
        widgets.insert(element);
    return widgets;
  }
  // The XML travels as a string under "V" of the "xml" member. When any part of that is missing or
  // of another type the result is empty, so a later search finds nothing instead of throwing.
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }

  // The clock must stay declared before the registry: members are built in order of declaration,
  // and the registry receives the clock in its initializer. The database comes from a base class,
  // so it exists before both.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FEleve = 0;
  // The registry's stand-in of the links between people knows parent 20 as hers.
  uint32_t FResponsable = 20;
  uint32_t FCours = 0;
  uint32_t FDupont = 0;
};

TEST_F(RequeteHttpAccueilTest, EachSpaceShowsTheWidgetsOfItsPublishedTabs) {
  // Publies is a view of its tabs and does not own them. The lists live as long as the table
  // because its rows are aggregates initialized in place; a constructor taking the list would
  // leave the view dangling.
  struct Cas {
    TypeGenreEspace Espace;
    std::initializer_list<O> Publies;  // for the space, or its desktop space
    std::set<std::string> Attendus;
  };
  // The rows run in turn on one database and one registry. Tabs common to two rows show what the
  // added one brings: with Onglet_CDT_TAF the mobile pupil gets "travailAFaire", the mobile parent
  // does not.
  const Cas cas[] = {
      // The teachers' mobile space passes the registry and answers nothing.
      {Mobile_Professeur, {O::Onglet_Accueil}, {}},
      // The mobile parents' homework follows the homework-book tab, the pupils' the homework tab.
      {Mobile_Parent, {O::Onglet_Accueil, O::Onglet_CahierDeTexte}, {"Notes", "travailAFaire"}},
      {Mobile_Parent, {O::Onglet_Accueil, O::Onglet_CDT_TAF}, {"Notes"}},
      {Mobile_Eleve, {O::Onglet_Accueil, O::Onglet_CDT_TAF}, {"Notes", "travailAFaire"}},
      {Mobile_Eleve, {O::Onglet_Accueil, O::Onglet_CahierDeTexte}, {"Notes"}},
      {Mobile_Eleve,
       {O::Onglet_Accueil, O::Onglet_EmploiDuTemps, O::Onglet_Agenda},
       {"Notes", "ListeCours"}},
      // Only the pupils' space lists the quizzes to do.
      {Espace_Eleve,
       {O::Onglet_Accueil, O::Onglet_EmploiDuTemps, O::Onglet_Agenda, O::Onglet_Actualites},
       {"Notes", "ListeCours", "Agenda", "Actualites", "listeExecutionsQCM"}},
      {Espace_Parent, {O::Onglet_Accueil, O::Onglet_CDT_TAF}, {"Notes", "travailAFaire"}},
      {Espace_Parent, {O::Onglet_Accueil, O::Onglet_Absences}, {"Notes", "VieScolaire"}},
      {Mobile_Parent, {O::Onglet_Accueil, O::Onglet_Absences}, {"Notes", "VieScolaire"}},
      {Mobile_Eleve, {O::Onglet_Accueil, O::Onglet_Absences}, {"Notes", "VieScolaire"}},
      // Without its home tab a space shows nothing.
      {Espace_Eleve, {O::Onglet_EmploiDuTemps, O::Onglet_CDT_TAF}, {}},
  };
  for (const Cas& c : cas) {
    // Tabs are published for desktop spaces, so a mobile row publishes for its desktop counterpart
    // and then calls as the mobile space.
    const TypeGenreEspace bureau = TTypeGenreEspace::EspaceMobileToEspace(c.Espace);
    Publier(bureau, c.Publies);
    const auto appel = Accueil(c.Espace);
    // Checked apart from the widgets, because a refused call could also give an empty set and pass
    // for a space that shows nothing.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    // The whole set is compared, so one widget too many fails the case just as a missing one does.
    EXPECT_EQ(Widgets(appel), c.Attendus)
        << static_cast<int>(c.Espace) << " " << boost::json::serialize(appel.Reponse);
  }
}

TEST_F(RequeteHttpAccueilTest, APupilWithoutGradesGetsAnEmptyNotesElementWithItsPage) {
  Publier(Espace_Eleve, {O::Onglet_Accueil});
  const std::string xml = Xml(Accueil(Espace_Eleve));
  const size_t debut = xml.find("<Notes>");
  ASSERT_NE(debut, std::string::npos) << xml;
  // The cut stops before the closing tag, so the searches below cannot match something that
  // belongs to another widget.
  const std::string notes = xml.substr(debut, xml.find("</Notes>") - debut);
  EXPECT_EQ(notes.find("<Devoir"), std::string::npos) << notes;
  // The page that opens the transcript tab (12).
  EXPECT_NE(notes.find("<Page"), std::string::npos) << notes;
  EXPECT_NE(notes.find(R"("Onglet":12)"), std::string::npos) << notes;
  // Without the option the widget goes.
  Option(O::Onglet_Accueil, "PublierNotes", false);
  // The bracket is left open on purpose: the search also catches an element with attributes or one
  // that closes itself.
  EXPECT_EQ(Xml(Accueil(Espace_Eleve)).find("<Notes"), std::string::npos);
}

TEST_F(RequeteHttpAccueilTest, TheDateOfTheCallMovesTheHomeworkWidget) {
  Publier(Espace_Eleve, {O::Onglet_Accueil, O::Onglet_CDT_TAF});
  // Homework of the lesson of Tuesday 16 September 2025 (week 3), due on Thursday 18.
  const uint32_t cahier = Cahier(FCours, 3);
  // The helper gives the Monday of a school week: week 3 starts on 15 September, and three days
  // later is Thursday the 18th.
  Travail(cahier, LundiCahierDeTexteEssai(3) + 3, "<p>Exercice 4</p>");
  // Calls the page with the given parameters and returns the homework widget. If it is missing,
  // the failure is recorded with the whole reply and an empty object comes back, on which the
  // callers' at() then throws and ends the test.
  const auto travaux = [&](boost::json::object AParametres) {
    const auto appel = Accueil(Espace_Eleve, std::move(AParametres));
    const boost::json::object donnees = appel.Donnees();
    EXPECT_TRUE(donnees.contains("travailAFaire")) << boost::json::serialize(appel.Reponse);
    return donnees.contains("travailAFaire") ? donnees.at("travailAFaire").as_object()
                                             : boost::json::object{};
  };
  // Today, 9 December: nothing due in the week.
  EXPECT_TRUE(travaux({}).at("listeTAF").as_array().empty());
  // On 15 September the seven days hold the 18th.
  const boost::json::object ce15 = travaux({{"Date", {{"_T", 7}, {"V", "15/09/2025 10:00:00"}}}});
  // Seven days from the 15th run to the 21st, so the homework of the 18th falls inside, although
  // the fixture's clock still stands in December.
  EXPECT_EQ(ce15.at("listeTAF").as_array().size(), 1u) << boost::json::serialize(ce15);
  // The page opens the homework tab on that day.
  EXPECT_EQ(ce15.at("Page").at("Onglet"), static_cast<int>(O::Onglet_CDT_TAF));
  EXPECT_TRUE(ce15.at("Page").as_object().contains("Date")) << boost::json::serialize(ce15);
  // On the 19th it is past.
  EXPECT_TRUE(travaux({{"Date", {{"_T", 7}, {"V", "19/09/2025 10:00:00"}}}})
                  .at("listeTAF")
                  .as_array()
                  .empty());
}

// The absences of the two weeks before the date that the family still has to justify.
TEST_F(RequeteHttpAccueilTest, TheSchoolLifeWidgetShowsWhatIsLeftToJustifyOfTwoWeeks) {
  Publier(Espace_Parent, {O::Onglet_Accueil, O::Onglet_Absences});
  // The tab alone is not all this test sets: the absences also have their own option, stored under
  // the absences tab and not under the home tab.
  Option(O::Onglet_Absences, "PublierAbsences", true);
  auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
  // One record serves for both motives: the label and origin are overwritten before the second
  // creation, and the other fields stay the same.
  TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
  motif.Libelle = "Inconnu";
  motif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
  const uint32_t inconnu = motifs.Creer(motif);
  motif.Libelle = "Malade";
  motif.OrigineCreation = OCMAE_Utilisateur;
  const uint32_t malade = motifs.Creer(motif);
  // Absences are stored by place in the timetable grid and not by time, so the test needs these
  // requests to turn a date and hour into a place.
  auto* places = FBase->Requetes<TRequetesPlaces>();
  ASSERT_NE(places, nullptr);
  // Adds an absence of two places for the pupil and returns its ident, not its number, since the
  // ident is what the reply shows in its N attribute.
  const auto absence = [&](TDateTime AJour, uint32_t AMotif) {
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve ligne = absences.NouvelArticle();
    ligne.NumeroEleve = FEleve;
    // Dates count in days, so 9.5 / 24 is the fraction of a day that stands for 9h30.
    ligne.PlaceDebut = places->PlaceDeDateHeure(AJour + 9.5 / 24);
    ligne.PlaceFin = ligne.PlaceDebut + 1;
    ligne.NumeroMotif = AMotif;
    // The parent's motive is the unknown one on each row, including the absence whose own motive
    // is "Malade". That row is expected to stay hidden, so NumeroMotif decides here and not the
    // parent's.
    ligne.NumeroMotifParent = inconnu;
    return absences.IdentDeNumero(absences.Creer(ligne));
  };
  // Thursday 4 December, within the two weeks; the known motive and 18 November are not shown.
  const uint32_t attendue = absence(EncoderDate(2025, 12, 4), inconnu);
  // Inside the two weeks, so the known motive is the one thing that can keep it out.
  absence(EncoderDate(2025, 12, 5), malade);
  // The reverse case: the motive is unknown, but the day is 21 days before 9 December, beyond the
  // 14 that the widget covers.
  absence(EncoderDate(2025, 11, 18), inconnu);
  const std::string xml = Xml(Accueil(Espace_Parent));
  const size_t debut = xml.find("<VieScolaire>");
  ASSERT_NE(debut, std::string::npos) << xml;
  const std::string widget = xml.substr(debut, xml.find("</VieScolaire>") - debut);
  // The rights of the widget have an Absence element of their own, which is why the events below
  // are searched with their G attribute.
  EXPECT_NE(widget.find("<Autorisations><Absence"), std::string::npos) << widget;
  std::vector<std::string> evenements;
  // Collects the opening tag of each event, up to but without its ">". Starting again one
  // character further keeps the search from finding the same tag for ever.
  for (size_t position = widget.find("<Absence G="); position != std::string::npos;
       position = widget.find("<Absence G=", position + 1))
    evenements.push_back(widget.substr(position, widget.find('>', position) - position));
  ASSERT_EQ(evenements.size(), 1u) << widget;
  EXPECT_NE(evenements[0].find("N=\"" + std::to_string(attendue) + "\""), std::string::npos)
      << evenements[0];
  // The page opens the school-life tab.
  EXPECT_NE(widget.find("<Page T="), std::string::npos) << widget;
  // The page is written here as JSON inside an XML attribute, so its quotes are escaped. The Notes
  // widget has plain quotes, and a search copied from one to the other would not match.
  EXPECT_NE(widget.find("&quot;Onglet&quot;:19"), std::string::npos) << widget;
}

// The last grades: each assessment with its grade, scale, service, main period of its link to a
// service of the pupil's class and, when published, the mean and whether it was a group's.
TEST_F(RequeteHttpAccueilTest, TheLastGradesTellWhetherTheyWereGivenInAGroup) {
  Publier(Espace_Eleve, {O::Onglet_Accueil});
  // The mean is subject to an option of its own, apart from the one that shows the grades.
  Option(O::Onglet_Accueil, "PublierMoyenneClasse", true);
  const uint32_t maths = Matiere("MATHS");
  const uint32_t professeur = Professeur("NOTEUR", "Paul");
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomCALVANE = "G1";
  const uint32_t g1 = groupes.Creer(groupe);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
  TypePeriodeNotation trimestre = periodes.NouvelArticle();
  trimestre.Libelle = "Trimestre 1";
  const uint32_t periode = periodes.Creer(trimestre);
  // Builds all that one grade needs: a service, an assessment dated in week 10, the link that
  // carries its period, and the pupil's grade. Each call makes a new service, so the two
  // assessments differ by their group.
  const auto devoir = [&](uint32_t AGroupe, double AJour, uint16_t ANote) {
    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = maths;
    service.NumeroProfesseur = professeur;
    service.NumeroClasse = FClasseA;
    // 0 stands for no group. The class is filled in both cases, and the test never puts the pupil
    // in G1: the group of the service is enough for the reply to say that the grade was given in
    // one.
    service.NumeroGroupe = AGroupe;
    const uint32_t numeroService = services.Creer(service);
    auto& devoirs = TableDeBase<TXiDevoir>(*FBase);
    TypeDevoir ligne = devoirs.NouvelArticle();
    ligne.NumeroService = numeroService;
    ligne.DateDevoir = ligne.DatePublication = LundiCahierDeTexteEssai(10) + AJour;
    // Grades and scales are held in 256ths: 20 * 256 = 5120 is shown as 20, and 12 * 256 = 3072 as
    // 12.
    ligne.Bareme = 20 * 256;
    const uint32_t numero = devoirs.Creer(ligne);
    TypeRelationDevoirService lien;
    lien.NumeroDevoir = numero;
    lien.NumeroService = numeroService;
    // The period belongs to the link between assessment and service, not to the assessment. The
    // label "Trimestre 1" looked for below is reached through it.
    lien.NumeroPeriodeNotationPrincipale = periode;
    TableDeBase<TXiRelationDevoirService>(*FBase).Creer(lien);
    TableDeBase<TXiNoteDEleve>(*FBase).Creer(TypeNoteDEleve{0, ANote, FEleve, numero});
  };
  // The class's grade falls on Monday of week 10 and the group's on the Tuesday. They are created
  // oldest first, so the expected order, latest first, is not that of creation.
  devoir(0, 0, 12 * 256);
  devoir(g1, 1, 15 * 256);
  const std::string xml = Xml(Accueil(Espace_Eleve));
  // The latest first: the group's assessment, then the class's.
  const size_t groupe1 = xml.find("<Devoir>");
  // If no assessment was found, groupe1 is npos and adding 1 wraps to 0, so this search starts
  // again and fails too. The single check on classe therefore covers both.
  const size_t classe = xml.find("<Devoir>", groupe1 + 1);
  ASSERT_NE(classe, std::string::npos) << xml;
  const std::string enGroupe = xml.substr(groupe1, classe - groupe1);
  const std::string enClasse = xml.substr(classe, xml.find("</Notes>") - classe);
  EXPECT_NE(enGroupe.find(R"(<Note T="10">15)"), std::string::npos) << enGroupe;
  EXPECT_NE(enClasse.find(R"(<Note T="10">12)"), std::string::npos) << enClasse;
  EXPECT_NE(enGroupe.find(R"(<EstEnGroupe T="2">true</EstEnGroupe>)"), std::string::npos)
      << enGroupe;
  EXPECT_NE(enClasse.find(R"(<EstEnGroupe T="2">false</EstEnGroupe>)"), std::string::npos)
      << enClasse;
  for (const std::string& element : {enGroupe, enClasse}) {
    EXPECT_NE(element.find(R"(L="Trimestre 1")"), std::string::npos) << element;
    EXPECT_NE(element.find("<Moyenne"), std::string::npos) << element;
    EXPECT_NE(element.find(R"(<Bareme T="10">20)"), std::string::npos) << element;
  }
}

// The mean beside a last grade is that of the service's pupils on the assessment's date: a grade
// the table still holds for a pupil of another class does not move it.
TEST_F(RequeteHttpAccueilTest, TheMeanOfALastGradeCountsThePupilsOfItsServiceOnly) {
  Publier(Espace_Eleve, {O::Onglet_Accueil});
  Option(O::Onglet_Accueil, "PublierMoyenneClasse", true);
  // Hugo belongs to class B, while the service below is given to class A alone. His grade on its
  // assessment is the stray one.
  const uint32_t autre = Eleve("MARTIN", "Hugo");
  TypeRelationRessourceEleve inscription;
  inscription.GenreRessource = TypeGenreRessource::Classe;
  inscription.NumeroRessource = FClasseB;
  inscription.NumeroEleve = autre;
  TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
  auto& services = TableDeBase<TXiService>(*FBase);
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = Matiere("MATHS");
  service.NumeroProfesseur = FDupont;
  service.NumeroClasse = FClasseA;
  const uint32_t numeroService = services.Creer(service);
  auto& devoirs = TableDeBase<TXiDevoir>(*FBase);
  TypeDevoir ligne = devoirs.NouvelArticle();
  ligne.NumeroService = numeroService;
  ligne.DateDevoir = ligne.DatePublication = LundiCahierDeTexteEssai(10);
  ligne.Bareme = 20 * 256;
  const uint32_t devoir = devoirs.Creer(ligne);
  // No period is given on this link: the mean is expected without one.
  TableDeBase<TXiRelationDevoirService>(*FBase).Creer(
      TypeRelationDevoirService{.NumeroDevoir = devoir, .NumeroService = numeroService});
  auto& notes = TableDeBase<TXiNoteDEleve>(*FBase);
  // The two grades are chosen to tell the results apart: the pupil's alone gives a mean of 12,
  // both together (12 + 18) / 2 = 15.
  notes.Creer(TypeNoteDEleve{0, 12 * 256, FEleve, devoir});
  notes.Creer(TypeNoteDEleve{0, 18 * 256, autre, devoir});
  const std::string xml = Xml(Accueil(Espace_Eleve));
  ASSERT_NE(xml.find("<Devoir>"), std::string::npos) << xml;
  EXPECT_NE(xml.find(R"(<Moyenne T="10">12)"), std::string::npos) << xml;
  EXPECT_EQ(xml.find(R"(<Moyenne T="10">15)"), std::string::npos) << xml;
}

// A masked grade shows its mask, an assessment graded by a quiz run its run; the widget's page
// opens the transcript on the last predefined period of the latest assessment that has one, and
// goes when the class does not publish that period's transcript.
TEST_F(RequeteHttpAccueilTest, TheLastGradesMasksQuizRunsAndTheTranscriptTheyOpen) {
  Publier(Espace_Eleve, {O::Onglet_Accueil});
  const uint32_t maths = Matiere("MATHS");
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
  // Creates a period and, for a value of 0 or more, declares it as that predefined one. The table
  // keeps this by a separate call that needs the number, so the row has to exist first; -1 leaves
  // the period undeclared.
  const auto periode = [&](const char* ALibelle, int AOfficielle) {
    TypePeriodeNotation ligne = periodes.NouvelArticle();
    ligne.Libelle = ALibelle;
    const uint32_t numero = periodes.Creer(ligne);
    if (AOfficielle >= 0)
      periodes.DefinirPeriodePredefinie(numero,
                                        static_cast<TypePeriodeNotationOfficielle>(AOfficielle));
    return numero;
  };
  const uint32_t libre = periode("Période libre", -1);
  const uint32_t t1 = periode("Trimestre 1", 0);
  const uint32_t t2 = periode("Trimestre 2", 1);
  auto& services = TableDeBase<TXiService>(*FBase);
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = maths;
  service.NumeroProfesseur = FDupont;
  service.NumeroClasse = FClasseA;
  const uint32_t numeroService = services.Creer(service);
  // The period fields are what vary between the two assessments: a main and a secondary one, 0
  // meaning none.
  const auto devoir = [&](double AJour, uint32_t APrincipale, uint32_t ASecondaire) {
    auto& devoirs = TableDeBase<TXiDevoir>(*FBase);
    TypeDevoir ligne = devoirs.NouvelArticle();
    ligne.NumeroService = numeroService;
    ligne.DateDevoir = ligne.DatePublication = LundiCahierDeTexteEssai(10) + AJour;
    ligne.Bareme = 20 * 256;
    const uint32_t numero = devoirs.Creer(ligne);
    TypeRelationDevoirService lien;
    lien.NumeroDevoir = numero;
    lien.NumeroService = numeroService;
    lien.NumeroPeriodeNotationPrincipale = APrincipale;
    lien.NumeroPeriodeNotationSecondaire = ASecondaire;
    TableDeBase<TXiRelationDevoirService>(*FBase).Creer(lien);
    return numero;
  };
  // The latest has no predefined period; the earlier one two, the second trimester last.
  const uint32_t recent = devoir(1, libre, 0);
  const uint32_t ancien = devoir(0, t1, t2);
  auto& notes = TableDeBase<TXiNoteDEleve>(*FBase);
  const uint32_t noteRecente = notes.Creer(TypeNoteDEleve{0, 14 * 256, FEleve, recent});
  notes.Creer(TypeNoteDEleve{0, 9 * 256, FEleve, ancien});
  // The mask is attached to the grade's number, so the grade has to be created before it. The
  // values differ, 14 for the grade and 16 for the mask, so that the reply shows which one is in
  // the Masque element.
  TableDeBase<TXiMasqueNote>(*FBase).Creer(TypeMasqueNote{0, noteRecente, 16 * 256});
  TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
  qcm.Libelle = "Fractions";
  qcm.Ident = TableDeBase<TXiQCM>(*FBase).NouvelIdent();
  TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(*FBase).NouvelArticle();
  // The quiz and its run are tied by the quiz's number, returned by this creation, and the run
  // names the assessment it graded. Only the recent assessment has one, so the other must show no
  // quiz.
  execution.NumeroQCM = TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&qcm);
  execution.NumeroDevoir = recent;
  execution.DateDebutPublication = LundiCahierDeTexteEssai(10);
  execution.DateFinPublication = LundiCahierDeTexteEssai(11);
  execution.NombreQuestionsSoumises = 1;
  TableDeBase<TXiExecutionQCM>(*FBase).Creer(execution);

  // Cuts the Notes widget out of a reply, without its closing tag. It is empty when the widget is
  // absent, so a search for "<Page" then finds nothing.
  const auto notesDe = [](const std::string& AXml) {
    const size_t debut = AXml.find("<Notes>");
    return debut == std::string::npos ? std::string()
                                      : AXml.substr(debut, AXml.find("</Notes>") - debut);
  };
  const std::string widget = notesDe(Xml(Accueil(Espace_Eleve)));
  const size_t second = widget.find("<Devoir>", widget.find("<Devoir>") + 1);
  ASSERT_NE(second, std::string::npos) << widget;
  const std::string premier = widget.substr(0, second);
  // This part runs to the end of the widget, so it holds the second assessment and also the page
  // element that follows the list.
  const std::string suivant = widget.substr(second);
  EXPECT_NE(premier.find(R"(<Masque T="10">16)"), std::string::npos) << premier;
  EXPECT_NE(premier.find("<ExcecutionQCM"), std::string::npos) << premier;
  EXPECT_EQ(suivant.find("<Masque"), std::string::npos) << suivant;
  EXPECT_EQ(suivant.find("<ExcecutionQCM"), std::string::npos) << suivant;
  ASSERT_NE(suivant.find("<Page"), std::string::npos) << suivant;
  // The second trimester, named as the page names periods.
  EXPECT_NE(suivant.find(R"("Periode":")" + std::to_string(periodes.Donnees(t2).Ident) + "\""),
            std::string::npos)
      << widget;

  // The class publishes no transcript of that period: no page; published, the page is back.
  auto& bulletins = TableDeBase<TXiBulletin>(*FBase);
  bulletins.SetBulletinStandard(bulletins.Creer(bulletins.NouvelArticle()));
  auto& liens = TableDeBase<TXiRelationPeriodeNotationClasse>(*FBase);
  // Up to here no link joined the class to a period, and the page was there: the absence of a link
  // does not hide it, a link that says unpublished does.
  TypeRelationPeriodeNotationClasse lien = liens.NouvelArticle();
  lien.NumeroClasse = FClasseA;
  lien.NumeroPeriodeNotation = t2;
  lien.RelevePublie = false;
  const uint32_t numeroLien = liens.Creer(lien);
  EXPECT_EQ(notesDe(Xml(Accueil(Espace_Eleve))).find("<Page"), std::string::npos);
  // The stored row is read back and changed, so the same link turns published and no second one
  // appears for the period.
  TypeRelationPeriodeNotationClasse publie = liens.Donnees(numeroLien);
  publie.RelevePublie = true;
  liens.Modifier(numeroLien, publie);
  EXPECT_NE(notesDe(Xml(Accueil(Espace_Eleve))).find("<Page"), std::string::npos);
  // A link to another period does not matter.
  lien.NumeroPeriodeNotation = t1;
  // This adds a second, unpublished link for the first trimester while that of the second stays
  // published. The page opens on the second, so it must remain.
  lien.RelevePublie = false;
  liens.Creer(lien);
  EXPECT_NE(notesDe(Xml(Accueil(Espace_Eleve))).find("<Page"), std::string::npos);
}

// A class whose transcript keeps its own subjects (not the report card's order) shows on the
// home page only the assessments of services its transcript lists; otherwise every one.
TEST_F(RequeteHttpAccueilTest, TheLastGradesFollowTheTranscriptsOwnSubjects) {
  Publier(Espace_Eleve, {O::Onglet_Accueil});
  auto& services = TableDeBase<TXiService>(*FBase);
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = Matiere("MATHS");
  service.NumeroProfesseur = FDupont;
  service.NumeroClasse = FClasseA;
  const uint32_t numeroService = services.Creer(service);
  auto& devoirs = TableDeBase<TXiDevoir>(*FBase);
  TypeDevoir ligne = devoirs.NouvelArticle();
  ligne.NumeroService = numeroService;
  ligne.DateDevoir = ligne.DatePublication = LundiCahierDeTexteEssai(10);
  ligne.Bareme = 20 * 256;
  const uint32_t devoir = devoirs.Creer(ligne);
  TableDeBase<TXiNoteDEleve>(*FBase).Creer(TypeNoteDEleve{0, 11 * 256, FEleve, devoir});
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(*FBase);
  TypeMaquetteReleve propre;
  propre.Libelle = "Propre";
  const uint32_t maquette = maquettes.Creer(propre);
  auto& classes = TableDeBase<TXiClasse>(*FBase);
  // The class is read, pointed to the new template and written back, which leaves its other fields
  // as the fixture made them.
  TypeClasse classe = classes.Donnees(FClasseA);
  classe.NumeroMaquetteReleve = maquette;
  classes.Modifier(FClasseA, classe);
  struct Cas {
    bool OrdreBulletin;
    bool VisibleDansReleve;
    bool Liste;
  };
  // Two flags, four cases: the assessment is listed when the template follows the report card's
  // order or when the service is visible in the transcript. Both must be false for it to go.
  const Cas cas[] = {
      {false, false, false},
      {false, true, true},
      {true, false, true},
      {true, true, true},
  };
  // Each turn rewrites the template and the service in the same database before calling, so both
  // flags must be set every time: a value left by the previous case would count otherwise.
  for (const Cas& c : cas) {
    TypeMaquetteReleve modele = maquettes.Donnees(maquette);
    modele.AppliquerOrdreMatiereBulletin = c.OrdreBulletin;
    maquettes.Modifier(maquette, modele);
    TypeService visible = services.Donnees(numeroService);
    visible.VisibleDansReleve = c.VisibleDansReleve;
    services.Modifier(numeroService, visible);
    const std::string xml = Xml(Accueil(Espace_Eleve));
    // The test has a single assessment, so finding one Devoir element is enough to know whether it
    // is listed.
    EXPECT_EQ(xml.find("<Devoir>") != std::string::npos, c.Liste)
        << c.OrdreBulletin << c.VisibleDansReleve << " " << xml;
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Tuesday's published lunch, its cheese listed before its dessert; the dinner and an
// unpublished menu of another day are not shown.
TEST_F(RequeteHttpAccueilTest, TheCanteenMenuOfTheDayWithItsDishesInOrder) {
  Publier(Espace_Eleve, {O::Onglet_Accueil, O::Onglet_Menus});
  auto& repas = TableDeBase<TXiInternetRepas>(*FBase);
  auto& aliments = TableDeBase<TXiInternetAliment>(*FBase);
  auto& liens = TableDeBase<TXiInternetRelationRepasAliment>(*FBase);
  const TDateTime mardi = EncoderDate(2025, 12, 9);
  // Creates a menu with its dishes. A dish is a food row, which carries its kind, plus a link to
  // the meal, so the meal must be created first for its number.
  const auto menu = [&](TDateTime ADate, bool APublie,
                        std::initializer_list<std::pair<const char*, TypeGenrePlat>> APlats) {
    const uint32_t numero = repas.Creer(TypeInternetRepas{0, ADate, "Menu", APublie});
    for (const auto& [nom, plat] : APlats)
      liens.Creer(TypeInternetRelationRepasAliment{
          0, numero, aliments.Creer(TypeInternetAliment{0, nom, plat})});
  };
  // The dishes are entered dessert first, so the order expected below cannot come from the order
  // of entry.
  menu(mardi, true, {{"Tarte", Dessert}, {"Carottes", Entree}, {"Comté", Fromage}});
  // The half day added to the date is what makes this meal the dinner; the lunch carries the bare
  // date.
  menu(mardi + 0.5, true, {{"Soupe", Entree}});
  menu(mardi + 1, false, {{"Poisson", PlatPrincipal}});
  std::string xml = Xml(Accueil(Espace_Eleve));
  const size_t debut = xml.find("<MenuDeLaCantine>");
  ASSERT_NE(debut, std::string::npos) << xml;
  const std::string cantine = xml.substr(debut, xml.find("</MenuDeLaCantine>") - debut);
  // The kinds are expected in the order 0, 5, 4: cheese comes before dessert although its code is
  // higher, so sorting on the code would break the test.
  const size_t carottes = cantine.find("<Plat G=\"0\"><Aliment N=\"");
  const size_t comte = cantine.find("<Plat G=\"5\"><Aliment N=\"");
  const size_t tarte = cantine.find("<Plat G=\"4\"><Aliment N=\"");
  // Checking the last dish is enough: a missing starter or cheese gives npos, the greatest
  // position, and one of the two comparisons below fails.
  ASSERT_NE(tarte, std::string::npos) << cantine;
  EXPECT_LT(carottes, comte);
  EXPECT_LT(comte, tarte);
  EXPECT_EQ(cantine.find("Soupe"), std::string::npos) << cantine;
  EXPECT_NE(cantine.find(R"("Onglet":10)"), std::string::npos) << cantine;
  // The next day's menu is not published: only the page.
  xml = Xml(Accueil(Espace_Eleve, {{"Date", {{"_T", 7}, {"V", "10/12/2025 10:00:00"}}}}));
  // The page follows the opening tag at once, which shows that no dish was written before it.
  EXPECT_NE(xml.find("<MenuDeLaCantine><Page"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Poisson"), std::string::npos) << xml;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// DUPONT's home page, his profile opening it and, with AChercherCreneaux, the free-slot search.
class RequeteHttpAccueilAbsencesDeClassesTest : public RequeteHttpAccueilTest {
 protected:
  // The base constructor has already created DUPONT, so he can be given a profile here. Rights are
  // held by the profile, and the teacher only refers to it by number.
  RequeteHttpAccueilAbsencesDeClassesTest() {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.AutInternet.AccesPageAccueil = true;
    FProfil = profils.Creer(profil);
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur dupont = professeurs.Donnees(FDupont);
    dupont.NumeroAutorisation = FProfil;
    professeurs.Modifier(FDupont, dupont);
  }
  // Reads the profile again before adding the right, which keeps the access to the home page given
  // by the constructor. It counts from the next call of Accueil, which opens a new session.
  void ChercherCreneaux() {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.Donnees(FProfil);
    profil.AutInternet.AutGestionSemaine.RechercherCreneauLibre = true;
    profils.Modifier(FProfil, profil);
  }
  // 3A is away all day on the Tuesday of week 15 (today), places 10 to 19 of that week.
  uint32_t AbsenceDe3A() {
    auto* places = FBase->Requetes<TRequetesPlaces>();
    // Turns place 10 of week 15 into a place of the year, the unit in which absences are stored.
    const uint32_t debut = places->PlaceAnnee(10, 15);
    TypeAbsenceRessource absence;
    absence.PlaceDebut = debut;
    // The last place is included, hence the - 1: ten places from 10 end at 19. The lesson, at
    // place 13, lies inside.
    absence.PlaceFin = debut + places->PlacesParJour() - 1;
    absence.GenreRessource = TypeGenreRessource::Classe;
    absence.NumeroRessource = FClasseA;
    // The motive is not this test's subject.
    return TableDeBase<TXiAbsenceRessource>(*FBase).TCustomXi::Creer(&absence);
  }
  // Hides the base's Accueil of the same name, so the tests below call as DUPONT in the teachers'
  // desktop space. It checks for errors itself and returns just the data.
  boost::json::object Accueil() {
    Publier(Espace_Professeur, {O::Onglet_Accueil});
    auto session = FRegistre.SessionWeb(Espace_Professeur, FDupont, {O::Onglet_Accueil});
    const auto appel = FRegistre.AppelWeb(*session, "PageAccueil",
                                          TRegistreWebEssai::SigneeWeb(O::Onglet_Accueil));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel.Donnees();
  }

  uint32_t FProfil = 0;
};

TEST_F(RequeteHttpAccueilAbsencesDeClassesTest, OnlyTheFreeSlotSearchShowsTheClassesAbsences) {
  const uint32_t absence = AbsenceDe3A();
  // The cancellation names both the lesson and its cause, here the absence, and covers week 15
  // alone. The link to the absence is what makes the lesson count as missed.
  TypeAnnulationCours annulation;
  annulation.NumeroCours = FCours;
  annulation.GenreCauseAnnulation = cacAbsence;
  annulation.NumeroCauseAnnulation = absence;
  annulation.DomaineAnnulation.AjouterIntervalle(15, 15);
  TableDeBase<TXiAnnulationCours>(*FBase).TCustomXi::Creer(&annulation);
  // Without the right the member is left out altogether; the two tests below show that with it,
  // and nothing missed, it is there as an empty list.
  EXPECT_FALSE(Accueil().contains("absencesDeClasses"));
  ChercherCreneaux();
  // Kept in a variable because the arrays read below are references into it, and a temporary would
  // be gone before they are used.
  const boost::json::object donnees = Accueil();
  ASSERT_TRUE(donnees.contains("absencesDeClasses")) << boost::json::serialize(donnees);
  const boost::json::array& classes = donnees.at("absencesDeClasses").as_array();
  ASSERT_EQ(classes.size(), 1u) << boost::json::serialize(donnees);
  EXPECT_EQ(classes.at(0).at("N").as_string(), std::to_string(FClasseA));
  EXPECT_EQ(classes.at(0).at("G"), 1);
  // This week only: next Tuesday's lesson is held.
  const boost::json::array& semaines = classes.at(0).at("absences").as_array();
  ASSERT_EQ(semaines.size(), 1u) << boost::json::serialize(donnees);
  EXPECT_EQ(semaines.at(0).at("semaine"), 15);
  EXPECT_TRUE(semaines.at(0).as_object().contains("duree"));
}

TEST_F(RequeteHttpAccueilAbsencesDeClassesTest, ALessonHeldDespiteTheAbsenceIsNotMissed) {
  // The absence stands alone, with no cancellation recorded, so the 11h00 lesson still takes place
  // although the class is marked away.
  AbsenceDe3A();
  ChercherCreneaux();
  const boost::json::object donnees = Accueil();
  ASSERT_TRUE(donnees.contains("absencesDeClasses")) << boost::json::serialize(donnees);
  EXPECT_TRUE(donnees.at("absencesDeClasses").as_array().empty())
      << boost::json::serialize(donnees);
}

TEST_F(RequeteHttpAccueilAbsencesDeClassesTest, ACancelledLessonOutsideTheAbsenceIsNotMissed) {
  ChercherCreneaux();
  auto& cours = TableDeBase<TXiCours>(*FBase);
  TypeCours lecon = cours.Donnees(FCours);
  // The lesson is cancelled by its own status, with neither a cancellation row nor an absence of
  // the class. A cancelled lesson by itself must therefore not list the class.
  lecon.StatutCours = EnseignementAnnule;
  cours.Modifier(FCours, lecon);
  const boost::json::object donnees = Accueil();
  ASSERT_TRUE(donnees.contains("absencesDeClasses")) << boost::json::serialize(donnees);
  EXPECT_TRUE(donnees.at("absencesDeClasses").as_array().empty())
      << boost::json::serialize(donnees);
}

}  // namespace
}  // namespace calvane
