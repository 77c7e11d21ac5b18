#include "shared/administration/ChiffreursAuthentificationAS.h"

#include "foundation/texte/Hachage.h"

namespace calvane {

TChiffreurAES128 ChiffreurDeTexteAS(const std::string& ATexte) {
  const TypeEmpreinteMD5 empreinte = HacherMD5(ATexte);
  return TChiffreurAES128(empreinte.Valeur, TypeModeAES::CBC);
}

std::string TexteCleLoginAS(const TypeLoginChiffre& ALogin) {
  TypeLoginChiffre forme3 = ALogin;
  forme3.FModeComparaison = 3;
  return "$" + forme3.EnClairNormalise() + "$";
}

std::string TexteCleLoginMotDePasseAS(const TypeLoginChiffre& ALogin,
                                      const TypeMotDePasseChiffre& AMotDePasse) {
  return "$" + ALogin.EnClairNormalise() + "-" + AMotDePasse.EnClair() + "$";
}

}  // namespace calvane
