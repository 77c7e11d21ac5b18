// The web spaces published by the server program, reached through its listener: the logins
// (challenge, token, TLS, new password, recovery by mail) and the controls that refuse a call
// naming what its session may not reach.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// The spaces published over HTTPS with the certificate that the administrator bound to the port.
class EspacesApplicationServeurHttps : public EspacesApplicationServeurHttp {
 protected:
  EspacesApplicationServeurHttps() { FHttps = true; }
};

TEST_F(EspacesApplicationServeurHttps, AParentLogsInOverTlsWithTheBoundCertificate) {
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object authentifie =
        SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    EXPECT_EQ(navigateur.Cle.size(), 16u) << boost::json::serialize(authentifie);
  });
  // Plain HTTP is not answered on the port.
  AvecNavigateur([&] {
    TClientHttpSimple client("127.0.0.1", FPort, false, std::string(), 2000);
    client.EnvoyerBrut("GET /calvane/parent.html HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_THROW(client.LireReponse(), std::exception);
  });
}

TEST_F(EspacesApplicationServeurHttp, APupilLogsInByChallengeThroughTheServersSessions) {
  AvecNavigateur([&] {
    TClientEssai navigateur;
    boost::json::object parametres = Ouvrir(navigateur, "VecteurNavigateu");
    EXPECT_TRUE(parametres.contains("General")) << boost::json::serialize(parametres);

    // Before any identification, the login's answer is refused.
    boost::json::object avant;
    avant["Challenge"] = "00";
    boost::json::object refus = Appeler(navigateur, "Authentification", avant);
    ASSERT_TRUE(refus.contains("Acces")) << boost::json::serialize(refus);
    EXPECT_EQ(refus.at("Acces").at("G"), 1);
    EXPECT_FALSE(refus.contains("Cle"));

    boost::json::object identification;
    identification["Identifiant"] = kLoginEleve;
    identification["PourENT"] = false;
    boost::json::object identifie = Appeler(navigateur, "Identification", identification);
    ASSERT_TRUE(identifie.contains("Challenge")) << boost::json::serialize(identifie);

    boost::json::object reponse;
    reponse["Challenge"] =
        ReponseAuChallenge(std::string(identifie.at("Challenge").as_string()), navigateur.Vecteur);
    boost::json::object authentifie = Appeler(navigateur, "Authentification", reponse);
    ASSERT_TRUE(authentifie.contains("Cle")) << boost::json::serialize(authentifie);
    const std::string cle = TClientEssai::Dechiffrer(std::string(authentifie.at("Cle").as_string()),
                                                     kCleEleve, navigateur.Vecteur);
    EXPECT_EQ(cle.size(), 16u);
  });
  // The refused answer was the call's error of identification (code 8).
  TCustomJournal::ViderJournaux();
  std::string evenements;
  for (const auto& entree : std::filesystem::directory_iterator(
           std::filesystem::path(FApplication->DossierDonnees()) / "Journaux" / "Evenements")) {
    std::ifstream fichier(entree.path());
    evenements.append(std::istreambuf_iterator<char>(fichier), {});
  }
  EXPECT_NE(
      evenements.find("NO=\"3\" A=\"Authentification\" ERR=\"HttpErreurRequete_Identification\""),
      std::string::npos)
      << evenements;
}

// The spaces' server names the product and its version in every reply, and the loaded base
// gives each space the name its pages show ("l'Espace Parents").
// The school's mail settings point at a scripted SMTP server on the loopback.
class EspacesApplicationServeurHttpCourriel : public EspacesApplicationServeurHttp {
 protected:
  void AvantDemarrage() override {
    TypeParametresSmtp smtp = ParametresSmtpParDefaut();
    smtp.Confirmes = true;
    smtp.NomServeur = "127.0.0.1";
    smtp.PortTcpServeur = FServeurSmtp.Serveur->Port();
    smtp.NomExpediteur = "Lycée Essai";
    smtp.AdresseExpediteur = "vie.scolaire@lycee.test";
    smtp.IgnorerStartTls = true;
    smtp.TimeOut = 10000;
    TStockageParametresInternet::Ecrire(smtp);
  }
  // Step 1 of the recovery in a new session of the pupils' space: the reply's data.
  boost::json::object DemanderCle() {
    boost::json::object donnees;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      Ouvrir(navigateur, "VecteurNavigateu");
      boost::json::object parametres;
      parametres["etape"] = 1;
      parametres["donnee"] =
          boost::json::serialize(boost::json::object{{"courriel", kCourrielEleve}});
      donnees = Appeler(navigateur, "RecupererInfosConnexion", parametres);
    });
    return donnees;
  }

  TServeurSmtpEssai FServeurSmtp{TServeurSmtpEssai::TOptions{.StartTls = false}};
};

