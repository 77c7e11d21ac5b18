// The files a teacher attaches to his homework book, through the listener: announced, uploaded
// and confirmed as his browser does it, then taken along by the entry to the data server only
// within what his profile allows.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

class PiecesJointesEspaces : public EspacesApplicationServeurHttpAppelDemo {
 protected:
  // The upload of one file of the entry AIdSaisie, as the browser posts it; the counter moves by
  // two.
  TReponseClientHttp Televerser(TClientEssai& ANavigateur, const std::string& AIdSaisie,
                                const std::string& AIdFichier, const std::string& AContenu) {
    const std::string corps =
        "--Limite\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"" + AIdFichier +
        ".pdf\"\r\nContent-Type: application/pdf\r\n\r\n" + AContenu + "\r\n--Limite--\r\n";
    const std::string chemin = "/calvane/uploadfichier/?NomFichier=" + AIdFichier +
                               ".pdf&NumeroDeSession=" + std::to_string(ANavigateur.Session) +
                               "&IDFichier=" + AIdFichier + "&IDSaisie=" + AIdSaisie +
                               "&NumeroOrdreCommunication=" +
                               TClientEssai::Chiffrer(std::to_string(ANavigateur.Compteur),
                                                      ANavigateur.Cle, ANavigateur.Vecteur);
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("POST " + chemin +
                       " HTTP/1.1\r\nHost: localhost\r\nContent-Type: multipart/form-data; "
                       "boundary=Limite\r\nContent-Length: " +
                       std::to_string(corps.size()) + "\r\n\r\n" + corps);
    ANavigateur.Compteur += 2;
    return client.LireReponse();
  }

  // A write that names its entry, so that the files uploaded for it go along, repeated with its
  // waiting signature until the data server's answer is there.
  boost::json::object SaisirAvecFichiers(TClientEssai& ANavigateur, const std::string& ANom,
                                         const boost::json::object& ASaisie,
                                         const std::string& AIdSaisie) {
    boost::json::object racine =
        boost::json::parse(CorpsAppel(ANavigateur, ANom, ASaisie, ANavigateur.Cle)).as_object();
    racine["idSaisie"] = AIdSaisie;
    const TReponseClientHttp envoi = Requete(
        "POST", "/calvane" + ANavigateur.Chemin(ANavigateur.Cle), boost::json::serialize(racine));
    if (envoi.Statut != 200) throw std::runtime_error(ANom + ": " + envoi.Raison);
    ANavigateur.Compteur += 2;
    boost::json::object reponseRacine = boost::json::parse(envoi.Corps).as_object();
    boost::json::object reponse = DonneesReponse(reponseRacine, ANavigateur.Cle,
                                                 ANavigateur.Vecteur, ANavigateur.Compression);
    boost::json::object repetition = ASaisie;
    for (int essai = 0; essai < 500 && reponse.contains("_SignatureAttente_"); ++essai) {
      repetition["_SignatureAttente_"] = reponse.at("_SignatureAttente_");
      reponse = AppelerRacine(ANavigateur, ANom, repetition);
    }
    return reponse;
  }

  // DUPONT announces a file, uploads two for his entry (100 and 1,500 bytes), confirms, and sets
  // homework from his lesson of week 2 with them; the stand-in's journal once the entry is there.
  std::string SaisieAvecDeuxFichiers() {
    boost::json::object rapport;
    AvecNavigateur([&] {
      TClientEssai professeur;
      SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
      Feuille(professeur);
      const std::string jour(FCours.at("DateDuCours").at("V").as_string());
      const TypeGenreOngletInternet onglet = TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes;
      AppelerRacine(professeur, "AnnonceTransfertDeFichier",
                    SigneeEleve(onglet, {{"NomFichier", "court.pdf"}}));
      for (const auto& [fichier, taille] : {std::pair{"court", 100}, std::pair{"long", 1500}})
        if (Televerser(professeur, "c1", fichier, std::string(taille, 'x')).Statut != 200)
          throw std::runtime_error("upload");
      AppelerRacine(professeur, "ConfirmationTransfertDeFichier", SigneeEleve(onglet, {}));
      rapport = SaisirAvecFichiers(
          professeur, "SaisieCahierDeTextes",
          Travaux({{"Lire le chapitre 3", jour.substr(0, jour.find(' '))}}), "c1");
    });
    EXPECT_TRUE(JournalDonneesContient("SAISIE GENRE 5"));
    std::ifstream journal(FJournalDonnees);
    std::string texte(std::istreambuf_iterator<char>(journal), {});
    EXPECT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport) << texte;
    return texte;
  }
};

class PiecesJointesRefuseesEspaces : public PiecesJointesEspaces {
 protected:
  PiecesJointesRefuseesEspaces() { FOptionsDonnees = {"--base-demo-sans-pieces-jointes"}; }
};

// His profile gives him a size (5,000 kilobytes) but does not let him attach documents: the entry
// reaches the data server without a file.
TEST_F(PiecesJointesRefuseesEspaces, ATeacherWhoMayNotAttachDocumentsSendsHisHomeworkWithoutFiles) {
  const std::string journal = SaisieAvecDeuxFichiers();
  EXPECT_EQ(journal.find("SAISIE FICHIERS"), std::string::npos) << journal;
}

class PiecesJointesAutoriseesEspaces : public PiecesJointesEspaces {
 protected:
  PiecesJointesAutoriseesEspaces() { FOptionsDonnees = {"--base-demo-pieces-jointes", "1"}; }
};

// His profile lets him attach documents of up to one kilobyte: the short file goes along, the
// long one stays behind.
TEST_F(PiecesJointesAutoriseesEspaces, OnlyTheFilesWithinTheTeachersSizeGoWithHisHomework) {
  const std::string journal = SaisieAvecDeuxFichiers();
  EXPECT_NE(journal.find("SAISIE FICHIERS court:100\n"), std::string::npos) << journal;
}

// While a file is announced and not confirmed, nothing else runs: the home page is not answered
// until the confirmation.
TEST_F(PiecesJointesEspaces, AnAnnouncedFileHoldsTheHomePageUntilItIsConfirmed) {
  boost::json::object pendant, apres;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    const TypeGenreOngletInternet onglet = TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes;
    AppelerRacine(professeur, "AnnonceTransfertDeFichier",
                  SigneeEleve(onglet, {{"NomFichier", "court.pdf"}}));
    const boost::json::object accueil =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Accueil, boost::json::object());
    pendant = AppelerRacine(professeur, "PageAccueil", accueil);
    AppelerRacine(professeur, "ConfirmationTransfertDeFichier", SigneeEleve(onglet, {}));
    apres = AppelerRacine(professeur, "PageAccueil", accueil);
  });
  EXPECT_FALSE(pendant.contains("donnees")) << boost::json::serialize(pendant);
  const boost::json::object page = TClientEssai::Reponse(apres);
  ASSERT_TRUE(page.contains("ListeCours")) << boost::json::serialize(apres);
  EXPECT_FALSE(page.at("ListeCours").as_array().empty()) << boost::json::serialize(apres);
}

}  // namespace
}  // namespace calvane::espaces_essai
