// A parent's entry that the data server does not take, through the server program's listener:
// whatever went wrong on the other side, the browser is told the entry failed and is never left
// believing it was saved.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// The parent's entry for his child, repeated with its waiting signature while the server asks
// for it.
class EspacesSaisieEchouee : public EspacesApplicationServeurHttpNumerosEnClair {
 protected:
  // Every reply the browser got, the first one first.
  std::vector<boost::json::object> SaisirCommeLeParent() {
    const boost::json::object saisie =
        SaisieSignee(EleveDuServeur("PETIT"), TypeGenreOngletInternet::Onglet_Absences);
    std::vector<boost::json::object> reponses;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
      boost::json::object repetition = saisie;
      // Each repeat is one exchange with the server, which meanwhile hears the data server.
      for (int essai = 0; essai < 500; ++essai) {
        reponses.push_back(AppelerRacine(navigateur, "SaisieVieScolaire", repetition));
        const boost::json::value* attente = reponses.back().if_contains("_SignatureAttente_");
        if (!attente) break;
        repetition["_SignatureAttente_"] = *attente;
      }
    });
    return reponses;
  }
};

// A data server that raises on every service call, the web entries among them.
class EspacesSaisieLevee : public EspacesSaisieEchouee {
 protected:
  EspacesSaisieLevee() { FOptionsDonnees = {"--exception-service", "Exception:Base occupée"}; }
};

// A data server whose answer to every web entry is not JSON.
class EspacesSaisieReponseIllisible : public EspacesSaisieEchouee {
 protected:
  EspacesSaisieReponseIllisible() { FOptionsDonnees = {"--reponse-saisie", R"({"Reponse":)"}; }
};

TEST_F(EspacesSaisieLevee, AnEntryTheDataServerRaisesOnIsAnsweredAsFailedAtOnce) {
  const std::vector<boost::json::object> reponses = SaisirCommeLeParent();
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceTrelvix::IID.Texte() +
                                     " METHODE 3 SaisieTrelvix"));
  // Nothing is left to wait for: the first reply says so.
  ASSERT_EQ(reponses.size(), 1u);
  EXPECT_TRUE(AvecErreur(reponses[0])) << boost::json::serialize(reponses[0]);
  EXPECT_FALSE(reponses[0].contains("RapportSaisie"));
}

TEST_F(EspacesSaisieReponseIllisible, AnAnswerThatDoesNotReadReachesTheBrowserAsARefusal) {
  const std::vector<boost::json::object> reponses = SaisirCommeLeParent();
  EXPECT_TRUE(JournalDonneesContient("REPONSE SAISIE"));
  ASSERT_FALSE(reponses.empty());
  const boost::json::object& derniere = reponses.back();
  ASSERT_TRUE(derniere.contains("RapportSaisie")) << boost::json::serialize(derniere);
  EXPECT_EQ(boost::json::serialize(derniere.at("RapportSaisie")), R"({"_erreurSaisie_":true})");
}

}  // namespace
}  // namespace calvane::espaces_essai
