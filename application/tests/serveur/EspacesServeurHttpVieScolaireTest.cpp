// The web spaces published by the server program, reached through its listener: the roll calls,
// absences and lateness, the staff's follow-ups, the files and the medical information.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"

namespace calvane::espaces_essai {
namespace {

// The demonstration base's teacher calls the roll of his Monday lesson through the listener,
// the session's dispatch and the registry: the call sheet of the lesson he reads in his
// timetable lists its pupil, and the sheet's entry reaches the data server.
TEST_F(EspacesApplicationServeurHttpAppelDemo, ATeachersRollCallGoesThroughTheListener) {
  boost::json::object emploiDuTemps, feuille, saisie;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    emploiDuTemps = AppelerRacine(
        navigateur, "PageEmploiDuTemps",
        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object()));
    const boost::json::value* liste =
        emploiDuTemps.at("donnees").as_object().if_contains("ListeCours");
    if (!liste || !liste->is_array() || liste->as_array().empty()) return;
    const boost::json::object& cours = liste->as_array().front().as_object();
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Absences, boost::json::object());
    appel["xml"] = "<PageSaisieAbsences><Cours N=\"" + std::string(cours.at("N").as_string()) +
                   "\" G=\"" + boost::json::serialize(cours.at("G")) + "\"/><Date>" +
                   std::string(cours.at("DateDuCours").at("V").as_string()) +
                   "</Date></PageSaisieAbsences>";
    feuille = AppelerRacine(navigateur, "PageSaisieAbsences", appel);
    // The sheet's entry names its lesson and day, as the page sends them.
    saisie = AppelerRacine(
        navigateur, "SaisieAbsences",
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Absences,
                    {{"Cours", boost::json::object{{"N", cours.at("N")}, {"G", cours.at("G")}}},
                     {"Date", cours.at("DateDuCours")},
                     {"ListeEleves", boost::json::array()}}));
  });
  ASSERT_FALSE(feuille.empty()) << boost::json::serialize(emploiDuTemps);
  EXPECT_FALSE(feuille.contains("_Signature_") &&
               feuille.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(feuille);
  const std::string xml = XmlDeReponse(feuille);
  // The lesson is Monday's first slot, for Léa's class.
  EXPECT_NE(xml.find("<ListeEleves><Eleve "), std::string::npos)
      << xml << boost::json::serialize(emploiDuTemps);
  EXPECT_NE(xml.find("L=\"PETIT Léa\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Colonne G=\"13\">Absence</Colonne>"), std::string::npos) << xml;
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceTrelvix::IID.Texte() +
                                     " METHODE 3 SaisieTrelvix"))
      << boost::json::serialize(saisie);
}

// Whether the sheet's pupil has an absence in the lesson.
bool AbsentSurFeuille(const std::string& AXml) {
  return std::regex_search(AXml, std::regex("<Eleve N=[^>]*L=\"PETIT Léa\"[^>]*>.*<Absence "));
}

// The teacher ticks Léa absent and sends the sheet: the data server makes the absence and its
// change comes back to the loaded base, the entry's report reaches the browser, and the sheet
// read again shows her absent; unticked, the absence goes the same way.
TEST_F(EspacesApplicationServeurHttpAppelDemo, ATickedAbsenceComesBackOnTheSheet) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_EQ(AbsencesDuServeur(lea), 0u);
  TClientEssai navigateur;
  std::string avant, apres;
  boost::json::object rapport;
  AvecNavigateur([&] {
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    avant = Feuille(navigateur);
    rapport = Saisir(navigateur, {{EleveDeFeuille(avant), true}});
    apres = Feuille(navigateur);
  });
  ASSERT_FALSE(EleveDeFeuille(avant).empty()) << avant;
  EXPECT_FALSE(AbsentSurFeuille(avant)) << avant;
  // The absence and its follow-up.
  EXPECT_TRUE(JournalDonneesContient("APPEL 2"));
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_EQ(AbsencesDuServeur(lea), 1u);
  EXPECT_TRUE(AbsentSurFeuille(apres)) << apres;

  // Sent again ticked, the sheet changes nothing; unticked, the absence goes.
  std::string retire;
  AvecNavigateur([&] {
    rapport = Saisir(navigateur, {{EleveDeFeuille(apres), true}});
    rapport = Saisir(navigateur, {{EleveDeFeuille(apres), false}});
    retire = Feuille(navigateur);
  });
  EXPECT_TRUE(JournalDonneesContient("APPEL 0"));
  EXPECT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_EQ(AbsencesDuServeur(lea), 0u);
  EXPECT_FALSE(AbsentSurFeuille(retire)) << retire;
}