// A pupil who forgot her password asks for a key through the listener: one mail in one SMTP
// session, its subject encoded, dated and identified, with the key; without a mail server the
// reply says so.
TEST_F(EspacesApplicationServeurHttpCourriel, TheRecoveryKeyIsMailedThroughTheBatchSender) {
  const boost::json::object envoye = DemanderCle();
  ASSERT_TRUE(envoye.contains("MailEnvoye")) << boost::json::serialize(envoye);
  EXPECT_EQ(envoye.at("MailEnvoye"), true) << boost::json::serialize(envoye);
  EXPECT_EQ(envoye.at("ErreurSMTP"), false);
  const std::vector<std::string> recus = FServeurSmtp.DonneesRecues();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_NE(recus[0].find("TO: <lea@famille.test>"), std::string::npos) << recus[0];
  EXPECT_TRUE(std::regex_search(recus[0], std::regex(R"(\r\nSubject: [^\r]*=\?utf-8\?Q\?)")))
      << recus[0];
  EXPECT_TRUE(std::regex_search(
      recus[0], std::regex(R"(\r\nDate: [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} )")))
      << recus[0];
  EXPECT_TRUE(std::regex_search(recus[0], std::regex(R"(\r\nMessage-ID: <[0-9]{15}\.[^>]+@)")))
      << recus[0];
  EXPECT_TRUE(std::regex_search(recus[0], std::regex(": [A-Za-z0-9]{4}(-[A-Za-z0-9]{4}){3}<br>")))
      << recus[0];
  size_t sessions = 0;
  for (const std::string& ligne : FServeurSmtp.LignesRecues())
    if (ligne.starts_with("EHLO")) ++sessions;
  EXPECT_EQ(sessions, 1u);

  FServeurSmtp.Serveur.reset();
  const boost::json::object refuse = DemanderCle();
  ASSERT_TRUE(refuse.contains("MailEnvoye")) << boost::json::serialize(refuse);
  EXPECT_EQ(refuse.at("MailEnvoye"), false) << boost::json::serialize(refuse);
  EXPECT_EQ(refuse.at("ErreurSMTP"), true);
}

// A user's connection token named by the page address opens its space's page once: the page
// carries the token's number under the session's cipher and the token's key, with which the
// browser identifies and answers the challenge.
TEST_F(EspacesApplicationServeurHttp, AUserTokenOpensItsSpacesPageOnceAndLogsIn) {
  TAnalyseRequeteXML* analyse = FApplication->AnalyseRequete();
  ASSERT_NE(analyse, nullptr);
  ASSERT_NE(analyse->Registre(), nullptr);
  auto* eleves =
      dynamic_cast<TXiEleve*>(analyse->BaseXi()->GetTableFromType(TXiEleve::ClasseStatique()));
  ASSERT_NE(eleves, nullptr);
  uint32_t numeroEleve = 0;
  for (uint32_t numero : eleves->ListeNumeros())
    if (eleves->Donnees(numero).Nom == "PETIT") numeroEleve = numero;
  ASSERT_NE(numeroEleve, 0u);
  TypeMrvJetonConnexionUtilisateur description;
  description.NumeroArticleUtilisateur = numeroEleve;
  description.GenreUtilisateur = 3;
  description.GenreEspace = Espace_Eleve;
  description.ModaliteAcces = TypeHttpAcces::HttpAcces_ConnexionJetonDirect;
  description.PageValide = true;
  std::string identification;
  std::string cleJeton;
  ASSERT_TRUE(analyse->Registre()->JetonUtilisateur().CreerJetonEspace(description, identification,
                                                                       cleJeton));
  AvecNavigateur([&] {
    const TReponseClientHttp page =
        Requete("GET", "/calvane/eleve.html?identifiant=" + identification);
    ASSERT_EQ(page.Statut, 200);
    EXPECT_EQ(Capture(page.Corps, "f:'([^']*)'"), cleJeton) << page.Corps;
    const std::string numeroJeton = Capture(page.Corps, "e:'([^']*)'");
    ASSERT_NE(numeroJeton, "") << page.Corps;

    TClientEssai navigateur;
    navigateur.Session = static_cast<uint32_t>(std::stoul(Capture(page.Corps, "h:([0-9]+)")));
    boost::json::object premier;
    premier["Uuid"] = UuidDePage(Capture(page.Corps, "MR:'([0-9A-F]+)'"),
                                 Capture(page.Corps, "ER:'([0-9A-F]+)'"), "VecteurNavigateu");
    // The first call goes under the default vector; the page's vector follows it.
    const std::string corpsPremier = navigateur.Corps("FonctionParametres", premier, "");
    const std::string cheminPremier = "/calvane" + navigateur.Chemin("");
    navigateur.Vecteur = "VecteurNavigateu";
    const TReponseClientHttp reponsePremier = Requete("POST", cheminPremier, corpsPremier);
    ASSERT_EQ(reponsePremier.Statut, 200) << reponsePremier.Corps;
    navigateur.Compteur += 2;

    boost::json::object demande;
    demande["Identifiant"] = numeroJeton;
    demande["PourENT"] = false;
    boost::json::object identifie = Appeler(navigateur, "Identification", demande);
    ASSERT_TRUE(identifie.contains("Challenge")) << boost::json::serialize(identifie);
    const std::string entrelace = TClientEssai::Dechiffrer(
        std::string(identifie.at("Challenge").as_string()), cleJeton, navigateur.Vecteur);
    std::string clair;
    for (size_t i = 0; i < entrelace.size(); i += 2) clair += entrelace[i];
    boost::json::object reponse;
    reponse["Challenge"] = TClientEssai::Chiffrer(clair, cleJeton, navigateur.Vecteur);
    boost::json::object authentifie = Appeler(navigateur, "Authentification", reponse);
    EXPECT_TRUE(authentifie.contains("Cle")) << boost::json::serialize(authentifie);

    // The link is used up: the same address no longer opens a session.
    const TReponseClientHttp encore =
        Requete("GET", "/calvane/eleve.html?identifiant=" + identification);
    EXPECT_EQ(encore.Corps.find("MR:'"), std::string::npos) << encore.Corps;
  });
  // The token went with the login.
  EXPECT_FALSE(
      analyse->Registre()->JetonUtilisateur().EstJetonIdentificationValide(identification));
}

