#include <gtest/gtest.h>

#include <map>

#include "application/administration/ServiceASAuthentification.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/xi/CustomXi.h"
#include "shared/administration/ChiffreursAuthentificationAS.h"
#include "shared/administration/ReglagesAuthentificationAdministration.h"

namespace calvane {
namespace {

struct TLigneUtilisateurEssai {
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
};

class TUtilisateursAuthentificationEssai : public TObjetInterfacable,
                                           public virtual IUtilisateursAuthentificationAS {
  CALVANE_INTERFACES(TObjetInterfacable, IUtilisateursAuthentificationAS)

 public:
  void Ajouter(uint32_t ANumero, const std::string& ALogin, const std::string& AMotDePasse) {
    TLigneUtilisateurEssai ligne;
    ligne.Login.Creer(ALogin);
    ligne.MotDePasse.Creer(AMotDePasse);
    FLignes[ANumero] = ligne;
  }
  bool TableExiste() override { return FExiste; }
  uint32_t NumeroSuperUtilisateur() override { return FSuperUtilisateur; }
  uint32_t NumeroInvite() override { return FInvite; }
  std::vector<uint32_t> Numeros() override {
    std::vector<uint32_t> numeros;
    for (const auto& [numero, ligne] : FLignes) numeros.push_back(numero);
    return numeros;
  }
  void LireIdentifiants(uint32_t ANumero, TypeLoginChiffre& ALogin,
                        TypeMotDePasseChiffre& AMotDePasse) override {
    const auto ligne = FLignes.find(ANumero);
    if (ligne == FLignes.end()) throw EExceptionArticleInexistant(nullptr, ANumero);
    ALogin = ligne->second.Login;
    AMotDePasse = ligne->second.MotDePasse;
  }

  bool FExiste = true;
  uint32_t FSuperUtilisateur = 0;
  uint32_t FInvite = 0;
  std::map<uint32_t, TLigneUtilisateurEssai> FLignes;
};

constexpr TChiffreurAES128::TypeCle KCleSessionEssai = {1, 2,  3,  4,  5,  6,  7,  8,
                                                        9, 10, 11, 12, 13, 14, 15, 16};

// The administration program's side of the exchange.
std::vector<uint8_t> ChiffrerPourLogin(const std::vector<uint8_t>& ADefi,
                                       const std::string& ALogin) {
  return ChiffreurDeTexteAS("$" + ALogin + "$").Chiffrer(ADefi);
}
std::vector<uint8_t> ChiffrerPourLoginMotDePasse(const std::vector<uint8_t>& ADefi,
                                                 const std::string& ALogin,
                                                 const std::string& AMotDePasse) {
  return ChiffreurDeTexteAS("$" + ALogin + "-" + AMotDePasse + "$").Chiffrer(ADefi);
}

class ServiceASAuthentification : public ::testing::Test {
 protected:
  ServiceASAuthentification() : FUtilisateurs(Creer<TUtilisateursAuthentificationEssai>()) {
    FUtilisateurs->Ajouter(1, "INV", "");
    FUtilisateurs->Ajouter(2, "SPR", "Secret");
    FUtilisateurs->Ajouter(3, "Dupont", "motdepasse");
    FUtilisateurs->FInvite = 1;
    FUtilisateurs->FSuperUtilisateur = 2;
    FService = Nouveau();
  }
  TRef<TServiceASAuthentification> Nouveau() {
    return TServiceInvocable::CreerService<TServiceASAuthentification>(
        FListe, KCleSessionEssai, TRef<IUtilisateursAuthentificationAS>(FUtilisateurs.get()),
        [this] { return FTick; });
  }
  uint32_t Numero(const std::vector<uint8_t>& ADefi, const std::vector<uint8_t>& AChiffre) {
    uint32_t modeLogin = 99, modeMotDePasse = 99;
    return FService->GetNumeroUtilisateur(ADefi, AChiffre, modeLogin, modeMotDePasse);
  }
  std::vector<uint8_t> CleSpr(const std::vector<uint8_t>& ADefi, const std::string& AMotDePasse) {
    return FService->GetCleChiffrement(2, ADefi,
                                       ChiffrerPourLoginMotDePasse(ADefi, "spr", AMotDePasse));
  }
  static std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& ACle,
                                         const std::string& ATexte) {
    return ChiffreurDeTexteAS(ATexte).Dechiffrer(ACle);
  }

