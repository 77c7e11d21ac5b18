// The web spaces published by the server program, reached through its listener: the quizzes.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// Binds the model to quiz ANumeroQCM with a new document "Fractions" and adds one short-answer
// question, kept until the next save; false when the question is refused.
bool AjouterQuestionCourte(TQuestionnaire& AQuestionnaire, uint32_t ANumeroQCM) {
  AQuestionnaire.AssignerQCM(ANumeroQCM);
  AQuestionnaire.NouveauDocument("Fractions", 0, 0);
  TQuestion question;
  question.FType = GEQ_ShortAnswer;
  question.FNameID = "moitie";
  question.AjouterTagElement({});
  AQuestionnaire.SetModeCache(true);
  return AQuestionnaire.AjouterQuestion(question, -1);
}

// The quiz services always run on the data server: the loaded base's client list holds them,
// and a quiz model bound to a quiz of the base sends its content with the added question there
// as the replacement of the quiz's file, then the quiz's row.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, AQuizsNewContentIsSavedOnTheDataServer) {
  auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
  TListeProxiesServicesInvocables* courante = machine->BaseAffichee()->GetServicesCourants();
  ASSERT_NE(dynamic_cast<TProxiesBaseCliente*>(courante), nullptr);
  EXPECT_TRUE(courante->ProxyRecense(IServiceQCM::IID));
  EXPECT_TRUE(courante->ProxyRecense(IServiceQCMServeur::IID));
  auto* base = dynamic_cast<TBaseXiMrv*>(FBaseServeur);
  ASSERT_NE(base, nullptr);
  // A publisher's quiz as the base received it, whose file is not here yet.
  TypeQCM qcm = TableDeBase<TXiQCM>(*base).NouvelArticle();
  qcm.Libelle = "Fractions";
  qcm.GenreAuteur = qcm.GenreProprietaire = GPQ_Editeur;
  qcm.NumeroAuteur = qcm.NumeroProprietaire =
      TableDeBase<TXiQCMEditeur>(*base).Creer(TypeQCMEditeur{0, "Editions"});
  qcm.NumeroFichierExterne = TableDeBase<TXiFichierExterne>(*base).Creer(
      TypeFichierExterne{0, 12, "EDITEURS\\1\\fractions.xml", 0, ""});
  const uint32_t numero = TableDeBase<TXiQCM>(*base).Creer(qcm);

  TQuestionnaire questionnaire(*base);
  // Kept for one save below, whose outcome this case does not judge: the stand-in journals the
  // quiz calls and sends no row back.
  ASSERT_TRUE(AjouterQuestionCourte(questionnaire, numero));
  try {
    questionnaire.EnregistrerContenu();
  } catch (const std::exception&) {
  }
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceQCM::IID.Texte() +
                                     " METHODE 10 ModifierContenuSurLeServeur"));
  EXPECT_TRUE(
      JournalDonneesContient("SERVICE " + IServiceQCM::IID.Texte() + " METHODE 5 Modifier"));
}

// The demonstration base with the teacher's quiz "Fractions", its content kept by the stand-in.
class EspacesApplicationServeurHttpBaseDemoQCM
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  EspacesApplicationServeurHttpBaseDemoQCM() {
    FOptionsDonnees = {"--base-demo-qcm", FDossierQCM.string()};
  }
  std::filesystem::path FDossierQCM = FEnvironnement.Dossier() / "qcm";
};

// A quiz model bound to the loaded base's quiz adds a question: the data server's quiz service
// stores the new content in the quiz's file and recounts its questions, and the quiz's row
// reaches the loaded base with the new count.
TEST_F(EspacesApplicationServeurHttpBaseDemoQCM,
       AQuizsNewContentIsStoredAndCountedOnTheDataServer) {
  auto& qcms = TableDeBase<TXiQCM>(*FBaseServeur);
  uint32_t numero = 0;
  for (const uint32_t candidat : qcms)
    if (qcms.Donnees(candidat).Libelle == "Fractions") numero = candidat;
  ASSERT_NE(numero, 0u);
  ASSERT_EQ(qcms.Donnees(numero).NombreQuestionsTotal, 0);
  auto* base = dynamic_cast<TBaseXiMrv*>(FBaseServeur);
  ASSERT_NE(base, nullptr);
  TQuestionnaire questionnaire(*base);
  ASSERT_TRUE(AjouterQuestionCourte(questionnaire, numero));
  EXPECT_NO_THROW(questionnaire.EnregistrerContenu());

  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceQCM::IID.Texte() +
                                     " METHODE 10 ModifierContenuSurLeServeur"));
  EXPECT_FALSE(JournalDonneesContient("BASE REFUSE", std::chrono::seconds(0)));
  // The stand-in's quiz file holds the content sent, the added question with it.
  const std::vector<uint8_t> envoye = questionnaire.SerialiserContenu();
  std::vector<std::vector<uint8_t>> fichiers;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(FDossierQCM))
    if (entree.is_regular_file() && entree.path().filename() == "fractions.xml") {
      std::ifstream fichier(entree.path(), std::ios::binary);
      fichiers.emplace_back(std::istreambuf_iterator<char>(fichier),
                            std::istreambuf_iterator<char>());
    }
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0], envoye);
  // The recount, the data server's own, comes back as the row.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  while (qcms.Donnees(numero).NombreQuestionsTotal != 1 &&
         std::chrono::steady_clock::now() < limite)
    FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(reveil);
  EXPECT_EQ(qcms.Donnees(numero).NombreQuestionsTotal, 1);
}