TEST_F(EspacesApplicationServeurHttpNumerosEnClair,
       AParentNamingAnotherFamilysPupilIsRefusedAndKeepsHisSession) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t zoe = EleveDuServeur("MARTIN");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(zoe, 0u);
  boost::json::object autreFamille, sonEnfant;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object connexion =
        SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    // The parent's set-up lists his child, so that the login gets through.
    EXPECT_NE(boost::json::serialize(connexion).find("listeRessources"), std::string::npos)
        << boost::json::serialize(connexion);
    autreFamille = AppelerRacine(navigateur, "SaisieVieScolaire",
                                 SaisieSignee(zoe, TypeGenreOngletInternet::Onglet_Absences));
    // The session goes on: the same write for his own child passes the controls.
    sonEnfant = AppelerRacine(navigateur, "SaisieVieScolaire",
                              SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
  });
  ASSERT_TRUE(autreFamille.contains("_Signature_")) << boost::json::serialize(autreFamille);
  EXPECT_EQ(autreFamille.at("_Signature_").at("Erreur"), true);
  EXPECT_EQ(autreFamille.at("_Signature_").at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  // The session answered the next call, and its controls let it through to the write itself.
  const boost::json::object* signature =
      sonEnfant.if_contains("_Signature_") ? sonEnfant.at("_Signature_").if_object() : nullptr;
  EXPECT_EQ(sonEnfant.at("nom"), "SaisieVieScolaire");
  EXPECT_TRUE(!signature || !signature->contains("MessageErreur"))
      << boost::json::serialize(sonEnfant);
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("EExceptionSecuriteHttp - TControleSecuriteSignatureXml"),
            std::string::npos);
}

TEST_F(EspacesApplicationServeurHttpNumerosEnClair,
       AnAuthenticatedCallWithoutSignatureIsRefusedWithItsReasonJournalled) {
  boost::json::object sansSignature;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    boost::json::object donnees;
    donnees["donnees"] = boost::json::object();
    sansSignature = AppelerRacine(navigateur, "SaisieVieScolaire", donnees);
  });
  ASSERT_TRUE(sansSignature.contains("_Signature_")) << boost::json::serialize(sansSignature);
  EXPECT_EQ(sansSignature.at("_Signature_").at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("TControleSecuriteSignatureXml - Manque le noeud signature sur requete "
                      "authentifiée"),
            std::string::npos);
}

TEST_F(EspacesApplicationServeurHttpNumerosEnClair, ATabOutsideTheSessionsSetEndsTheSession) {
  const uint32_t lea = EleveDuServeur("PETIT");
  boost::json::object horsOnglets, ensuite;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    // The medical tab is not published for the parents.
    horsOnglets =
        AppelerSansDechiffrer(navigateur, "SaisieInfoMedicales",
                              SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale));
    ensuite = AppelerSansDechiffrer(navigateur, "SaisieVieScolaire",
                                    SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
  });
  ASSERT_TRUE(horsOnglets.contains("Erreur")) << boost::json::serialize(horsOnglets);
  EXPECT_EQ(horsOnglets.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_AccesRefuse));
  // The session is gone: the next call finds none.
  ASSERT_TRUE(ensuite.contains("Erreur")) << boost::json::serialize(ensuite);
  EXPECT_EQ(ensuite.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_PageExpiree_1));
}

// The server's registry holds the grade requests: a parent's call of the teachers' grade sheet
// is known, and refused by its spaces' control rather than as an unknown name.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair,
       AParentsCallOfTheGradeSheetIsRefusedByItsSpaces) {
  const uint32_t lea = EleveDuServeur("PETIT");
  boost::json::object notes;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    notes = AppelerSansDechiffrer(navigateur, "PageNotes",
                                  SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Saisie_Notes));
  });
  ASSERT_TRUE(notes.contains("Erreur")) << boost::json::serialize(notes);
  EXPECT_EQ(notes.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_AccesRefuse));
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("TControleSecuriteEspacesAutorises"),
            std::string::npos);
}

// A login tells the data server through the web dialogue's service, during the call: the one
// service whose synchronous calls a web call may wait for, so nothing is refused.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, ALoginTellsTheDataServerWithoutARefusal) {
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
  });
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceTrelvix::IID.Texte() +
                                     " METHODE 7 Authentification"));
  const std::string exceptions = JournalExceptions();
  EXPECT_EQ(exceptions.find("Ordre synchrone"), std::string::npos) << exceptions;
}

// A browser that sends every call's parameters under "donnees" logs in with the accounts of
// the demonstration base to its published spaces, the mobile ones with their desktop ones.
TEST_F(EspacesApplicationServeurHttpBaseDemo,
       ItsPupilAndHerFatherLogInToTheirDesktopAndMobileSpaces) {
  struct Cas {
    const char* Page;
    const char* Login;
    const char* Cle;  // the login as its account compares it, then the password
    TypeGenreEspace Espace;
  };
  const Cas cas[] = {
      {"eleve.html", "lea.petit", "lea.petitDemo1", Espace_Eleve},
      {"parent.html", "paul.petit", "paul.petitDemo2", Espace_Parent},
      {"mobile.eleve.html", "lea.petit", "lea.petitDemo1", Mobile_Eleve},
      {"mobile.parent.html", "paul.petit", "paul.petitDemo2", Mobile_Parent},
  };
  TAnalyseRequeteXML* analyse = FApplication->AnalyseRequete();
  ASSERT_NE(analyse, nullptr);
  for (const Cas& c : cas) {
    TClientEssai navigateur;
    AvecNavigateur([&] { SeConnecter(navigateur, c.Page, c.Login, c.Cle); });
    EXPECT_EQ(navigateur.Cle.size(), 16u) << c.Login;
    TSessionXML* session = analyse->TrouverSession(navigateur.Session);
    ASSERT_NE(session, nullptr) << c.Login;
    EXPECT_TRUE(session->SessionUtilisateur().Parametres().FAuthentifie) << c.Login;
    EXPECT_EQ(session->SessionUtilisateur().GenreEspace(), c.Espace) << c.Login;
    EXPECT_EQ(session->SessionUtilisateur().Parametres().FCleAES, navigateur.Cle) << c.Login;
  }
}