  uint32_t FTick = 5000;
  TListeProxiesServicesInvocables FListe;
  TRef<TUtilisateursAuthentificationEssai> FUtilisateurs;
  TRef<TServiceASAuthentification> FService;
};

const std::vector<uint8_t> KCleAttendue(KCleSessionEssai.begin(), KCleSessionEssai.end());

struct CasDelai {
  const char* Nom;
  uint32_t Emission;
  uint32_t Presentation;
  bool Accepte;
};

class ServiceASAuthentificationDelai : public ServiceASAuthentification,
                                       public ::testing::WithParamInterface<CasDelai> {};

TEST_P(ServiceASAuthentificationDelai, AChallengeLivesOneSecondFromItsIssue) {
  FTick = GetParam().Emission;
  const std::vector<uint8_t> defi = FService->GetValeurAChiffrer();
  ASSERT_EQ(defi.size(), 48u);
  FTick = GetParam().Presentation;
  EXPECT_EQ(Numero(defi, ChiffrerPourLogin(defi, "spr")), GetParam().Accepte ? 2u : 0u);
  const std::vector<uint8_t> cle = CleSpr(defi, "Secret");
  if (GetParam().Accepte)
    EXPECT_EQ(Dechiffrer(cle, "$spr-Secret$"), KCleAttendue);
  else
    EXPECT_TRUE(cle.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ServiceASAuthentificationDelai,
    ::testing::Values(CasDelai{"Immediat", 5000, 5000, true},
                      CasDelai{"AUneSeconde", 5000, 6000, true},
                      CasDelai{"AMilleEtUneMs", 5000, 6001, false},
                      CasDelai{"RejoueBienPlusTard", 5000, 65000, false},
                      CasDelai{"AvantSonEmission", 5000, 4999, false},
                      CasDelai{"PendantLeTourDuCompteur", 0xFFFFFE00u, 0x000001E0u, true},
                      CasDelai{"ApresLeTourDuCompteurTropTard", 0xFFFFFE00u, 0x00000201u, false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(ServiceASAuthentification, AForeignOrAlteredChallengeAnswersZeroAndEmpty) {
  const TRef<TServiceASAuthentification> autre = Nouveau();
  const std::vector<uint8_t> etranger = autre->GetValeurAChiffrer();
  std::vector<uint8_t> altere = FService->GetValeurAChiffrer();
  altere[20] ^= 0x01;
  std::vector<uint8_t> tronque = FService->GetValeurAChiffrer();
  tronque.resize(32);
  for (const auto& defi : {etranger, altere, tronque, std::vector<uint8_t>{}}) {
    EXPECT_EQ(Numero(defi, ChiffrerPourLogin(defi, "spr")), 0u);
    EXPECT_TRUE(CleSpr(defi, "Secret").empty());
  }
}

TEST_F(ServiceASAuthentification, AWrongProofAnswersLikeAnExpiredChallenge) {
  const std::vector<uint8_t> defi = FService->GetValeurAChiffrer();
  EXPECT_EQ(Numero(defi, ChiffrerPourLogin(defi, "inconnu")), 0u);
  EXPECT_TRUE(CleSpr(defi, "secret").empty());
  EXPECT_TRUE(CleSpr(defi, "").empty());
  // A proof of another challenge does not open this one.
  const std::vector<uint8_t> autre = FService->GetValeurAChiffrer();
  EXPECT_TRUE(
      FService->GetCleChiffrement(2, defi, ChiffrerPourLoginMotDePasse(autre, "spr", "Secret"))
          .empty());
}

TEST_F(ServiceASAuthentification, TheLoginMatchesInComparisonForm3AndGivesTheRowsModes) {
  FUtilisateurs->FLignes[3].MotDePasse.FModeComparaison = 1;
  const std::vector<uint8_t> defi = FService->GetValeurAChiffrer();
  uint32_t modeLogin = 99, modeMotDePasse = 99;
  EXPECT_EQ(FService->GetNumeroUtilisateur(defi, ChiffrerPourLogin(defi, "dupont"), modeLogin,
                                           modeMotDePasse),
            3u);
  EXPECT_EQ(modeLogin, 1u);
  EXPECT_EQ(modeMotDePasse, 1u);
  // Not the original case.
  EXPECT_EQ(Numero(defi, ChiffrerPourLogin(defi, "Dupont")), 0u);
}

TEST_F(ServiceASAuthentification, TheGuestNeverIdentifies) {
  const std::vector<uint8_t> defi = FService->GetValeurAChiffrer();
  EXPECT_EQ(Numero(defi, ChiffrerPourLogin(defi, "inv")), 0u);
}

TEST_F(ServiceASAuthentification, OfTwoRowsWithTheSameForm3TheLowerNumberIsIdentified) {
  FUtilisateurs->Ajouter(7, "Élise", "a");
  FUtilisateurs->Ajouter(5, "ELISE", "b");
  const std::vector<uint8_t> defi = FService->GetValeurAChiffrer();
  EXPECT_EQ(Numero(defi, ChiffrerPourLogin(defi, "elise")), 5u);
}

TEST_F(ServiceASAuthentification, OnlyTheSuperUserRowObtainsTheSessionKey) {
  const std::vector<uint8_t> defi = FService->GetValeurAChiffrer();
  EXPECT_EQ(Numero(defi, ChiffrerPourLogin(defi, "dupont")), 3u);
  EXPECT_TRUE(
      FService
          ->GetCleChiffrement(3, defi, ChiffrerPourLoginMotDePasse(defi, "dupont", "motdepasse"))
          .empty());
  EXPECT_TRUE(
      FService->GetCleChiffrement(1, defi, ChiffrerPourLoginMotDePasse(defi, "inv", "")).empty());
}

TEST_F(ServiceASAuthentification, AMissingRowRaises) {
  const std::vector<uint8_t> defi = FService->GetValeurAChiffrer();
  EXPECT_THROW(FService->GetCleChiffrement(42, defi, ChiffrerPourLoginMotDePasse(defi, "x", "y")),
               EExceptionArticleInexistant);
}

TEST_F(ServiceASAuthentification, TheSuperUserMustAuthenticateOnlyWhenItHasAPassword) {
  for (const bool casHeberge : {false, true})
    EXPECT_TRUE(FService->AuthentificationSprNecessaire(casHeberge).empty());
  FUtilisateurs->Ajouter(2, "SPR", "");
  const TChiffreurAES128 enveloppe(CleEnveloppeAdministration(), TypeModeAES::CBC);
  for (const bool casHeberge : {false, true}) {
    const std::vector<uint8_t> enveloppee = FService->AuthentificationSprNecessaire(casHeberge);
    ASSERT_EQ(enveloppee.size(), 32u);
    EXPECT_EQ(enveloppe.Dechiffrer(enveloppee), KCleAttendue);
  }
  FUtilisateurs->FSuperUtilisateur = 0;
  EXPECT_EQ(enveloppe.Dechiffrer(FService->AuthentificationSprNecessaire(false)), KCleAttendue);
  FUtilisateurs->FExiste = false;
  EXPECT_EQ(enveloppe.Dechiffrer(FService->AuthentificationSprNecessaire(true)), KCleAttendue);
}

TEST_F(ServiceASAuthentification, TheKeyTextsUseTheComparisonForms) {
  TypeLoginChiffre login;
  login.Creer("Élodie");
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("MdP");
  EXPECT_EQ(TexteCleLoginAS(login), "$elodie$");
  EXPECT_EQ(TexteCleLoginMotDePasseAS(login, motDePasse), "$élodie-MdP$");
}

TEST(ServiceASAuthentificationTable, EveryOperationWorksBeforeTheSessionKey) {
  const TTableServiceInvocable& table = IServiceASAuthentification::Table();
  const std::vector<std::string> noms = {"AuthentificationSprNecessaire", "GetValeurAChiffrer",
                                         "GetNumeroUtilisateur", "GetCleChiffrement"};
  ASSERT_EQ(table.Methodes.size(), noms.size() + 3);
  for (size_t i = 0; i < noms.size(); ++i) {
    EXPECT_EQ(table.Methodes[i + 3].Nom, noms[i]);
    EXPECT_EQ(table.Methodes[i + 3].AutorisationsSpeciales, 256u) << noms[i];
  }
}

}  // namespace
}  // namespace calvane