// The lesson's Monday in Léa's February internship (2 to 13 February of the year's second
// calendar year), written as the lesson's date is: "dd/mm/yyyy hh:mm:ss".
std::string LundiDuStageDeLea(const std::string& ADateDuCours) {
  const int annee = std::stoi(ADateDuCours.substr(6, 4));
  const int mois = std::stoi(ADateDuCours.substr(3, 2));
  const std::chrono::year an{mois >= 8 ? annee + 1 : annee};
  std::chrono::sys_days jour{an / std::chrono::February / 2};
  while (std::chrono::weekday{jour} != std::chrono::Monday) jour += std::chrono::days{1};
  const std::chrono::year_month_day date{jour};
  char texte[11];
  std::snprintf(texte, sizeof texte, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
  return texte + ADateDuCours.substr(10);
}

// The first pupil the sheet lists among those in internship (her "N").
std::string EleveEnStageDeFeuille(const std::string& AXml) {
  return Capture(AXml, "<ListeElevesEnStage><Eleve N=\"([^\"]+)\"");
}

// Ticked absent on a lesson of her internship, Léa is left alone by the absence service: the
// entry is answered, and no absence comes back.
TEST_F(EspacesApplicationServeurHttpAppelDemo, APupilInInternshipGetsNoAbsence) {
  const uint32_t lea = EleveDuServeur("PETIT");
  // The roll of that Monday is called on that day.
  AuJour(LundiDuStageDeLea(MomentDuServeur()));
  TClientEssai navigateur;
  std::string feuille;
  boost::json::object rapport;
  AvecNavigateur([&] {
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // The sheet of that day lists her apart, among the pupils in internship.
    feuille = Feuille(navigateur);
    rapport = Saisir(navigateur, {{EleveEnStageDeFeuille(feuille), true}});
  });
  ASSERT_FALSE(EleveEnStageDeFeuille(feuille).empty()) << feuille;
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_TRUE(JournalDonneesContient("APPEL 0"));
  EXPECT_EQ(AbsencesDuServeur(lea), 0u);
}

// An entry that does not read changes nothing and is reported to the browser as refused: a row
// the session's cipher did not make, row 0, a tick that is not a Boolean.
TEST_F(EspacesApplicationServeurHttpAppelDemo, ARollCallThatDoesNotReadIsRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    const std::string feuille = Feuille(navigateur);
    const std::string numero = EleveDeFeuille(feuille);
    std::string faux = numero;
    faux[0] = faux[0] == 'A' ? 'B' : 'A';
    rapports.push_back(Saisir(navigateur, {{faux, true}}));
    rapports.push_back(Saisir(navigateur, {{"0", true}}));
    boost::json::object cours{{"N", FCours.at("N")}, {"G", FCours.at("G")}};
    const boost::json::object sansListe = SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_Absences,
        {{"Cours", cours},
         {"Date", FCours.at("DateDuCours")},
         {"ListeEleves", boost::json::array{boost::json::object{{"N", numero}, {"Absent", 1}}}}});
    rapports.push_back(SaisirEtAttendre(navigateur, "SaisieAbsences", sansListe));
  });
  ASSERT_EQ(rapports.size(), 3u);
  VerifierRefus(rapports);
  EXPECT_TRUE(JournalDonneesContient("APPEL REFUSE"));
  EXPECT_EQ(AbsencesDuServeur(lea), 0u);
}

// The same roll call over the base whose parents may file medical items, rows in clear.
class EspacesApplicationServeurHttpAppelPuisSaisiesDemo
    : public EspacesApplicationServeurHttpAppelDemo {
 protected:
  EspacesApplicationServeurHttpAppelPuisSaisiesDemo() {
    FNumerosEnClair = true;
    FOptionsDonnees = {"--base-demo-infos-medicales"};
  }
};

// The stand-in's school-life and homework services join the services its base already runs:
// after a roll call and homework set, the teacher's details entry and a parent's medical entry
// still find the teachers' and the medical services, and each change reaches the loaded base.
TEST_F(EspacesApplicationServeurHttpAppelPuisSaisiesDemo, LaterEntriesStillFindTheBasesServices) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  auto& infos = TableDeBase<TXiInfoMedicale>(*FBaseServeur);
  uint32_t arachide = 0;
  for (uint32_t numero : infos)
    if (infos.Donnees(numero).Libelle == "Arachide") arachide = numero;
  ASSERT_NE(arachide, 0u);
  boost::json::object medicale = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale);
  medicale["donnees"] = boost::json::object{
      {"Eleve", boost::json::object{{"N", std::to_string(eleves.IdentDeNumero(lea))}}},
      {"InfosMedicalesAAjouter", boost::json::array{boost::json::object{
                                     {"N", std::to_string(infos.IdentDeNumero(arachide))}}}}};
  const boost::json::object informations =
      SigneeEleve(TypeGenreOngletInternet::Onglet_InfosPerso,
                  {{"Informations", boost::json::object{{"EMail", "jean.dupont@college.example"}}},
                   {"Autorisations", boost::json::object{{"EMailParentAutorise", true}}}});
  boost::json::object appel, travaux, details, dossier;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    appel = Saisir(professeur, {{EleveDeFeuille(Feuille(professeur)), true}});
    const std::string jour(FCours.at("DateDuCours").at("V").as_string());
    travaux = SaisirEtAttendre(professeur, "SaisieCahierDeTextes",
                               Travaux({{"Relire la leçon", jour.substr(0, jour.find(' '))}}));
    details = SaisirEtAttendre(professeur, "SaisieInformations", informations);
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    dossier = SaisirEtAttendre(parent, "SaisieInfoMedicales", medicale);
  });
  for (const boost::json::object* rapport : {&appel, &travaux, &details, &dossier}) {
    ASSERT_TRUE(rapport->contains("RapportSaisie")) << boost::json::serialize(*rapport);
    EXPECT_FALSE(rapport->at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(*rapport);
  }
  EXPECT_TRUE(JournalDonneesContient("APPEL 2"));
  EXPECT_TRUE(JournalDonneesContient("CAHIER DE TEXTES 3"));
  EXPECT_TRUE(JournalDonneesContient("INFORMATIONS 2"));
  EXPECT_TRUE(JournalDonneesContient("INFOS MEDICALES 3"));
  EXPECT_EQ(AbsencesDuServeur(lea), 1u);
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  bool consent = false;
  for (uint32_t numero : professeurs)
    consent |= professeurs.Donnees(numero).DestinataireInfosParent;
  EXPECT_TRUE(consent);
  EXPECT_NE(eleves.Donnees(lea).NumeroDossierMedical, 0u);
}

