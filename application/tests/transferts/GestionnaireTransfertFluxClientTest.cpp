// Stream transfers with the stand-in data server: chunking, the end signal on
// failure, and the refusal of sizes beyond the limit.

#include "application/tests/transferts/SessionServeurDonneesEssai.h"
#include "application/transferts/GestionnaireTransfertFluxClient.h"

namespace calvane {
namespace {

using essai::TLignes;

class TransfertFluxClient : public essai::SessionServeurDonnees {
 protected:
  std::vector<uint8_t> RecevoirParametres(
      int64_t ATailleMax = TGestionnaireTransfertFluxClient::kTailleMaxFluxParDefaut) {
    auto client =
        Creer<TGestionnaireTransfertFluxClient>(TRef<IServiceTransfertFlux>(), ATailleMax);
    TRef<TInfosFlux> retour;
    return client->Recevoir(Creer<TInfosFluxParametresUtilisateur>(), kInterlocuteurServeurDonnees,
                            retour, 0, nullptr, 0);
  }
};

TEST_F(TransfertFluxClient, ReceivedFluxIsAskedInChunksOfAtMost65536Bytes) {
  struct TCas {
    const char* Nom;
    std::vector<std::string> Options;
    size_t Taille;
    TLignes Blocs;
  };
  // 200,000 bytes that do not compress travel as 200,071 bytes of zlib.
  const std::vector<TCas> cas = {
      {"annoncé vide", {"--taille-annoncee", "0"}, 0, {}},
      {"200 000 octets",
       {},
       200000,
       {"BLOC 0 65536", "BLOC 65536 65536", "BLOC 131072 65536", "BLOC 196608 3463"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::vector<uint8_t> parametres = essai::OctetsPseudoAleatoires(c.Taille);
    std::vector<std::string> options = c.Options;
    if (c.Taille > 0) options.insert(options.end(), {"--parametres", Fichier("p", parametres)});
    Ouvrir(options);
    Journal();
    EXPECT_EQ(RecevoirParametres(), parametres);
    TLignes attendu = {"PARAMETRES genre=0 produit=0 base=1"};
    attendu.insert(attendu.end(), c.Blocs.begin(), c.Blocs.end());
    attendu.push_back("FIN succes");
    EXPECT_EQ(Journal(), attendu);
    Fermer();
  }
}

TEST_F(TransfertFluxClient, FailureSignalsTheEndWithFailureBeforeReachingTheCaller) {
  struct TCas {
    const char* Nom;
    std::vector<std::string> Options;
    int64_t TailleMax;
    const char* Message;
    TLignes Blocs;
  };
  const std::vector<TCas> cas = {
      {"second bloc refusé",
       {"--echec-bloc", "2"},
       TGestionnaireTransfertFluxClient::kTailleMaxFluxParDefaut,
       "Bloc refusé par le serveur",
       {"BLOC 0 65536", "BLOC 65536 65536"}},
      {"bloc plus long que demandé",
       {"--bloc-trop-long"},
       TGestionnaireTransfertFluxClient::kTailleMaxFluxParDefaut,
       "Bloc de flux reçu plus long que demandé (65537 > 65536)",
       {"BLOC 0 65536"}},
      {"taille annoncée au-delà de la limite",
       {},
       100000,
       "Taille de flux annoncée refusée : 200071",
       {}},
      {"taille annoncée au-delà des positions",
       {"--taille-annoncee", "5000000000"},
       TGestionnaireTransfertFluxClient::kTailleMaxFluxParDefaut,
       "Taille de flux annoncée refusée : 5000000000",
       {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::string> options = c.Options;
    options.insert(options.end(),
                   {"--parametres", Fichier("p", essai::OctetsPseudoAleatoires(200000))});
    Ouvrir(options);
    Journal();
    try {
      RecevoirParametres(c.TailleMax);
      ADD_FAILURE() << "reçu";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.Message);
      // The data server has already been told, since the reply to the end signal came first.
      TLignes attendu = {"PARAMETRES genre=0 produit=0 base=1"};
      attendu.insert(attendu.end(), c.Blocs.begin(), c.Blocs.end());
      attendu.push_back("FIN echec");
      EXPECT_EQ(Journal(), attendu);
    }
    Fermer();
  }
}

TEST_F(TransfertFluxClient, SentStreamGoesInChunksFromItsStart) {
  Ouvrir({});
  Journal();
  const std::vector<uint8_t> octets = essai::OctetsPseudoAleatoires(150000);
  TMemoryStream flux;
  flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  auto client = Creer<TGestionnaireTransfertFluxClient>();
  client->Envoyer(Creer<TInfosFlux>(true), kInterlocuteurServeurDonnees, flux, nullptr, 0);
  EXPECT_EQ(Journal(), (TLignes{"RECEPTION 150000", "ENVOI 0 65536", "ENVOI 65536 65536",
                                "ENVOI 131072 18928", "FIN succes"}));
}

}  // namespace
}  // namespace calvane
