#pragma once

#include <string>

#include "foundation/objet/Interface.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "shared/internet/ClientSmtp.h"

namespace calvane {

// Where the mail settings live: the element "ParametresSMTP" of the common parameter file once
// a program has selected it, the current user's key "Software\Quelm Sorbalint\Parametres SMTP"
// otherwise; settings found only in a former file or in the key are carried over into the file.
// The file is read anew at each read and before each write: another program of the machine may
// have changed it meanwhile. Main thread.
class TStockageParametresInternet {
 public:
  TStockageParametresInternet() = delete;

  // The common parameter file and its folder, named in the message of a failed save. A null
  // file selects the key store again. AAncienFichier, when given, is where the program kept
  // its settings before: read while the file holds none, never written.
  static void SelectionnerFichierParametres(
      TRef<IPersistanceParametresApplicatif> AFichier, const std::string& ADossierDonnees,
      TRef<IPersistanceParametresApplicatif> AAncienFichier = {});
  // The key store's file of the current user (tests point it elsewhere).
  static void DefinirFichierRegistre(const std::string& AFichier);

  // Never raises: the defaults when nothing is stored.
  static TypeParametresSmtp Lire();
  // The file's save failing raises the message that names the data folder.
  static void Ecrire(const TypeParametresSmtp& AParametres);
};

// Port 25, all recipients in blind copy, 10 s; everything else false or empty.
TypeParametresSmtp ParametresSmtpParDefaut();

void EnregistrerStockageParametresInternet();

}  // namespace calvane