// The demonstration base's teacher opens the file-entry window through the listener, the
// session's dispatch and the registry: its categories of reasons come back.
TEST_F(EspacesApplicationServeurHttpBaseDemo, ATeachersFileWindowGoesThroughTheListener) {
  boost::json::object fenetre;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Dossier, boost::json::object());
    appel["xml"] = "<PageDossiers_Fenetre/>";
    fenetre = AppelerRacine(navigateur, "PageDossiers_Fenetre", appel);
  });
  ASSERT_FALSE(fenetre.empty());
  EXPECT_FALSE(fenetre.contains("_Signature_") &&
               fenetre.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(fenetre);
  const std::string xml = XmlDeReponse(fenetre);
  EXPECT_NE(xml.find("<PageDossiers_FenetreReponse><Categorie G=\"0\""), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<Responsable"), std::string::npos) << xml;
}

// The demonstration base's pupil reads her missed-hours summary through the listener, the
// session's dispatch and the registry; the school publishes no school life to pupils there.
TEST_F(EspacesApplicationServeurHttpBaseDemo, APupilsMissedHoursSummaryGoesThroughTheListener) {
  boost::json::object recapitulatif;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Absences, boost::json::object());
    appel["xml"] =
        "<RecapitulatifAbsenceEleve><DateDebut>01/09/2025 00:00:00</DateDebut>"
        "<DateFin>30/06/2026 00:00:00</DateFin></RecapitulatifAbsenceEleve>";
    recapitulatif = AppelerRacine(navigateur, "RecapitulatifAbsenceEleve", appel);
  });
  EXPECT_FALSE(recapitulatif.contains("_Signature_") &&
               recapitulatif.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(recapitulatif);
  EXPECT_NE(XmlDeReponse(recapitulatif)
                .find("<RecapitulatifAbsenceEleveReponse><Message T=\"3\">Il n'y a aucune donnée "
                      "publiée.</Message></RecapitulatifAbsenceEleveReponse>"),
            std::string::npos)
      << boost::json::serialize(recapitulatif);
}

// The demonstration base's school-life staff member reads the follow-ups of Léa's day through
// the listener, the session's dispatch and the registry: she follows Léa's class and may enter
// them; Léa has none.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheStaffsFollowUpsOfAPupilsDayGoThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  boost::json::object suivis;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "viescolaire.html", "claire.martin", "claire.martinDemo4");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_SuivisAbsenceRetard, boost::json::object());
    appel["xml"] = "<PageSuivisAbsenceRetard><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><DateDebut>08/12/2025</DateDebut>"
                   "<AvecListeMedias>true</AvecListeMedias></PageSuivisAbsenceRetard>";
    suivis = AppelerRacine(navigateur, "PageSuivisAbsenceRetard", appel);
  });
  ASSERT_FALSE(suivis.empty());
  EXPECT_FALSE(suivis.contains("_Signature_") &&
               suivis.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(suivis);
  const std::string xml = XmlDeReponse(suivis);
  EXPECT_NE(xml.find("<PageSuivisAbsenceRetardReponse><Liste/><ListeMedias/>"), std::string::npos)
      << xml << boost::json::serialize(suivis);
}

// The demonstration base's teacher opens Léa's internship through the listener: the page's
// lists (the internship events), then the internship with its follow-up visit.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherReadsAPupilsInternshipThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  uint32_t stage = 0;
  auto& stages = TableDeBase<TXiStage>(*FBaseServeur);
  for (uint32_t numero : stages)
    if (stages.Donnees(numero).NumeroEleve == lea) stage = numero;
  ASSERT_NE(lea, 0u);
  ASSERT_NE(stage, 0u);
  boost::json::object general, page;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel = SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_AppreciationDeFinDeStage, boost::json::object());
    appel["xml"] = "<PageStage/>";
    general = AppelerRacine(navigateur, "PageStage.General", appel);
    appel["xml"] = "<PageAppreciationFinDeStage><Stage N=\"" + std::to_string(stage) +
                   "\"/><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/></PageAppreciationFinDeStage>";
    page = AppelerRacine(navigateur, "PageAppreciationFinDeStage", appel);
  });
  for (const boost::json::object* reponse : {&general, &page})
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  const std::string listes = XmlDeReponse(general);
  EXPECT_NE(listes.find("L=\"Visite en entreprise\""), std::string::npos) << listes;
  const std::string xml = XmlDeReponse(page);
  EXPECT_NE(xml.find("L=\"Découverte du commerce\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<AvecEdition T=\"2\">true</AvecEdition>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Léa est bien accueillie."), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"Stage d'observation\""), std::string::npos) << xml;
}