// The teacher's chooser of quizzes for the homework book, through the listener: his quizzes are
// grouped under their subjects in the subjects' display order, by label, whatever order the
// subjects were made in.
TEST_F(EspacesApplicationServeurHttpBaseDemoQCM, TheQuizChooserListsSubjectsInTheirDisplayOrder) {
  auto* base = dynamic_cast<TBaseXiMrv*>(FBaseServeur);
  ASSERT_NE(base, nullptr);
  auto& qcms = TableDeBase<TXiQCM>(*base);
  uint32_t fractions = 0;
  for (const uint32_t candidat : qcms)
    if (qcms.Donnees(candidat).Libelle == "Fractions") fractions = candidat;
  ASSERT_NE(fractions, 0u);
  auto& matieres = TableDeBase<TXiMatiere>(*base);
  // Two more of the same teacher's quizzes, each on a subject of its own, made after the
  // Fractions one and with its file.
  for (const auto& [libelle, titre] :
       {std::pair{"ZOOLOGIE", "Insectes"}, std::pair{"ALLEMAND", "Verbes forts"}}) {
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = libelle;
    matiere.Code = std::string(libelle).substr(0, 3);
    TypeQCM qcm = qcms.Donnees(fractions);
    qcm.Ident = qcms.NouvelArticle().Ident;
    qcm.Libelle = titre;
    qcm.NumeroMatiere = matieres.Creer(matiere);
    qcm.NombreQuestionsTotal = 1;
    qcms.Creer(qcm);
  }
  boost::json::object liste;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    liste = TClientEssai::Reponse(
        AppelerRacine(navigateur, "listeQCMCumuls",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes, {})));
  });
  // Each subject's place in the chooser, by its label.
  std::map<std::string, int64_t> places;
  if (const boost::json::value* lignes = liste.if_contains("listeQCM");
      lignes && lignes->is_array())
    for (const boost::json::value& element : lignes->as_array())
      if (element.is_object() && element.as_object().contains("P") &&
          element.at("G").as_int64() == 16)
        places[std::string(element.at("L").as_string())] = element.at("P").as_int64();
  ASSERT_TRUE(places.contains("ALLEMAND") && places.contains("ZOOLOGIE"))
      << boost::json::serialize(liste);
  EXPECT_LT(places.at("ALLEMAND"), places.at("ZOOLOGIE")) << boost::json::serialize(liste);
}

// The same base with the row numbers enciphered, as the web client gets them.
class EspacesApplicationServeurHttpBaseDemoQCMChiffree
    : public EspacesApplicationServeurHttpBaseDemoQCM {
 protected:
  EspacesApplicationServeurHttpBaseDemoQCMChiffree() { FNumerosEnClair = false; }
};

