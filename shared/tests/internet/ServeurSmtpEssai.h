#pragma once

// A scripted SMTP server on the loopback, for the tests of the mail senders.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/essai/ServeurEssai.h"
#include "shared/tests/internet/CertificatsEssai.h"

namespace calvane {

// A scripted SMTP server that records every line it receives.
struct TServeurSmtpEssai {
  struct TOptions {
    bool StartTls = true;
    bool TLSImplicite = false;
    std::string RefusRcpt;  // a recipient answered with 550
    // Runs on the server's thread before the greeting is sent.
    std::function<void()> AvantAccueil;
  } Options;
  std::mutex Verrou;
  std::vector<std::string> Lignes;
  std::vector<std::string> Donnees;
  std::unique_ptr<TServeurEssai> Serveur;

  explicit TServeurSmtpEssai(TOptions AOptions) : Options(std::move(AOptions)) {
    Serveur = std::make_unique<TServeurEssai>([this](TConnexionEssai& c) { Dialoguer(c); });
  }

  void Noter(const std::string& ALigne) {
    std::lock_guard verrou(Verrou);
    Lignes.push_back(ALigne);
  }

  void Dialoguer(TConnexionEssai& AConnexion) {
    bool tls = false;
    if (Options.TLSImplicite) {
      AConnexion.DemarrerTLS(KCertificatEssai, KCleEssai);
      tls = true;
    }
    if (Options.AvantAccueil) Options.AvantAccueil();
    AConnexion.Ecrire("220 essai.local ESMTP prêt\r\n");
    for (;;) {
      const std::string ligne = AConnexion.LireLigne();
      if (ligne.empty()) return;
      Noter(ligne);
      if (ligne.starts_with("EHLO")) {
        // Three packets, as a slow server sends them.
        AConnexion.Ecrire("250-essai.local\r\n");
        if (Options.StartTls && !tls) AConnexion.Ecrire("250-STARTTLS\r\n");
        AConnexion.Ecrire("250 AUTH LOGIN\r\n");
      } else if (ligne == "STARTTLS") {
        AConnexion.Ecrire("220 go\r\n");
        AConnexion.DemarrerTLS(KCertificatEssai, KCleEssai);
        tls = true;
      } else if (ligne == "AUTH LOGIN") {
        AConnexion.Ecrire("334 VXNlcm5hbWU6\r\n");
        Noter(AConnexion.LireLigne());
        AConnexion.Ecrire("334 UGFzc3dvcmQ6\r\n");
        Noter(AConnexion.LireLigne());
        AConnexion.Ecrire("235 ok\r\n");
      } else if (ligne.starts_with("RCPT TO: <" + Options.RefusRcpt + ">") &&
                 !Options.RefusRcpt.empty()) {
        AConnexion.Ecrire("550 5.1.1 mailbox unknown\r\n");
      } else if (ligne == "DATA") {
        AConnexion.Ecrire("354 go\r\n");
        std::string donnees = AConnexion.LireJusquA("\r\n.\r\n");
        {
          std::lock_guard verrou(Verrou);
          Donnees.push_back(donnees);
        }
        AConnexion.Ecrire("250 queued\r\n");
      } else if (ligne == "QUIT") {
        AConnexion.Ecrire("221 bye\r\n");
        return;
      } else {
        AConnexion.Ecrire("250 ok\r\n");
      }
    }
  }

  std::vector<std::string> LignesRecues() {
    std::lock_guard verrou(Verrou);
    return Lignes;
  }

  std::vector<std::string> DonneesRecues() {
    std::lock_guard verrou(Verrou);
    return Donnees;
  }
};

}  // namespace calvane