// The demonstration's teacher enters his pupils' school-life files, rows in clear.
class EspacesApplicationServeurHttpDossiersDemo : public EspacesApplicationServeurHttpNotesDemo {
 protected:
  EspacesApplicationServeurHttpDossiersDemo() { FOptionsDonnees = {"--base-demo-dossiers"}; }
  // The teacher's files page of the pupil, as XML.
  std::string PageDossiers(TClientEssai& AProfesseur, uint32_t AEleve) {
    boost::json::object appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Dossier, {});
    appel["xml"] =
        "<PageDossiers><Eleve N=\"" + std::to_string(AEleve) + "\" G=\"4\"/></PageDossiers>";
    return XmlDeReponse(AppelerRacine(AProfesseur, "PageDossiers", appel));
  }
  boost::json::object SaisieDossier(uint32_t AEleve, uint32_t AMotif, const std::string& ADate,
                                    const std::string& ACommentaire) {
    return {
        {"Eleve", boost::json::object{{"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), AEleve)}}},
        {"Motif",
         boost::json::object{{"N", Ident(TableDeBase<TXiObjetDossier>(*FBaseServeur), AMotif)}}},
        {"Date", boost::json::object{{"_T", 7}, {"V", ADate}}},
        {"Commentaire", ACommentaire}};
  }
};

// The teacher opens a behaviour file for Léa, then changes its comment: the data server makes and
// changes it through the file service, and his next files page shows it with him as its teacher.
TEST_F(EspacesApplicationServeurHttpDossiersDemo, ATeachersFileEntryShowsOnHisNextFilesPage) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& motifs = TableDeBase<TXiObjetDossier>(*FBaseServeur);
  uint32_t motif = 0;
  for (const uint32_t numero : motifs)
    if (motif == 0 && motifs.Donnees(numero).GenreCategorieDossier == CD_Comportement)
      motif = numero;
  ASSERT_NE(motif, 0u);
  auto& dossiers = TableDeBase<TXiDossier>(*FBaseServeur);
  std::string avant, apres, change;
  boost::json::object rapport, modification;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    avant = PageDossiers(professeur, lea);
    rapport = SaisirNotes(professeur, SaisieDossier(lea, motif, "05/10/2026", "Bavardages répétés"),
                          "SaisieDossiersVieScolaire", TypeGenreOngletInternet::Onglet_Dossier);
    apres = PageDossiers(professeur, lea);
    uint32_t fait = 0;
    for (const uint32_t numero : dossiers)
      if (dossiers.Donnees(numero).NumeroEleve == lea) fait = numero;
    if (fait == 0) return;
    boost::json::object donnees =
        SaisieDossier(lea, motif, "06/10/2026", "Bavardages, parents vus");
    donnees["Dossier"] = boost::json::object{{"N", Ident(dossiers, fait)}};
    modification = SaisirNotes(professeur, donnees, "SaisieDossiersVieScolaire",
                               TypeGenreOngletInternet::Onglet_Dossier);
    change = PageDossiers(professeur, lea);
  });
  EXPECT_NE(avant.find("Aucun dossier particulier"), std::string::npos) << avant;
  for (const boost::json::object& reponse : {rapport, modification}) {
    ASSERT_TRUE(reponse.contains("RapportSaisie")) << boost::json::serialize(reponse);
    EXPECT_FALSE(reponse.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(reponse);
  }
  EXPECT_TRUE(JournalDonneesContient("DOSSIERS 1"));
  EXPECT_NE(apres.find("Bavardages répétés"), std::string::npos) << apres;
  EXPECT_NE(apres.find("<Date T=\"7\">05/10/2026</Date>"), std::string::npos) << apres;
  EXPECT_NE(apres.find("DUPONT"), std::string::npos) << apres;
  EXPECT_NE(change.find("Bavardages, parents vus"), std::string::npos) << change;
  EXPECT_EQ(change.find("Bavardages répétés"), std::string::npos) << change;
  size_t fichesDeLea = 0;
  for (const uint32_t numero : dossiers) fichesDeLea += dossiers.Donnees(numero).NumeroEleve == lea;
  EXPECT_EQ(fichesDeLea, 1u);
}

// Through the listener, a teacher's files page of Léa: a file holding an exchange with her
// family names the exchange's row and its medium, and the punishments' detail lists the school
// year's only, though her count holds the one requested before the year.
TEST_F(EspacesApplicationServeurHttpDossiersDemo, AFilesPageNamesTheExchangeAndBoundsTheDetail) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  TBaseXi& base = *FBaseServeur;
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  auto& motifs = TableDeBase<TXiObjetDossier>(base);
  const uint32_t motif = motifs.begin() != motifs.end() ? *motifs.begin() : 0;
  ASSERT_NE(motif, 0u);
  auto& dossiers = TableDeBase<TXiDossier>(base);
  TypeDossier dossier = dossiers.NouvelArticle();
  dossier.NumeroEleve = lea;
  dossier.GenreCategorieDossier = CD_Social;
  dossier.DateDossier = std::floor(annee.GetPremiereDate()) + 20;
  dossier.NumeroObjetDossier = motif;
  const uint32_t numeroDossier = dossiers.Creer(dossier);
  const uint32_t courrier = TableDeBase<TXiMedia>(base).Creer(
      TypeMedia{0, OCM_Pre_Lettre, "COU", "Courrier essai", true, 1});
  TypeCommunication communication;
  communication.NumeroEleve = lea;
  communication.NumeroMedia = courrier;
  communication.Date = dossier.DateDossier;
  const uint32_t echange = TableDeBase<TXiCommunication>(base).Creer(communication);
  TableDeBase<TXiElementDossier>(base).Creer(
      TypeElementDossier{0, numeroDossier, GE_Communication, echange, true});
  auto& natures = TableDeBase<TXiNaturePunition>(base);
  TypeNaturePunition retenue = natures.NouvelArticle();
  retenue.Libelle = "Retenue essai";
  retenue.GenrePunition = GP_Retenues;
  const uint32_t nature = natures.Creer(retenue);
  auto& punitions = TableDeBase<TXiPunition>(base);
  const auto punition = [&](TDateTime ADate) {
    TypePunition ligne = punitions.NouvelArticle();
    ligne.NumeroEleve = lea;
    ligne.NumeroNaturePunition = nature;
    ligne.DateDemande = ADate;
    ligne.NumeroObjetDossier = motif;
    return punitions.Creer(ligne);
  };
  const uint32_t avantLAnnee = punition(std::floor(annee.GetPremiereDate()) - 30);
  const uint32_t dansLAnnee = punition(std::floor(annee.GetPremiereDate()) + 20);

  std::string page;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    page = PageDossiers(professeur, lea);
  });
  EXPECT_TRUE(std::regex_search(page, std::regex("<Element G=\"43\" N=\"[^\"]+\"[^>]*><Nature "
                                                 "G=\"2\" N=\"[^\"]+\" L=\"Courrier essai\"")))
      << page;
  std::smatch genre;
  ASSERT_TRUE(std::regex_search(page, genre, std::regex(R"(<Genre G="3">.*?</Genre>)"))) << page;
  const std::string detail = genre.str();
  const auto listee = [&](uint32_t APunition) {
    return detail.find(
               "<DateDemande T=\"7\">" +
               THttpChaine::TDateTimeToString(false, punitions.Donnees(APunition).DateDemande) +
               "</DateDemande>") != std::string::npos;
  };
  EXPECT_TRUE(listee(dansLAnnee)) << detail;
  EXPECT_FALSE(listee(avantLAnnee)) << detail;
}

