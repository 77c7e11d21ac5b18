#pragma once

#include <string>

#include "foundation/objet/Interface.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "shared/internet/ClientSmtp.h"

namespace calvane {

// Where the mail settings live: the element "ParametresSMTP" of the application's common
// parameter file once the server has selected it, the current user's key
// "Software\Quelm Sorbalint\Parametres SMTP" otherwise; settings found only in the key are
// carried over into the file. Main thread.
class TStockageParametresInternet {
 public:
  TStockageParametresInternet() = delete;

  // The common parameter file ("Commun/Config.xcfg" of the application's data folder) and that
  // folder, named in the message of a failed save. A null file selects the key store again.
  static void SelectionnerFichierParametres(TRef<IPersistanceParametresApplicatif> AFichier,
                                            const std::string& ADossierDonnees);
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