// The spaces' read requests are reached from a browser's calls through the listener and the
// session's dispatch: a pupil's language services asked without naming the pupil answer
// "Erreur" and the handler journals why, and a name that differs by its case only is unknown and
// ends the session.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, TheSpacesReadsAreReachedThroughTheListener) {
  TAnalyseRequeteXML* analyse = FApplication->AnalyseRequete();
  ASSERT_NE(analyse, nullptr);
  // The server's registry is made with the grade requests too.
  ASSERT_NE(analyse->Registre(), nullptr);
  ASSERT_TRUE(analyse->Registre()->EstRequeteConsultation("PageReleve"));
  const uint32_t lea = EleveDuServeur("PETIT");
  boost::json::object presence, casse, ensuite;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    presence = AppelerRacine(navigateur, "PageCompetences_ListeLVE",
                             SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
    casse = AppelerSansDechiffrer(navigateur, "pageCompetences_ListeLVE",
                                  SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
    ensuite = AppelerSansDechiffrer(navigateur, "PageCompetences_ListeLVE",
                                    SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
  });
  ASSERT_TRUE(presence.contains("_Signature_")) << boost::json::serialize(presence);
  EXPECT_EQ(presence.at("_Signature_").at("Erreur"), true);
  EXPECT_FALSE(presence.at("_Signature_").as_object().contains("MessageErreur"));
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("EExceptionConsultationHttp - TRequeteHttpListeLVE - Eleve"),
            std::string::npos);
  ASSERT_TRUE(casse.contains("Erreur")) << boost::json::serialize(casse);
  EXPECT_EQ(casse.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_PageExpiree_1));
  ASSERT_TRUE(ensuite.contains("Erreur")) << boost::json::serialize(ensuite);
}

// The two-pupils base, whose second teacher Claire MOREAU has DUPONT's rights and none of his
// services or lessons, with the parents' medical tab; rows in clear, so that a browser may
// name any of them.
class EspacesApplicationServeurHttpDeuxProfesseursDemo
    : public EspacesApplicationServeurHttpAppelDemo {
 protected:
  EspacesApplicationServeurHttpDeuxProfesseursDemo() {
    FNumerosEnClair = true;
    FOptionsDonnees = {"--base-demo-deux-eleves", "--base-demo-infos-medicales"};
  }

  // A row of the loaded base as a browser names it in clear: its Ident.
  template <class X>
  boost::json::object Ligne(uint32_t ANumero) {
    return {{"N", std::to_string(TableDeBase<X>(*FBaseServeur).IdentDeNumero(ANumero))}};
  }

  // DUPONT's maths service of 4A and its assessment.
  std::pair<uint32_t, uint32_t> ServiceEtDevoirDeDupont() {
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
    uint32_t dupont = 0;
    for (uint32_t numero : professeurs)
      if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
    auto& services = TableDeBase<TXiService>(*FBaseServeur);
    uint32_t service = 0;
    for (uint32_t numero : services)
      if (services.Donnees(numero).NumeroProfesseur == dupont &&
          services.Donnees(numero).GenreService == GS_Matiere)
        service = numero;
    auto& devoirs = TableDeBase<TXiDevoir>(*FBaseServeur);
    uint32_t devoir = 0;
    for (uint32_t numero : devoirs)
      if (devoirs.Donnees(numero).NumeroService == service) devoir = numero;
    return {service, devoir};
  }

  // How many lines of the stand-in's journal are that one.
  size_t LignesJournalDonnees(const std::string& ALigne) {
    std::ifstream journal(FJournalDonnees);
    size_t nombre = 0;
    for (std::string ligne; std::getline(journal, ligne);) nombre += ligne == ALigne;
    return nombre;
  }

  static bool Refusee(const boost::json::object& AReponse) {
    const boost::json::value* signature = AReponse.if_contains("_Signature_");
    return signature && signature->is_object() && signature->as_object().contains("Erreur") &&
           !AReponse.contains("_SignatureAttente_") && !AReponse.contains("RapportSaisie");
  }
  static bool Acceptee(const boost::json::object& AReponse) {
    return AReponse.contains("RapportSaisie") &&
           !AReponse.at("RapportSaisie").as_object().contains("_erreurSaisie_");
  }
};