// An entry that names no reason, a reason the base does not hold, or a file the teacher did not
// write (refused by the server before the data server hears of it) is refused, and no file is
// made.
TEST_F(EspacesApplicationServeurHttpDossiersDemo, AFileEntryThatDoesNotReadIsRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& motifs = TableDeBase<TXiObjetDossier>(*FBaseServeur);
  ASSERT_NE(motifs.begin(), motifs.end());
  const uint32_t motif = *motifs.begin();
  boost::json::object sansMotif = SaisieDossier(lea, motif, "05/10/2026", "x");
  sansMotif.erase("Motif");
  boost::json::object motifInconnu = SaisieDossier(lea, motif, "05/10/2026", "x");
  motifInconnu["Motif"] = boost::json::object{{"N", "424242"}};
  boost::json::object sansDate = SaisieDossier(lea, motif, "05/10/2026", "x");
  sansDate.erase("Date");
  boost::json::object autreDossier = SaisieDossier(lea, motif, "05/10/2026", "x");
  autreDossier["Dossier"] = boost::json::object{{"N", "424242"}};
  auto& dossiers = TableDeBase<TXiDossier>(*FBaseServeur);
  size_t avant = 0;
  for ([[maybe_unused]] uint32_t numero : dossiers) ++avant;
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    for (const boost::json::object& donnees : {sansMotif, motifInconnu, sansDate, autreDossier})
      rapports.push_back(SaisirNotes(professeur, donnees, "SaisieDossiersVieScolaire",
                                     TypeGenreOngletInternet::Onglet_Dossier));
  });
  ASSERT_EQ(rapports.size(), 4u);
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(rapports[i].contains("RapportSaisie")) << boost::json::serialize(rapports[i]);
    EXPECT_TRUE(rapports[i].at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(rapports[i]);
  }
  EXPECT_TRUE(JournalDonneesContient("DOSSIERS REFUSE"));
  // The file he did not write: refused as a write beyond his rights.
  const boost::json::value* signature = rapports[3].if_contains("_Signature_");
  EXPECT_TRUE(signature && signature->is_object() && signature->as_object().contains("Erreur"))
      << boost::json::serialize(rapports[3]);
  size_t apres = 0;
  for ([[maybe_unused]] uint32_t numero : dossiers) ++apres;
  EXPECT_EQ(apres, avant);
}

class EspacesApplicationServeurHttpInfosMedicalesDemo
    : public EspacesApplicationServeurHttpNotesDemo {
 protected:
  EspacesApplicationServeurHttpInfosMedicalesDemo() {
    FOptionsDonnees = {"--base-demo-infos-medicales"};
  }
  // "label:ticked" of each allergy of Léa's medical page.
  std::vector<std::string> Allergies(TClientEssai& AParent, uint32_t AEleve) {
    boost::json::object appel = SaisieSignee(AEleve, TypeGenreOngletInternet::Onglet_InfoMedicale);
    appel["xml"] = "<PageInfoMedicales><Eleve N=\"" + std::to_string(AEleve) +
                   "\" G=\"4\"/></PageInfoMedicales>";
    const boost::json::object page =
        TClientEssai::Reponse(AppelerRacine(AParent, "PageInfoMedicales", appel));
    std::vector<std::string> liste;
    if (const boost::json::value* allergies = page.if_contains("Allergies"))
      for (const boost::json::value& element : allergies->as_array())
        liste.push_back(std::string(element.at("L").as_string()) + ":" +
                        std::string(element.at("Actif").at("V").as_string()));
    return liste;
  }
};

// Léa has no medical file: her father ticks the peanut allergy in the medical tab, the data
// server files it through the medical services, making her file, and his next medical page
// shows it ticked.
TEST_F(EspacesApplicationServeurHttpInfosMedicalesDemo,
       AParentsAllergyEntryShowsOnHisNextMedicalPage) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  ASSERT_EQ(eleves.Donnees(lea).NumeroDossierMedical, 0u);
  auto& infos = TableDeBase<TXiInfoMedicale>(*FBaseServeur);
  uint32_t arachide = 0;
  for (uint32_t numero : infos)
    if (infos.Donnees(numero).Libelle == "Arachide") arachide = numero;
  ASSERT_NE(arachide, 0u);
  boost::json::object saisie = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale);
  saisie["donnees"] =
      boost::json::object{{"Eleve", boost::json::object{{"N", Ident(eleves, lea)}}},
                          {"InfosMedicalesAAjouter",
                           boost::json::array{boost::json::object{{"N", Ident(infos, arachide)}}}}};
  std::vector<std::string> avant, apres;
  boost::json::object rapport;
  AvecNavigateur([&] {
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    avant = Allergies(parent, lea);
    rapport = SaisirJusquALaReponse(parent, "SaisieInfoMedicales", saisie);
    TClientEssai parentApres;
    SeConnecter(parentApres, "parent.html", "paul.petit", "paul.petitDemo2");
    apres = Allergies(parentApres, lea);
  });
  EXPECT_EQ(avant, std::vector<std::string>{"Arachide:false"});
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_TRUE(JournalDonneesContient("INFOS MEDICALES 3"));
  EXPECT_NE(eleves.Donnees(lea).NumeroDossierMedical, 0u);
  EXPECT_EQ(apres, std::vector<std::string>{"Arachide:true"});
}

