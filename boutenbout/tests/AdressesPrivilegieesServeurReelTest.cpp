// The privileged addresses of a real web server given by a client that does not check them:
// the administration program's channel called past its security page, and the console's
// service. The server keeps only what a client's address can be.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "shared/administration/I_ServiceASSecuriteHttp.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class AdressesPrivilegieesServeurReel : public essai::FenetreAdministrationEssai {
 protected:
  std::string Reglages() const {
    std::ifstream flux(FDossier / "donnees" / "Serveurs" / "Essai" / "ServeurHttpCalvane.xcfg",
                       std::ios::binary);
    std::stringstream texte;
    texte << flux.rdbuf();
    return texte.str();
  }
  std::vector<std::string> Privilegiees() {
    return FGestion->Proxy<IServiceASSecuriteHttp>()->GetParametres().ListeIPAdressesPrivilegiees;
  }
  // What the channel's call raised; empty when it went through.
  template <class F>
  static std::string Refus(F AAppel) {
    try {
      AAppel();
    } catch (const std::exception& erreur) {
      return erreur.what();
    }
    return "";
  }
};

// Texts that are no client's address in dotted form: the shortened, octal and hexadecimal forms
// that a system's parser would read are among them.
const char* const KPasDesAdresses[] = {"abc",        "",     "10.0.0",     "10.0.0.256",
                                       "0x0a.0.0.1", "10.1", "10.0.0.1.2", "un.deux.trois.quatre"};

TEST_F(AdressesPrivilegieesServeurReel, TextsThatAreNoAddressAreRefusedWhicheverClientSendsThem) {
  OuvrirAvecConsoleSansPublication();
  ASSERT_FALSE(HasFatalFailure());
  const TRef<IServiceASSecuriteHttp> securite = FGestion->Proxy<IServiceASSecuriteHttp>();
  ASSERT_TRUE(securite);
  securite->AjouterIPAdressePrivilegiees("192.0.2.1");
  ASSERT_EQ(Privilegiees(), std::vector<std::string>{"192.0.2.1"});
  const std::string avant = Reglages();

  for (const char* texte : KPasDesAdresses) {
    EXPECT_EQ(Refus([&] { securite->AjouterIPAdressePrivilegiees(texte); }),
              "Cette adresse IP n'est pas valide !")
        << texte;
    EXPECT_EQ(Refus([&] { securite->ModifierIPAdressePrivilegiees("192.0.2.1", texte); }),
              "Cette adresse IP n'est pas valide !")
        << texte;
    const std::string reponse = AppelSoap("GestionSecurite", "AjouterIPAdressePrivilegiee",
                                          std::string("<AIPAdresse>") + texte + "</AIPAdresse>");
    EXPECT_NE(reponse.find("Cette adresse IP n'est pas valide !"), std::string::npos)
        << texte << ": " << reponse;
    EXPECT_EQ(Privilegiees(), std::vector<std::string>{"192.0.2.1"}) << texte;
    EXPECT_EQ(Reglages(), avant) << texte;
  }

  // An address is kept in the dotted form that a client's address is compared with.
  EXPECT_EQ(Refus([&] { securite->ModifierIPAdressePrivilegiees("192.0.2.1", " 192.0.2.7 "); }),
            "");
  EXPECT_EQ(Privilegiees(), std::vector<std::string>{"192.0.2.7"});
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
