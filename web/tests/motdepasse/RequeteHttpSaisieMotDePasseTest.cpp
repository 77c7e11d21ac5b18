// The password changes of the spaces: a user's own and a parent's for his child.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa (row 1), whose password is "Ancien12", and Zoé (row 2); the school asks for 8 characters at
// least.
class RequeteHttpSaisieMotDePasseTest : public ::testing::Test {
 protected:
  // The account is created before Léa's pupil row is changed, because that row must carry the
  // account's number; without this link the old password of a request would have nothing to match.
  RequeteHttpSaisieMotDePasseTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FLea = FPersonnes.Eleve("PETIT");
    FZoe = FPersonnes.Eleve("MARTIN");
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("lea.petit");
    compte.MotDePasse.Creer("Ancien12");
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    TypeEleve lea = eleves.Donnees(FLea);
    lea.NumeroAuthentifiant = comptes.Creer(compte);
    eleves.Modifier(FLea, lea);
    ParametresDeBase<TParametresConfiguration>(*FBase).SetTailleMinMotDePasse(8);
    FRegistre.ServiceWeb();
  }

  // Encrypts with the key and initialisation vector of the given session, so a value has to be
  // prepared with the same session that sends it.
  static std::string Chiffrer(const TSessionUtilisateurXmlMrv& ASession,
                              const std::string& AClair) {
    const TParametresHttpSession& session = ASession.Parametres();
    return TCryptageHttp::EncrypterDonnees(AClair, session.FCleAES,
                                           session.FVecteurInitialisationAES, false,
                                           TypeModeEncodageHttp::AES, false);
  }

  TRegistreWebEssai::TAppelWeb ChangerLeSien(const std::string& AAncien,
                                             const std::string& ANouveau) {
    auto session = FRegistre.SessionWeb(Espace_Eleve, FLea, {O::Onglet_Compte});
    return FRegistre.AppelWeb(
        *session, "SaisieMotDePasse",
        TRegistreWebEssai::SigneeWeb(O::Onglet_Compte,
                                     {{"ancienMDP", Chiffrer(*session, AAncien)},
                                      {"nouveauMDP", Chiffrer(*session, ANouveau)}}));
  }

  // The parameters that reached the data server, one entry per forwarded write.
  std::vector<boost::json::object> Transmises() const {
    // Rebuilt from the whole log on each call, and nothing here empties that log, so a test making
    // several changes compares counts. Entries with another Methode are skipped before parsing; a
    // kept one must be a JSON object, since as_object throws on anything else.
    std::vector<boost::json::object> transmises;
    for (const TAppelTrelvixEssai& appel : FRegistre.ServiceWeb().Appels)
      if (appel.Methode == 0) transmises.push_back(boost::json::parse(appel.JSON).as_object());
    return transmises;
  }

  // Returns a reference into AAppel, so the call's result must stay in a variable while the
  // reference is used. A reply without the error gives a shared empty object, which lets a test
  // ask empty() before at(), which throws on a missing key.
  static const boost::json::object& ErreurMDP(const TRegistreWebEssai::TAppelWeb& AAppel) {
    static const boost::json::object vide;
    const boost::json::value* donnees = AAppel.Reponse.if_contains("donnees");
    if (!donnees || !donnees->is_object() || !donnees->as_object().contains("erreurMDP"))
      return vide;
    return donnees->as_object().at("erreurMDP").as_object();
  }

  // Declared first because the registry and the people are built from it; members are built in
  // declaration order and destroyed in reverse.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  mutable TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FLea = 0;
  uint32_t FZoe = 0;
};

TEST_F(RequeteHttpSaisieMotDePasseTest, TheRightOldPasswordForwardsTheNewOneInClearOnce) {
  const auto appel = ChangerLeSien("Ancien12", "Nouveau34");
  EXPECT_TRUE(ErreurMDP(appel).empty()) << boost::json::serialize(appel.Reponse);
  const auto transmises = Transmises();
  ASSERT_EQ(transmises.size(), 1u) << boost::json::serialize(appel.Reponse);
  // The request carried this value encrypted, so the plain text found here shows that it was
  // decrypted before being forwarded.
  EXPECT_EQ(transmises[0].at("donnees").at("nouveauMDP_CONTROLE"), "Nouveau34");
  EXPECT_EQ(transmises[0].at("InfosSaisie").at("Saisie"), 9);
}

// The length bounds: 32 characters pass, 33 do not, nor 7 under a minimum of 8.
TEST_F(RequeteHttpSaisieMotDePasseTest, TheLengthRunsFromTheSchoolsMinimumTo32Characters) {
  struct Cas {
    std::string MotDePasse;
    bool Accepte;
  };
  const Cas cas[] = {{std::string(32, 'a'), true},
                     {std::string(33, 'a'), false},
                     {"abcdefgh", true},
                     {"abcdefg", false},
                     // Accented letters count as one character each.
                     {"éééééééé", true}};
  for (const Cas& c : cas) {
    // The log grows through the loop, so the difference isolates one case: 1 for an accepted
    // password, 0 for a refused one. The cases share one old password, which relies on an accepted
    // change leaving Léa's account in this base as it was.
    const size_t avant = Transmises().size();
    const auto appel = ChangerLeSien("Ancien12", c.MotDePasse);
    EXPECT_EQ(Transmises().size() - avant, c.Accepte ? 1u : 0u) << c.MotDePasse;
    if (!c.Accepte) {
      ASSERT_FALSE(ErreurMDP(appel).empty()) << c.MotDePasse;
      EXPECT_EQ(ErreurMDP(appel).at("erreurTailleMDP"), true) << c.MotDePasse;
      EXPECT_EQ(ErreurMDP(appel).at("erreurAncienMDP"), false) << c.MotDePasse;
    }
  }
}