// An entry naming an item the base does not hold, or no item at all, is refused and makes no
// medical file.
TEST_F(EspacesApplicationServeurHttpInfosMedicalesDemo, AMedicalEntryThatDoesNotReadIsRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  const boost::json::object inconnu{
      {"Eleve", boost::json::object{{"N", Ident(eleves, lea)}}},
      {"InfosMedicalesAAjouter", boost::json::array{boost::json::object{{"N", "424242"}}}}};
  const boost::json::object vide{{"Eleve", boost::json::object{{"N", Ident(eleves, lea)}}}};
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    for (const boost::json::object& donnees : {inconnu, vide}) {
      boost::json::object saisie = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale);
      saisie["donnees"] = donnees;
      rapports.push_back(SaisirJusquALaReponse(parent, "SaisieInfoMedicales", saisie));
    }
  });
  for (const boost::json::object& rapport : rapports) {
    ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
    EXPECT_TRUE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(rapport);
  }
  EXPECT_TRUE(JournalDonneesContient("INFOS MEDICALES REFUSE"));
  EXPECT_EQ(eleves.Donnees(lea).NumeroDossierMedical, 0u);
}

// The pupil of the sheet that bears the label.
std::string EleveNommeSurFeuille(const std::string& AXml, const std::string& ALibelle) {
  return Capture(AXml, "<Eleve N=\"([^\"]+)\"[^>]*L=\"" + ALibelle + "\"");
}

// The teacher ticks both pupils of the sheet absent, with the motive "Malade", on a Monday of
// Léa's internship: Tom gets the absence and its motive, which his next presence page shows and
// his page before did not; Léa, in internship, gets none.
TEST_F(EspacesApplicationServeurHttpAppelDeuxElevesDemo,
       TwoPupilsTickedGiveTheOneNotInInternshipAnAbsenceHisPresencePageShows) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  ASSERT_NE(tom, 0u);
  auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBaseServeur);
  uint32_t malade = 0;
  for (const uint32_t numero : motifs)
    if (motifs.Donnees(numero).Libelle == "Malade") malade = numero;
  ASSERT_NE(malade, 0u);
  // The roll of that Monday is called on that day.
  AuJour(LundiDuStageDeLea(MomentDuServeur()));
  std::string feuille, jour, avant, apres;
  boost::json::object rapport;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    feuille = Feuille(professeur);
    jour = LundiDuStageDeLea(std::string(FCours.at("DateDuCours").at("V").as_string()));
    FCours["DateDuCours"] = boost::json::object{{"_T", 7}, {"V", jour}};
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "tom.bernard", "tom.bernardDemo6");
    avant = Presence(eleve, jour);
    rapport = SaisirAvecMotif(
        professeur,
        {EleveNommeSurFeuille(feuille, "PETIT Léa"), EleveNommeSurFeuille(feuille, "BERNARD Tom")},
        motifs.Donnees(malade).Ident);
    apres = Presence(eleve, jour);
  });
  ASSERT_FALSE(EleveNommeSurFeuille(feuille, "BERNARD Tom").empty()) << feuille;
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_EQ(AbsencesDuServeur(lea), 0u);
  const std::vector<uint32_t> absences =
      TableDeBase<TXiAbsenceEleve>(*FBaseServeur).AbsencesDEleve(tom);
  ASSERT_EQ(absences.size(), 1u);
  EXPECT_EQ(TableDeBase<TXiAbsenceEleve>(*FBaseServeur).Donnees(absences[0]).NumeroMotif, malade);
  // An absence of the page is an event row, with its kind; the page's permissions name the kind
  // too, without one.
  EXPECT_EQ(avant.find("<Absence G="), std::string::npos) << avant;
  EXPECT_NE(apres.find("<Absence G="), std::string::npos) << apres;
  EXPECT_NE(apres.find("Malade"), std::string::npos) << apres;
}

// The grade module's report code counts a printed report card's punishments in the base the
// server publishes: two of Léa's in the period count, one before it does not.
TEST_F(EspacesApplicationServeurHttpBaseDemo, TheGradeModuleCountsPunishmentsInThePublishedBase) {
  ASSERT_EQ(TSingletonBaseCouranteNotes::Instance().Base(), static_cast<TBaseXi*>(FBaseServeur));
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TDateTime debut = EncoderDate(2025, 10, 1), fin = EncoderDate(2025, 10, 31);
  auto& natures = TableDeBase<TXiNaturePunition>(*FBaseServeur);
  TypeNaturePunition retenue = natures.NouvelArticle();
  retenue.Libelle = "Retenue";
  const uint32_t nature = natures.Creer(retenue);
  auto& punitions = TableDeBase<TXiPunition>(*FBaseServeur);
  for (const TDateTime date : {debut - 3, debut + 2, fin}) {
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = lea;
    punition.NumeroNaturePunition = nature;
    punition.DateDemande = date;
    punitions.Creer(punition);
  }
  TableDeBase<TXiEleve>(*FBaseServeur).Courant().Acceder(lea);
  EXPECT_EQ(NombrePunitionsEleveCourantEntre(debut, fin), 2);
}

