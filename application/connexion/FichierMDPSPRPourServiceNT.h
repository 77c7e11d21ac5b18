#pragma once

// A super-user password handed to the server through a file read once: the
// next login takes it, and the file is deleted.

#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Version.h"

namespace calvane {

struct IFichierMDPSPRPourServiceNT : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D8C12315-7A94-4160-907F-26147D195320}");
  // True with the file's password, which is then deleted; false and an empty
  // password when there is none or anything fails.
  virtual bool Lire(TypeMotDePasseChiffre& AMotDePasse) = 0;
  // Creates or truncates the file; failures leave no trace.
  virtual void Ecrire(const TypeMotDePasseChiffre& AMotDePasse) = 0;
};

class TFichierMDPSPRPourServiceNT : public TObjetInterfacable,
                                    public virtual IFichierMDPSPRPourServiceNT {
  CALVANE_CLASSE(TFichierMDPSPRPourServiceNT, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFichierMDPSPRPourServiceNT)

 public:
  // The file's name for a version of the program: a fixed text, then its first two numbers.
  static std::string NomFichier(const TypeVersion& AVersion);
  // In the server's own data folder.
  TFichierMDPSPRPourServiceNT(const std::string& ADossier, const TypeVersion& AVersion);

  bool Lire(TypeMotDePasseChiffre& AMotDePasse) override;
  void Ecrire(const TypeMotDePasseChiffre& AMotDePasse) override;
  const std::string& Chemin() const { return FChemin; }

 private:
  std::string FChemin;
};

}  // namespace calvane