// Claire MOREAU, who teaches neither DUPONT's maths service nor his lessons, cannot grade in
// them, call their roll or set their homework, and Paul, signed as Léa's father, cannot file
// Tom's medical items: each write is refused with the rights message, never reaches the data
// server and is journalled in Exceptions; the same writes by DUPONT and by Paul for Léa go
// through.
TEST_F(EspacesApplicationServeurHttpDeuxProfesseursDemo,
       WritesNamingAnotherTeachersServiceOrAnotherFamilysPupilAreRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  // Named apart, not bound: the lambdas below capture them, which the naming check's parser
  // refuses for structured bindings.
  const std::pair<uint32_t, uint32_t> serviceEtDevoir = ServiceEtDevoirDeDupont();
  const uint32_t service = serviceEtDevoir.first;
  const uint32_t devoir = serviceEtDevoir.second;
  ASSERT_NE(tom, 0u);
  ASSERT_NE(service, 0u);
  ASSERT_NE(devoir, 0u);
  auto& infos = TableDeBase<TXiInfoMedicale>(*FBaseServeur);
  uint32_t arachide = 0;
  for (uint32_t numero : infos)
    if (infos.Donnees(numero).Libelle == "Arachide") arachide = numero;
  ASSERT_NE(arachide, 0u);
  const auto notes = [&](uint32_t AEleve) {
    return SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_Notes,
        {{"Service", Ligne<TXiService>(service)},
         {"Devoir", Ligne<TXiDevoir>(devoir)},
         {"ListeEleves", boost::json::array{boost::json::object{
                             {"N", Ligne<TXiEleve>(AEleve).at("N")}, {"Note", 12}}}}});
  };
  const auto medicale = [&](uint32_t AEleve) {
    boost::json::object saisie = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale);
    saisie["donnees"] = boost::json::object{
        {"Eleve", Ligne<TXiEleve>(AEleve)},
        {"InfosMedicalesAAjouter", boost::json::array{Ligne<TXiInfoMedicale>(arachide)}}};
    return saisie;
  };

  // MOREAU grades a class of her own, so that she keeps the grade entry and names DUPONT's
  // service there.
  ServiceDansNouvelleClasse("MOREAU", "3B");
  std::vector<std::pair<std::string, boost::json::object>> refusees;
  std::vector<std::pair<std::string, boost::json::object>> acceptees;
  AvecNavigateur([&] {
    TClientEssai dupont;
    SeConnecter(dupont, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    const std::string feuille = Feuille(dupont);
    const std::string jour(FCours.at("DateDuCours").at("V").as_string());
    const boost::json::object travaux =
        Travaux({{"Relire la leçon", jour.substr(0, jour.find(' '))}});

    TClientEssai moreau;
    SeConnecter(moreau, "professeur.html", "claire.moreau", "claire.moreauDemo7");
    refusees.emplace_back("SaisieNotes", SaisirEtAttendre(moreau, "SaisieNotes", notes(lea)));
    refusees.emplace_back("SaisieAbsences", Saisir(moreau, {{EleveDeFeuille(feuille), true}}));
    refusees.emplace_back("SaisieCahierDeTextes",
                          SaisirEtAttendre(moreau, "SaisieCahierDeTextes", travaux));
    TClientEssai paul;
    SeConnecter(paul, "parent.html", "paul.petit", "paul.petitDemo2");
    refusees.emplace_back("SaisieInfoMedicales",
                          SaisirEtAttendre(paul, "SaisieInfoMedicales", medicale(tom)));

    // Made after the refused ones, the accepted writes tell when the stand-in has heard all.
    acceptees.emplace_back("SaisieNotes", SaisirEtAttendre(dupont, "SaisieNotes", notes(lea)));
    acceptees.emplace_back("SaisieAbsences", Saisir(dupont, {{EleveDeFeuille(feuille), true}}));
    acceptees.emplace_back("SaisieCahierDeTextes",
                           SaisirEtAttendre(dupont, "SaisieCahierDeTextes", travaux));
    acceptees.emplace_back("SaisieInfoMedicales",
                           SaisirEtAttendre(paul, "SaisieInfoMedicales", medicale(lea)));
  });
  ASSERT_EQ(refusees.size(), 4u);
  ASSERT_EQ(acceptees.size(), 4u);
  for (const auto& [nom, reponse] : refusees) {
    EXPECT_TRUE(Refusee(reponse)) << nom << " " << boost::json::serialize(reponse);
    EXPECT_EQ(reponse.at("_Signature_").at("MessageErreur"),
              boost::json::value("Vos droits sont insuffisants pour effectuer cette opération."))
        << nom;
  }
  for (const auto& [nom, reponse] : acceptees)
    EXPECT_TRUE(Acceptee(reponse)) << nom << " " << boost::json::serialize(reponse);
  EXPECT_TRUE(JournalDonneesContient("APPEL 2"));
  EXPECT_TRUE(JournalDonneesContient("CAHIER DE TEXTES 3"));
  EXPECT_TRUE(JournalDonneesContient("INFOS MEDICALES 3"));
  // One entry of each kind reached the data server: the accepted one.
  for (const char* genre : {"1", "6", "5", "13"})
    EXPECT_EQ(LignesJournalDonnees(std::string("SAISIE GENRE ") + genre), 1u) << genre;
  EXPECT_EQ(TableDeBase<TXiEleve>(*FBaseServeur).Donnees(tom).NumeroDossierMedical, 0u);

  const std::string journaux =
      TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux");
  for (const char* refus : {"TControleSecuriteContenuSaisie - SaisieNotes - Service  - "
                            "Espace_Professeur - ",
                            "TControleSecuriteContenuSaisie - SaisieAbsences - Cours  - "
                            "Espace_Professeur - ",
                            "TControleSecuriteContenuSaisie - SaisieCahierDeTextes - Cours  - "
                            "Espace_Professeur - ",
                            // The parent naming another family's pupil is stopped by the
                            // signature check, before the content check.
                            "TControleSecuriteSignatureXml - SaisieInfoMedicales - Eleve  - "
                            "Espace_Parent - "})
    EXPECT_NE(journaux.find(refus), std::string::npos) << refus << "\n" << journaux;
}