// The demonstration as scripts/demo serves it: school life published to the families, the
// medical tab beside it.
class EspacesApplicationServeurHttpVieScolaireDemo : public EspacesApplicationServeurHttpAppelDemo {
 protected:
  EspacesApplicationServeurHttpVieScolaireDemo() {
    FOptionsDonnees = {"--base-demo-vie-scolaire", "--base-demo-infos-medicales"};
  }

  // The family's presence page over the lesson's day, as its XML; a parent names the child.
  std::string Presence(TClientEssai& ANavigateur, const boost::json::value* AMembre) {
    const std::string jour(FCours.at("DateDuCours").at("V").as_string());
    boost::json::object appel = SigneeMembre(TypeGenreOngletInternet::Onglet_Absences, AMembre, {});
    appel["xml"] = "<PagePresence><DateDebut>" + jour.substr(0, 10) + " 00:00:00</DateDebut>" +
                   "<DateFin>" + jour.substr(0, 10) + " 23:59:00</DateFin></PagePresence>";
    return XmlDeReponse(AppelerRacine(ANavigateur, "PagePresence", appel));
  }
};

// The teacher's roll call that marks Léa absent reaches her school-life tab and her father's;
// before it, both say there is nothing that day, not that nothing is published.
TEST_F(EspacesApplicationServeurHttpVieScolaireDemo,
       TheRollCallsAbsenceReachesThePupilAndHerFather) {
  std::string avantEleve, avantParent, apresEleve, apresParent;
  boost::json::object rapport;
  AvecNavigateur([&] {
    TClientEssai professeur, eleve, parent;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    const std::string feuille = Feuille(professeur);
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    const boost::json::object parametres =
        SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    const boost::json::value& lea = parametres.at("ressource").at("listeRessources").at(0);
    avantEleve = Presence(eleve, nullptr);
    avantParent = Presence(parent, &lea);
    rapport = Saisir(professeur, {{EleveDeFeuille(feuille), true}});
    apresEleve = Presence(eleve, nullptr);
    apresParent = Presence(parent, &lea);
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  for (const std::string* avant : {&avantEleve, &avantParent}) {
    EXPECT_EQ(avant->find("<Absence G="), std::string::npos) << *avant;
    EXPECT_EQ(avant->find("aucune donnée publiée"), std::string::npos) << *avant;
  }
  for (const std::string* apres : {&apresEleve, &apresParent})
    EXPECT_NE(apres->find("<Absence G="), std::string::npos) << *apres;
}

// The staff member follows up Léa's lateness of the sixth Monday with her father: the day's
// follow-ups show the lateness as the head line, then the phone call with its staff member,
// its father and its comment.
TEST_F(EspacesApplicationServeurHttpVieScolaireDemo, TheStaffReadsTheFollowUpOfLeasLateness) {
  using O = TypeGenreOngletInternet;
  const uint32_t lea = EleveDuServeur("PETIT");
  auto& retards = TableDeBase<TXiRetard>(*FBaseServeur);
  const std::vector<uint32_t> retardsLea = retards.RetardsDEleve(lea);
  ASSERT_EQ(retardsLea.size(), 1u);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(*FBaseServeur),
                         TableDeBase<TXiLibelleHoraire>(*FBaseServeur),
                         ParametresDeBase<TParametresGrille>(*FBaseServeur),
                         ParametresDeBase<TParametresAnnee>(*FBaseServeur));
  const std::string jour = THttpChaine::TDateTimeToString(
      false, std::floor(places.DateHeureDePlace(retards.Place(retardsLea[0]), false)));
  std::string xml;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object parametres =
        SeConnecter(navigateur, "viescolaire.html", "claire.martin", "claire.martinDemo4");
    const boost::json::value& classe =
        parametres.at("Ressource").at("Ressource").at("Classe").at(0);
    boost::json::object appel = SigneeEleve(O::Onglet_SuivisAbsenceRetard, {});
    appel["xml"] = "<ListeEleves><Ressource N=\"" + std::string(classe.at("N").as_string()) +
                   "\" G=\"1\"/></ListeEleves>";
    const boost::json::object eleves = AppelerRacine(navigateur, "ListeEleves", appel);
    const boost::json::value& eleve = eleves.at("donnees").at("listeEleves").at(0);
    appel["xml"] = "<PageSuivisAbsenceRetard><Eleve N=\"" + std::string(eleve.at("N").as_string()) +
                   "\" G=\"4\"/><DateDebut>" + jour + "</DateDebut></PageSuivisAbsenceRetard>";
    xml = XmlDeReponse(AppelerRacine(navigateur, "PageSuivisAbsenceRetard", appel));
  });
  const size_t tete = xml.find("<estPere");
  const size_t appelPere = xml.find("PETIT Paul");
  ASSERT_NE(tete, std::string::npos) << jour << " " << xml;
  ASSERT_NE(appelPere, std::string::npos) << xml;
  EXPECT_LT(tete, appelPere) << xml;
  EXPECT_NE(xml.find("de 10"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Téléphone"), std::string::npos) << xml;
  EXPECT_NE(xml.find("MARTIN Claire"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Le père confirme : bus en retard"), std::string::npos) << xml;
}

// The staff member's first display offers the classes she follows; she takes the pupils of
// one, then the follow-ups of the chosen pupil's day, without any error; the same day without
// a pupil is still refused.
TEST_F(EspacesApplicationServeurHttpBaseDemo,
       TheStaffChoosesAPupilOfHerClassThenReadsHerFollowUps) {
  using O = TypeGenreOngletInternet;
  boost::json::array classes;
  boost::json::object eleves, suivis, sansEleve;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object parametres =
        SeConnecter(navigateur, "viescolaire.html", "claire.martin", "claire.martinDemo4");
    classes = parametres.at("Ressource").at("Ressource").at("Classe").as_array();
    const boost::json::value& classe = classes.at(0);
    boost::json::object appel = SigneeEleve(O::Onglet_SuivisAbsenceRetard, {});
    appel["xml"] = "<ListeEleves><Ressource N=\"" + std::string(classe.at("N").as_string()) +
                   "\" G=\"1\"/></ListeEleves>";
    eleves = AppelerRacine(navigateur, "ListeEleves", appel);
    const boost::json::value& lea = eleves.at("donnees").at("listeEleves").at(0);
    const std::string jour =
        "<DateDebut>08/12/2025</DateDebut><AvecListeMedias>true</AvecListeMedias>";
    appel["xml"] = "<PageSuivisAbsenceRetard><Eleve N=\"" + std::string(lea.at("N").as_string()) +
                   "\" G=\"4\"/>" + jour + "</PageSuivisAbsenceRetard>";
    suivis = AppelerRacine(navigateur, "PageSuivisAbsenceRetard", appel);
    appel["xml"] = "<PageSuivisAbsenceRetard>" + jour + "</PageSuivisAbsenceRetard>";
    sansEleve = AppelerRacine(navigateur, "PageSuivisAbsenceRetard", appel);
  });
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0].at("L"), "4A");
  EXPECT_EQ(classes[0].at("G"), 1);
  EXPECT_EQ(classes[0].at("estResponsable"), true);
  ASSERT_FALSE(AvecErreur(eleves)) << boost::json::serialize(eleves);
  const auto& liste = eleves.at("donnees").at("listeEleves").as_array();
  ASSERT_EQ(liste.size(), 1u) << boost::json::serialize(eleves);
  EXPECT_EQ(liste[0].at("L"), "PETIT Léa");
  EXPECT_FALSE(AvecErreur(suivis)) << boost::json::serialize(suivis);
  EXPECT_NE(XmlDeReponse(suivis).find("<Liste/><ListeMedias/>"), std::string::npos)
      << boost::json::serialize(suivis);
  EXPECT_TRUE(AvecErreur(sansEleve)) << boost::json::serialize(sansEleve);
}