TEST_F(RequeteHttpSaisieMotDePasseTest, AWrongOldPasswordAndAShortNewOneReportBothFlags) {
  // "court" has 5 characters, under the minimum of 8. Both flags being true shows that a wrong old
  // password does not end the checks early.
  const auto appel = ChangerLeSien("Faux0000", "court");
  const boost::json::object& erreur = ErreurMDP(appel);
  ASSERT_FALSE(erreur.empty()) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(erreur.at("erreurAncienMDP"), true);
  EXPECT_EQ(erreur.at("erreurTailleMDP"), true);
  // The rules come with the refusal, and nothing went to the data server.
  EXPECT_TRUE(appel.Donnees().contains("reglesSaisieMDP"));
  EXPECT_TRUE(Transmises().empty());
}

TEST_F(RequeteHttpSaisieMotDePasseTest, AFailedRuleIsNamedInTheRefusal) {
  TypeOptionsGenerationMotDePasse options;
  options.Inclure(OGMDP_AvecAuMoinsUnChiffre);
  ParametresDeBase<TParametresConfiguration>(*FBase).SetOptionsGenerationMotDePasse(options);
  // "sanschiffre" has 11 characters, within 8 to 32, and the old password is right, which leaves
  // the missing digit as the cause of the refusal.
  const auto appel = ChangerLeSien("Ancien12", "sanschiffre");
  const boost::json::object& erreur = ErreurMDP(appel);
  ASSERT_FALSE(erreur.empty()) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(erreur.at("erreurTailleMDP"), false);
  EXPECT_NE(boost::json::serialize(erreur.at("reglesNonRespectes"))
                .find(std::to_string(static_cast<int>(OGMDP_AvecAuMoinsUnChiffre))),
            std::string::npos)
      << boost::json::serialize(erreur);
  EXPECT_TRUE(Transmises().empty());
}

// A parent sets his child's password; the pupil of the signature must be one he follows.
class RequeteHttpSaisieMotDePasseEleveTest : public RequeteHttpSaisieMotDePasseTest {
 protected:
  RequeteHttpSaisieMotDePasseEleveTest() { FAutreFamille = FPersonnes.Eleve("DURAND"); }

  // The pupil to change travels in the signature, as N, and not among the data, which hold the new
  // password alone.
  TRegistreWebEssai::TAppelWeb ChangerCeluiDe(uint32_t AEleve, const std::string& AMotDePasse) {
    auto session = FRegistre.SessionWeb(Espace_Parent, FParent, {O::Onglet_CompteEleve});
    return FRegistre.AppelWeb(
        *session, "SaisieMotDePasseEleve",
        TRegistreWebEssai::SigneeWeb(O::Onglet_CompteEleve,
                                     {{"motDePasse", Chiffrer(*session, AMotDePasse)}},
                                     {{"N", std::to_string(AEleve)}, {"G", 4}}));
  }

  // The registry's relations: parent 20 follows pupils 1 and 2 (Léa and Zoé).
  const uint32_t FParent = 20;
  // Set once the base fixture has made Léa and Zoé, so this pupil's row is neither 1 nor 2 and
  // falls outside the parent's relations.
  uint32_t FAutreFamille = 0;
};

TEST_F(RequeteHttpSaisieMotDePasseEleveTest, HisChildsPasswordIsForwardedWithoutAnOldOne) {
  const auto appel = ChangerCeluiDe(FLea, "Nouveau34");
  const auto transmises = Transmises();
  ASSERT_EQ(transmises.size(), 1u) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(transmises[0].at("donnees").at("nouveauMDP_CONTROLE"), "Nouveau34");
  EXPECT_EQ(transmises[0].at("InfosSaisie").at("Saisie"), 12);
}

TEST_F(RequeteHttpSaisieMotDePasseEleveTest, AnotherFamilysPupilIsRefusedAndNothingLeaves) {
  // The password meets the length rule, so the relation is what is tested. This refusal is read
  // from the signature and not from erreurMDP, hence the null check before the message.
  const auto appel = ChangerCeluiDe(FAutreFamille, "Nouveau34");
  ASSERT_NE(appel.Signature(), nullptr) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(appel.Signature()->at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_TRUE(Transmises().empty());
}

TEST_F(RequeteHttpSaisieMotDePasseEleveTest, ATooShortPasswordIsRefusedWithTheRules) {
  const auto appel = ChangerCeluiDe(FLea, "court");
  ASSERT_FALSE(ErreurMDP(appel).empty()) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(ErreurMDP(appel).at("erreurTailleMDP"), true);
  // The flag is present, as false, although this request sends no old password: both kinds of
  // change answer with the same two flags.
  EXPECT_EQ(ErreurMDP(appel).at("erreurAncienMDP"), false);
  EXPECT_TRUE(Transmises().empty());
}

}  // namespace
}  // namespace calvane
