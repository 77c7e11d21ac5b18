#include <gtest/gtest.h>

#include "admin/serveurs/EtatServeurSecondaire.h"

namespace calvane {
namespace {

struct TCasSousEtat {
  const char* Nom;
  bool Interlocuteur;
  TypeInfosEtatConnexionServeur Connexion;
  TypeParametresConnexion Parametres;
  bool Publie;
  TypeEtatServeurSecondaire Attendu;
};

class SousEtat : public ::testing::TestWithParam<TCasSousEtat> {};

TEST_P(SousEtat, FollowsTheTransportsTheConnectionAndThePublication) {
  const TCasSousEtat& cas = GetParam();
  const TypeInfosEtatServeur publication{cas.Publie, false};
  EXPECT_EQ(SousEtatServeurHttp(cas.Interlocuteur, &cas.Connexion, &cas.Parametres, &publication),
            cas.Attendu);
}

TypeInfosEtatConnexionServeur Connexion(bool AUDP, bool ATCP, bool AConnecte, bool AReconnexion,
                                        bool ABase) {
  TypeInfosEtatConnexionServeur connexion;
  connexion.ActifUDP = AUDP;
  connexion.ActifTCP = ATCP;
  connexion.Connecte = AConnecte;
  connexion.ReconnexionAutomatique = AReconnexion;
  connexion.BaseChargee = ABase;
  return connexion;
}

const TypeParametresConnexion KChoisi{"192.168.1.4", "49300", "49301", "49301"};
const TypeParametresConnexion KSansPortTcp{"192.168.1.4", "", "49301", "49301"};

INSTANTIATE_TEST_SUITE_P(
    Cas, SousEtat,
    ::testing::Values(
        TCasSousEtat{"SansTube", false, Connexion(false, true, true, false, true), KChoisi, true,
                     ESS_Indetermine},
        TCasSousEtat{"RechercheReconnexionSansPortTcp", true,
                     Connexion(true, false, false, true, false), KSansPortTcp, false,
                     ESS_EnRechercheDeServeur},
        TCasSousEtat{"RechercheReconnexionServeurChoisi", true,
                     Connexion(true, false, false, true, false), KChoisi, false,
                     ESS_EnCoursDeConnexion},
        TCasSousEtat{"RechercheSansReconnexion", true, Connexion(true, false, false, false, false),
                     KChoisi, false, ESS_EnRechercheDeServeur},
        TCasSousEtat{"TcpNonConnecte", true, Connexion(false, true, false, false, false), KChoisi,
                     false, ESS_EnCoursDeConnexion},
        TCasSousEtat{"ConnecteSansBase", true, Connexion(false, true, true, false, false), KChoisi,
                     true, ESS_Connecte},
        TCasSousEtat{"BaseNonPubliee", true, Connexion(false, true, true, false, true), KChoisi,
                     false, ESS_NonPublie},
        TCasSousEtat{"BasePubliee", true, Connexion(false, true, true, false, true), KChoisi, true,
                     ESS_Publie},
        TCasSousEtat{"AucunTransportReconnexion", true, Connexion(false, false, false, true, false),
                     KChoisi, false, ESS_EnCoursDeConnexion},
        TCasSousEtat{"AucunTransport", true, Connexion(false, false, false, false, false), KChoisi,
                     false, ESS_EnRechercheDeServeur}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(SousEtat, AMissingCacheLeavesTheStateUndetermined) {
  const TypeInfosEtatConnexionServeur connexion = Connexion(false, true, true, false, true);
  const TypeInfosEtatServeur publication{true, false};
  EXPECT_EQ(SousEtatServeurHttp(true, nullptr, &KChoisi, &publication), ESS_Indetermine);
  EXPECT_EQ(SousEtatServeurHttp(true, &connexion, &KChoisi, nullptr), ESS_Indetermine);
}

struct TCasCommandes {
  TypeEtatServeurSecondaire Etat;
  const char* Connexion;
  bool ConnexionActive;
  const char* Publication;
  bool PublicationActive;
};

TEST(Commandes, CaptionAndAvailabilityFollowTheState) {
  const TCasCommandes cas[] = {
      {ESS_Indetermine, "Se connecter", false, "Publier", false},
      {ESS_Inactif, "Se connecter", true, "Publier", false},
      {ESS_EnRechercheDeServeur, "Se connecter", true, "Publier", false},
      {ESS_EnCoursDeConnexion, "Interrompre", true, "Publier", false},
      {ESS_Connecte, "Se déconnecter", true, "Publier", false},
      {ESS_NonPublie, "Se déconnecter", true, "Publier", true},
      {ESS_Publie, "Se déconnecter", false, "Arrêter la publication", true},
  };
  for (const TCasCommandes& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Etat));
    const TypeEtatCommande connexion = EtatCommandeConnexion(c.Etat);
    EXPECT_EQ(connexion.Libelle, c.Connexion);
    EXPECT_EQ(connexion.Actif, c.ConnexionActive);
    const TypeEtatCommande publication = EtatCommandePublication(c.Etat);
    EXPECT_EQ(publication.Libelle, c.Publication);
    EXPECT_EQ(publication.Actif, c.PublicationActive);
  }
}

}  // namespace
}  // namespace calvane