// Léa exempted from maths on one whole date, the sixth Monday of the year.
class EspacesApplicationServeurHttpDispenseDemo : public EspacesApplicationServeurHttpAppelDemo {
 protected:
  EspacesApplicationServeurHttpDispenseDemo() { FOptionsDonnees = {"--base-demo-dispense"}; }

  // The call sheet of the kept lesson on day AJour at the lesson's hour, as the browser asks it:
  // "dd/mm/yyyy hh:mm:ss".
  std::string FeuilleDuJour(TClientEssai& ANavigateur, TDateTime AJour) {
    // TDateTime counts days from 30 December 1899, 25,569 days before 1 January 1970.
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{static_cast<int32_t>(std::floor(AJour)) - 25569}}};
    char texte[11];
    std::snprintf(texte, sizeof texte, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    const std::string heure = std::string(FCours.at("DateDuCours").at("V").as_string()).substr(10);
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Absences, boost::json::object());
    appel["xml"] = "<PageSaisieAbsences><Cours N=\"" + std::string(FCours.at("N").as_string()) +
                   "\" G=\"" + boost::json::serialize(FCours.at("G")) + "\"/><Date>" + texte +
                   heure + "</Date></PageSaisieAbsences>";
    return XmlDeReponse(AppelerRacine(ANavigateur, "PageSaisieAbsences", appel));
  }
};

// The roll call of the lesson on the exemption's day, taken at the lesson's hour, shows Léa
// exempted: a last day given without a time of day is covered whole. The next Monday's does not.
TEST_F(EspacesApplicationServeurHttpDispenseDemo, TheRollCallOfTheExemptionsLastDayShowsIt) {
  auto& dispenses = TableDeBase<TXiDispense>(*FBaseServeur);
  ASSERT_EQ(dispenses.NombreArticles(), 1u);
  const TDateTime jour = dispenses.Donnees(dispenses.ListeNumeros().Items().front()).DateFin;
  ASSERT_EQ(jour, std::floor(jour));
  std::string ceJour, lundiSuivant;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    Feuille(navigateur);
    ceJour = FeuilleDuJour(navigateur, jour);
    lundiSuivant = FeuilleDuJour(navigateur, jour + 7);
  });
  const std::regex dispensee("L=\"PETIT Léa\"[^>]*>.*<EstDispense[^>]*>true</EstDispense>");
  ASSERT_NE(ceJour.find("L=\"PETIT Léa\""), std::string::npos) << ceJour;
  EXPECT_TRUE(std::regex_search(ceJour, dispensee)) << ceJour;
  EXPECT_NE(ceJour.find("<MessageDispense "), std::string::npos) << ceJour;
  ASSERT_NE(lundiSuivant.find("L=\"PETIT Léa\""), std::string::npos) << lundiSuivant;
  EXPECT_FALSE(std::regex_search(lundiSuivant, dispensee)) << lundiSuivant;
}

}  // namespace
}  // namespace calvane::espaces_essai