// The demonstration base's teacher exports his quiz from his quizzes' tab through the listener,
// naming it as the tab's list gave it: the link, named after the quiz, gives the quiz's XML file
// once; the pupil's space has no export.
TEST_F(EspacesApplicationServeurHttpBaseDemoQCMChiffree,
       ATeacherExportsHisQuizOnceThroughTheListener) {
  auto& qcms = TableDeBase<TXiQCM>(*FBaseServeur);
  uint32_t numero = 0;
  for (const uint32_t candidat : qcms)
    if (qcms.Donnees(candidat).Libelle == "Fractions") numero = candidat;
  ASSERT_NE(numero, 0u);
  // The server's copy of the quiz's file comes from the data server.
  const auto present = [&] {
    try {
      return qcms.Fichiers().LireFluxFichier(qcms.Donnees(numero).NumeroFichierExterne) != nullptr;
    } catch (const std::exception&) {
      return false;
    }
  };
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  while (!present() && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(reveil);
  ASSERT_TRUE(present());
  // The copy holds the stand-in's bytes as they stand.
  std::string stocke;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(FDossierQCM))
    if (entree.is_regular_file() && entree.path().filename() == "fractions.xml") {
      std::ifstream lu(entree.path(), std::ios::binary);
      stocke.assign(std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>());
    }
  ASSERT_FALSE(stocke.empty());
  EXPECT_EQ(qcms.Fichiers().LireFluxFichier(qcms.Donnees(numero).NumeroFichierExterne)->Octets(),
            stocke);
  boost::json::object quiz;
  const auto demande = [&] {
    return SigneeEleve(TypeGenreOngletInternet::Onglet_QCM_Saisie, {{"qcm", quiz}});
  };
  boost::json::object liste, reponse, eleve;
  TReponseClientHttp fichier, encore;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    liste = TClientEssai::Reponse(AppelerRacine(
        navigateur, "listeQCM", SigneeEleve(TypeGenreOngletInternet::Onglet_QCM_Saisie, {})));
    if (const boost::json::value* qcmsListes = liste.if_contains("listeQCM");
        qcmsListes && qcmsListes->is_array())
      for (const boost::json::value& element : qcmsListes->as_array())
        if (element.is_object() && element.as_object().contains("G") &&
            element.at("G").as_int64() == 55 && element.at("L") == "Fractions")
          quiz = {{"N", element.at("N")}, {"G", 55}};
    if (quiz.empty()) return;
    reponse = TClientEssai::Reponse(AppelerRacine(navigateur, "ExportQCM", demande()));
    if (!reponse.contains("url")) return;
    const std::string url(reponse.at("url").at("V").as_string());
    fichier = Requete("GET", "/calvane/" + url);
    encore = Requete("GET", "/calvane/" + url);
  });
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    eleve = AppelerSansDechiffrer(navigateur, "ExportQCM", demande());
  });
  ASSERT_FALSE(quiz.empty()) << boost::json::serialize(liste);
  // The list names the quiz enciphered, not by its row.
  EXPECT_NE(quiz.at("N"), boost::json::value(std::to_string(numero)));
  ASSERT_TRUE(reponse.contains("url")) << boost::json::serialize(reponse);
  const std::string url(reponse.at("url").at("V").as_string());
  EXPECT_EQ(url.rfind("UrlUnique/Fractions.xml?S=", 0), 0u) << url;
  EXPECT_EQ(reponse.at("filtrees").as_int64(), 0);
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  // The quiz without questions, written out anew.
  EXPECT_EQ(fichier.Corps, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz/>\n");
  EXPECT_EQ(encore.Statut, 404);
  EXPECT_EQ(boost::json::serialize(eleve).find("UrlUnique"), std::string::npos)
      << boost::json::serialize(eleve);
}

// The quizzes' base whose data server holds the publisher "Nathan"'s folder with one quiz file.
class EspacesApplicationServeurHttpBaseDemoQCMEditeurs
    : public EspacesApplicationServeurHttpBaseDemoQCM {
 protected:
  EspacesApplicationServeurHttpBaseDemoQCMEditeurs() {
    const std::filesystem::path editeur = FDossierEditeurs / "Editeurs" / "Nathan";
    std::filesystem::create_directories(editeur);
    std::ofstream(editeur / "volcans.xml")
        << "<quiz><question type=\"category\"><category><text>Volcans</text></category>"
           "</question><question type=\"shortanswer\"><name><text>Q</text></name><questiontext>"
           "<text>Lave ?</text></questiontext><answer fraction=\"100\"><text>basalte</text>"
           "</answer></question></quiz>";
    FOptionsDonnees.insert(FOptionsDonnees.end(),
                           {"--base-demo-editeurs-qcm", FDossierEditeurs.string()});
  }
  std::filesystem::path FDossierEditeurs = FEnvironnement.Dossier() / "editeurs";
};

// The data server's load installs the publisher's quiz file through its quiz service: the loaded
// base holds the publisher's quiz with its question and the name of the file it came from, the
// data server keeps its content among the quizzes' files, and a teacher finds it in the
// publisher's list of his quizzes' tab through the listener.
TEST_F(EspacesApplicationServeurHttpBaseDemoQCMEditeurs,
       APublishersQuizFileBecomesAQuizThatTeachersFind) {
  auto& qcms = TableDeBase<TXiQCM>(*FBaseServeur);
  const uint32_t editeur = TableDeBase<TXiQCMEditeur>(*FBaseServeur).EditeurDeNom("Nathan");
  ASSERT_NE(editeur, 0u);
  const uint32_t volcans = qcms.QCMDeFichier(GPQ_Editeur, editeur, "volcans.xml");
  ASSERT_NE(volcans, 0u);
  EXPECT_EQ(qcms.Donnees(volcans).Libelle, "Volcans");
  EXPECT_EQ(qcms.Donnees(volcans).NombreQuestionsTotal, 1);
  size_t contenus = 0;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(FDossierQCM))
    if (entree.is_regular_file() && entree.path().filename() == "volcans.xml") ++contenus;
  EXPECT_EQ(contenus, 1u);

  boost::json::object liste;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    liste = TClientEssai::Reponse(AppelerRacine(
        navigateur, "listeQCMCumuls",
        SigneeEleve(TypeGenreOngletInternet::Onglet_QCM_Saisie, {{"qcmNathan", true}})));
  });
  bool trouve = false;
  if (const boost::json::value* lignes = liste.if_contains("listeQCM");
      lignes && lignes->is_array())
    for (const boost::json::value& element : lignes->as_array())
      trouve = trouve || (element.is_object() && element.as_object().contains("G") &&
                          element.at("G").as_int64() == 55 && element.at("L") == "Volcans");
  EXPECT_TRUE(trouve) << boost::json::serialize(liste);
}

}  // namespace
}  // namespace calvane::espaces_essai
