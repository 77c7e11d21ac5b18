// A stand-in for the school's mail server, so that the mails the web server sends (a forgotten
// password's key) can be read without a real one: it accepts SMTP sessions on the loopback,
// without encryption nor login, and writes each mail it takes, as it came, into the folder
// given, one file per mail ("courriel-1.eml", "courriel-2.eml"...; each file appears whole). It
// prints "PORT <n>" once it listens and ends on SIGTERM or SIGINT.
//
//   calvane_serveur_courriel_essai DOSSIER

#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/essai/ServeurEssai.h"
#include "platform/processus/SignauxArret.h"

namespace calvane {
namespace {

// The mail's lines as the envelope received them: the dot that SMTP doubles at the start of a
// line is taken away, and the closing line too.
std::string CourrielRecu(const std::string& ADonnees) {
  std::string courriel;
  size_t debut = 0;
  while (debut < ADonnees.size()) {
    size_t fin = ADonnees.find("\r\n", debut);
    fin = fin == std::string::npos ? ADonnees.size() : fin + 2;
    std::string ligne = ADonnees.substr(debut, fin - debut);
    debut = fin;
    if (ligne == ".\r\n") break;
    if (ligne.starts_with("..")) ligne.erase(0, 1);
    courriel += ligne;
  }
  return courriel;
}

class TServeurCourrielEssai {
 public:
  explicit TServeurCourrielEssai(std::filesystem::path ADossier) : FDossier(std::move(ADossier)) {}

  // One SMTP session: every command is accepted; DATA's mail is written to its file.
  void Dialoguer(TConnexionEssai& AConnexion) {
    AConnexion.Ecrire("220 courriel.essai ESMTP\r\n");
    for (;;) {
      const std::string ligne = AConnexion.LireLigne();
      if (ligne.empty()) return;
      // The commands' names are read in any case.
      std::string commande = ligne.substr(0, ligne.find(' '));
      for (char& lettre : commande) lettre = static_cast<char>(std::toupper(lettre));
      if (commande == "EHLO" || commande == "HELO") {
        AConnexion.Ecrire("250 courriel.essai\r\n");
      } else if (commande == "DATA") {
        AConnexion.Ecrire("354 fin par une ligne d'un point\r\n");
        Ecrire(CourrielRecu(AConnexion.LireJusquA("\r\n.\r\n")));
        AConnexion.Ecrire("250 courriel enregistré\r\n");
      } else if (commande == "QUIT") {
        AConnexion.Ecrire("221 au revoir\r\n");
        return;
      } else {
        AConnexion.Ecrire("250 ok\r\n");
      }
    }
  }

 private:
  void Ecrire(const std::string& ACourriel) {
    const std::string nom = "courriel-" + std::to_string(++FNombre) + ".eml";
    const std::filesystem::path partiel = FDossier / (nom + ".partiel");
    std::ofstream(partiel, std::ios::binary) << ACourriel;
    std::filesystem::rename(partiel, FDossier / nom);
  }

  std::filesystem::path FDossier;
  // The sessions are served one after the other, on the server's thread only.
  unsigned FNombre = 0;
};

int Executer(const std::vector<std::string>& AArguments) {
  if (AArguments.size() != 1) {
    std::fprintf(stderr, "usage : calvane_serveur_courriel_essai DOSSIER\n");
    return 2;
  }
  const std::filesystem::path dossier = AArguments[0];
  std::filesystem::create_directories(dossier);
  TServeurCourrielEssai courriels(dossier);
  std::mutex verrou;
  std::condition_variable reveil;
  bool arret = false;
  const TInterceptionSignauxArret signaux([&] {
    const std::lock_guard garde(verrou);
    arret = true;
    reveil.notify_all();
  });
  const TServeurEssai serveur(
      [&](TConnexionEssai& AConnexion) { courriels.Dialoguer(AConnexion); });
  std::printf("PORT %u\n", static_cast<unsigned>(serveur.Port()));
  std::fflush(stdout);
  std::unique_lock attente(verrou);
  reveil.wait(attente, [&] { return arret; });
  return 0;
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  return calvane::Executer(std::vector<std::string>(argv + 1, argv + argc));
}