// A pupil changes her password from her account tab: the entry reaches the data server, whose
// change of her account comes back to the loaded base, and she logs in with the new password;
// the old one no longer opens her space.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       APupilChangesHerPasswordAndLogsInWithTheNewOne) {
  boost::json::object changement;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    auto chiffrer = [&](const std::string& AClair) {
      return TClientEssai::Chiffrer(AClair, navigateur.Cle, navigateur.Vecteur);
    };
    changement = AppelerRacine(
        navigateur, "SaisieMotDePasse",
        SigneeEleve(TypeGenreOngletInternet::Onglet_Compte,
                    {{"ancienMDP", chiffrer("Demo1")}, {"nouveauMDP", chiffrer("Nouveau34")}}));
  });
  EXPECT_FALSE(changement.contains("_Signature_") &&
               changement.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(changement);
  EXPECT_FALSE(changement.contains("donnees") &&
               changement.at("donnees").as_object().contains("erreurMDP"))
      << boost::json::serialize(changement);
  ASSERT_TRUE(JournalDonneesContient("SAISIE GENRE 9"));
  ASSERT_TRUE(JournalDonneesContient("MOT DE PASSE MODIFIE"));
  ASSERT_TRUE(CompteAvecMotDePasse("lea.petit", "Nouveau34"));

  TClientEssai nouveau;
  AvecNavigateur([&] { SeConnecter(nouveau, "eleve.html", "lea.petit", "lea.petitNouveau34"); });
  EXPECT_EQ(nouveau.Cle.size(), 16u);
  std::string refus;
  AvecNavigateur([&] {
    TClientEssai ancien;
    try {
      SeConnecter(ancien, "eleve.html", "lea.petit", "lea.petitDemo1");
    } catch (const std::exception& erreur) {
      refus = erreur.what();
    }
  });
  // The challenge comes under the new password: the old one cannot even read it.
  EXPECT_FALSE(refus.empty());
}

// The recipients' list of the parents' space goes through the listener without a signed call:
// for his own child the parent gets the school's address and her class's staff, for another
// family's pupil the rights message.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, AFamilysRecipientsAreReadForItsOwnPupilOnly) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t zoe = EleveDuServeur("MARTIN");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(zoe, 0u);
  boost::json::object sienne, autre;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    const auto appel = [&](uint32_t AEleve) {
      boost::json::object donnees = SaisieSignee(AEleve, TypeGenreOngletInternet::Onglet_Accueil);
      donnees["xml"] = "<ListeEmails><Ressource G=\"34\"/></ListeEmails>";
      return AppelerRacine(navigateur, "ListeEmails", donnees);
    };
    sienne = appel(lea);
    autre = appel(zoe);
  });
  EXPECT_FALSE(sienne.contains("_Signature_") &&
               sienne.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(sienne);
  const std::string xml = XmlDeReponse(sienne);
  EXPECT_NE(xml.find("<UrlEmail"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ListeRessources"), std::string::npos) << xml;
  ASSERT_TRUE(autre.contains("_Signature_")) << boost::json::serialize(autre);
  EXPECT_EQ(autre.at("_Signature_").at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
}

// The demonstration's mail goes to the mail-server stand-in of tools/, which keeps each mail
// in a folder, as scripts/demo sets it.
class EspacesApplicationServeurHttpCourrielDemo
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  void AvantDemarrage() override {
    FCourriels = LancerProgramme(CALVANE_SERVEUR_COURRIEL_ESSAI, {FDossierCourriels.string()},
                                 std::chrono::seconds(30));
    FCourrielsLance = true;
    ASSERT_EQ(FCourriels.PremiereLigne.rfind("PORT ", 0), 0u) << FCourriels.PremiereLigne;
    TypeParametresSmtp smtp = ParametresSmtpParDefaut();
    smtp.Confirmes = true;
    smtp.NomServeur = "127.0.0.1";
    smtp.PortTcpServeur = static_cast<uint16_t>(std::stoul(FCourriels.PremiereLigne.substr(5)));
    smtp.NomExpediteur = "Collège de la Démonstration";
    smtp.AdresseExpediteur = "vie.scolaire@college.demo";
    smtp.IgnorerStartTls = true;
    smtp.TimeOut = 10000;
    TStockageParametresInternet::Ecrire(smtp);
  }

  void TearDown() override {
    EspacesApplicationServeurHttpBaseDemoNumerosEnClair::TearDown();
    if (FCourrielsLance) TerminerProgramme(FCourriels.Processus);
  }

  // The mails the stand-in kept, in the order they came.
  std::vector<std::string> Courriels() const {
    std::vector<std::string> courriels;
    for (int numero = 1;; ++numero) {
      std::ifstream fichier(FDossierCourriels / ("courriel-" + std::to_string(numero) + ".eml"));
      if (!fichier) return courriels;
      courriels.emplace_back(std::istreambuf_iterator<char>(fichier),
                             std::istreambuf_iterator<char>());
    }
  }

  std::filesystem::path FDossierCourriels = FEnvironnement.Dossier() / "courriels";
  TProgrammeEnfant FCourriels;
  bool FCourrielsLance = false;
};

// Léa forgot her password: the pupils' space mails her the security key and her login through
// the school's mail server, she gives the key back with a new password, the data server takes
// it, and she logs in with it; the old one no longer opens her space.
TEST_F(EspacesApplicationServeurHttpCourrielDemo, AForgottenPasswordIsRecoveredByMail) {
  boost::json::object etape1, reponse, etape3;
  std::vector<std::string> courriels;
  std::string cle;
  TClientEssai navigateur;
  AvecNavigateur([&] {
    Ouvrir(navigateur, "VecteurNavigateu");
    etape1 = Appeler(
        navigateur, "RecupererInfosConnexion",
        {{"etape", 1},
         {"donnee",
          boost::json::serialize(boost::json::object{{"courriel", "lea.petit@famille.demo"}})}});
    courriels = Courriels();
    if (courriels.size() != 1) return;
    cle = Capture(courriels[0], ": ([A-Za-z0-9]{4}(?:-[A-Za-z0-9]{4}){3})<br>");
    // The new password goes under the installation's public key, as the page gives it.
    const TReponseClientHttp page = Requete("GET", "/calvane/eleve.html");
    const std::string donnee =
        UuidDePage(Capture(page.Corps, "MR:'([0-9A-F]+)'"), Capture(page.Corps, "ER:'([0-9A-F]+)'"),
                   boost::json::serialize(boost::json::object{
                       {"codeSecurite", cle}, {"iv", navigateur.Vecteur}, {"mdp", "Nouveau34"}}));
    reponse = AppelerRacine(navigateur, "RecupererInfosConnexion",
                            {{"donnees", boost::json::object{{"etape", 3}, {"donnee", donnee}}}});
  });
  // The data server takes the password and tells the server, then answers the recovery. Each
  // call of the recovery weighs on the address's standing: the browser asks again for that
  // answer after longer and longer pauses, while the server's loop runs.
  EXPECT_TRUE(JournalDonneesContient("MOT DE PASSE MODIFIE"));
  EXPECT_TRUE(CompteAvecMotDePasse("lea.petit", "Nouveau34"));
  std::chrono::milliseconds pause(50);
  for (int essai = 0; essai < 8 && reponse.contains("_SignatureAttente_"); ++essai, pause *= 2) {
    bool echu = false;
    const auto reveil = FBoucle.DemarrerMinuterie(pause, false, [&] { echu = true; });
    while (!echu) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(reveil);
    const boost::json::object attente{{"_SignatureAttente_", reponse.at("_SignatureAttente_")},
                                      {"donnees", boost::json::object()}};
    AvecNavigateur(
        [&] { reponse = AppelerRacine(navigateur, "RecupererInfosConnexion", attente); });
  }
  etape3 = TClientEssai::Reponse(reponse);
  EXPECT_EQ(etape1.at("MailEnvoye"), true) << boost::json::serialize(etape1);
  ASSERT_EQ(courriels.size(), 1u);
  EXPECT_NE(courriels[0].find("TO: <lea.petit@famille.demo>"), std::string::npos) << courriels[0];
  EXPECT_NE(courriels[0].find("lea.petit"), std::string::npos) << courriels[0];
  ASSERT_FALSE(cle.empty()) << courriels[0];
  EXPECT_EQ(etape3.at("Etape"), 3) << boost::json::serialize(etape3);
  EXPECT_EQ(etape3.at("EstEchec"), false) << boost::json::serialize(etape3);

  std::string nouveau, ancien;
  AvecNavigateur([&] {
    TClientEssai eleve;
    try {
      SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitNouveau34");
    } catch (const std::exception& erreur) {
      nouveau = erreur.what();
    }
    TClientEssai autre;
    try {
      SeConnecter(autre, "eleve.html", "lea.petit", "lea.petitDemo1");
      ancien = "admis";
    } catch (const std::exception& erreur) {
      ancien = erreur.what();
    }
  });
  EXPECT_EQ(nouveau, "");
  EXPECT_NE(ancien, "admis");
}

// The demonstration base with Tom BERNARD, a pupil of 4A of another family; numbers travel in
// clear, so that a browser may name Tom's row as any independent client could.
class EspacesApplicationServeurHttpLecturesDeuxEleves
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  EspacesApplicationServeurHttpLecturesDeuxEleves() {
    FOptionsDonnees = {"--base-demo-deux-eleves"};
  }
};

// One read naming a pupil, in the form a client may choose.
struct TLectureNommantEleve {
  const char* Requete;
  TypeGenreOngletInternet Onglet;
  // "%" stands for the pupil's number; empty for no XML.
  const char* Xml;
  // The "donnees" of the call, "%" for the pupil's number.
  const char* Donnees;
};

const TLectureNommantEleve KLecturesNommantEleve[] = {
    {"PageReleve", TypeGenreOngletInternet::Onglet_Releve,
     R"(<PageReleve xmlns="urn:x"><Periode N="#" G="2"/><Eleve N="%" G="4"/></PageReleve>)", "{}"},
    {"PageBulletins", TypeGenreOngletInternet::Onglet_Bulletin,
     R"(<p:PageBulletins xmlns:p="urn:x"><p:Periode N="#" G="2"/><p:Eleve N="%" G="4"/></p:PageBulletins>)",
     "{}"},
    {"PageConseilDeClasse", TypeGenreOngletInternet::Onglet_ConseilDeClasse,
     R"(<PageConseilDeClasse xmlns="urn:x"><Eleve N="%" G="4"/></PageConseilDeClasse>)", "{}"},
    {"PageFicheBrevet", TypeGenreOngletInternet::Onglet_FicheBrevet,
     R"(<PageFicheBrevet xmlns="urn:x"><Eleve N="%" G="4"/></PageFicheBrevet>)", "{}"},
    {"LivretScolaire", TypeGenreOngletInternet::Onglet_LivretScolaire,
     R"(<LivretScolaire xmlns="urn:x"><Eleve N="%" G="4"/></LivretScolaire>)", "{}"},
    {"GenerationPDF", TypeGenreOngletInternet::Onglet_Bulletin, "",
     R"({"genreGenerationPDF":1,"eleve":{"N":"%","G":4},"periode":{"N":"#"}})"},
    {"PageReleve", TypeGenreOngletInternet::Onglet_Releve, "", R"({"eleve":{"N":"%","G":4}})"},
};

// "%" stands for the pupil, "#" for the period.
std::string AvecNumero(std::string ATexte, uint32_t ANumero, const std::string& APeriode) {
  for (size_t place = ATexte.find('%'); place != std::string::npos; place = ATexte.find('%'))
    ATexte.replace(place, 1, std::to_string(ANumero));
  for (size_t place = ATexte.find('#'); place != std::string::npos; place = ATexte.find('#'))
    ATexte.replace(place, 1, APeriode);
  return ATexte;
}

// Paul, Léa's father, and Léa herself name Tom in every read of his transcript, report card,
// council, exam sheet, booklet and PDF, in a namespaced, prefixed or JSON form: each call is
// answered with the rights message and nothing of Tom (his 18, which his own transcript shows), and
// each refusal is journalled with the space, the request and the user.
TEST_F(EspacesApplicationServeurHttpLecturesDeuxEleves, NeitherThePupilNorHerFatherReadsTom) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(tom, 0u);
  const std::string trimestre = NotationDemo(*FBaseServeur).Trimestre;
  ASSERT_FALSE(trimestre.empty());
  std::vector<std::pair<std::string, boost::json::object>> reponses;
  std::string releveDeTom;
  AvecNavigateur([&] {
    // Tom reads his own transcript, with his 18.
    TClientEssai lui;
    SeConnecter(lui, "eleve.html", "tom.bernard", "tom.bernardDemo6");
    boost::json::object sien = SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, {});
    sien["xml"] = AvecNumero(
        R"(<PageReleve><Eleve N="%" G="4"/><Periode N="#" G="2"/></PageReleve>)", tom, trimestre);
    releveDeTom = XmlDeReponse(AppelerRacine(lui, "PageReleve", sien));
    for (const TLectureNommantEleve& lecture : KLecturesNommantEleve) {
      // A new session for each call: a refusal of the space or tab controls would end it.
      TClientEssai parent, eleve;
      SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
      SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
      boost::json::object duParent = SaisieSignee(lea, lecture.Onglet);
      boost::json::object deLeleve = SigneeEleve(lecture.Onglet, boost::json::object());
      for (boost::json::object* appel : {&duParent, &deLeleve}) {
        if (*lecture.Xml) (*appel)["xml"] = AvecNumero(lecture.Xml, tom, trimestre);
        (*appel)["donnees"] = boost::json::parse(AvecNumero(lecture.Donnees, tom, trimestre));
      }
      for (auto [nom, client, appel] :
           {std::tuple{"parent ", &parent, &duParent}, std::tuple{"eleve ", &eleve, &deLeleve}}) {
        try {
          reponses.emplace_back(nom + std::string(lecture.Requete),
                                AppelerRacine(*client, lecture.Requete, *appel));
        } catch (const std::runtime_error& refus) {
          reponses.emplace_back(nom + std::string(lecture.Requete),
                                boost::json::object{{"refusAcces", refus.what()}});
        }
      }
    }
  });
  EXPECT_NE(releveDeTom.find("<Note T=\"10\">18,00</Note>"), std::string::npos) << releveDeTom;
  // Where the demonstration leaves a page's tab unpublished for the space (the parents' exam
  // sheet and booklet), the tab control refuses the call first and ends the session, which tells no
  // more.
  std::set<std::string> refusParOnglet;
  for (const auto& [nom, reponse] : reponses) {
    const std::string texte = boost::json::serialize(reponse);
    EXPECT_EQ(texte.find("BERNARD"), std::string::npos) << nom << " " << texte;
    EXPECT_EQ(texte.find("18,00"), std::string::npos) << nom << " " << texte;
    if (reponse.contains("refusAcces")) {
      EXPECT_NE(texte.find(R"(\"G\":4)"), std::string::npos) << nom << " " << texte;
      refusParOnglet.insert(nom);
      continue;
    }
    ASSERT_TRUE(reponse.contains("_Signature_")) << nom << " " << texte;
    EXPECT_EQ(reponse.at("_Signature_").as_object().if_contains("MessageErreur")
                  ? reponse.at("_Signature_").at("MessageErreur")
                  : boost::json::value(),
              "Vos droits sont insuffisants pour effectuer cette opération.")
        << nom << " " << texte;
    EXPECT_EQ(XmlDeReponse(reponse), "") << nom;
  }
  EXPECT_EQ(refusParOnglet,
            (std::set<std::string>{"parent LivretScolaire", "parent PageFicheBrevet"}));
  // Each refusal is one line naming the control, the request, the space and the user.
  std::istringstream journal(JournalExceptions());
  std::map<std::string, int> refus;
  for (std::string ligne; std::getline(journal, ligne);)
    for (const char* espace : {"Espace_Parent", "Espace_Eleve"})
      for (const char* requete : {"PageReleve", "PageBulletins", "PageConseilDeClasse",
                                  "PageFicheBrevet", "LivretScolaire", "GenerationPDF"})
        if (ligne.find(std::string("TControleSecuriteSignatureXml - ") + requete + " - ") !=
                std::string::npos &&
            ligne.find(std::string(" - ") + espace + " - ") != std::string::npos)
          ++refus[std::string(espace) + " " + requete];
  for (const auto& [espace, client] :
       {std::pair{"Espace_Parent", "parent "}, std::pair{"Espace_Eleve", "eleve "}})
    for (const TLectureNommantEleve& lecture : KLecturesNommantEleve)
      if (!refusParOnglet.contains(client + std::string(lecture.Requete)))
        EXPECT_GE(refus[std::string(espace) + " " + lecture.Requete], 1)
            << espace << " " << lecture.Requete;
}

}  // namespace
}  // namespace calvane::espaces_essai
