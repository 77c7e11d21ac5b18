#include "sessions/cryptage/CryptageHttp.h"

#include "http/echanges/I_ConnexionHttp.h"

namespace calvane {

void TCryptageHttp::GetEncodage(IConnexionHttp& AConnexionHttp,
                                const TOptionsDialogueHttp& AOptions,
                                TypeModeEncodageHttp& AModeEncodage, bool& AAvecCompression) {
  if (AConnexionHttp.EstHttps()) {
    AModeEncodage = TypeModeEncodageHttp::Clair;
    AAvecCompression = false;
    return;
  }
  AModeEncodage =
      AOptions.ActiverChiffrementAES ? TypeModeEncodageHttp::AES : TypeModeEncodageHttp::Clair;
  AAvecCompression = AOptions.ActiverCompressionPourAES;
}

std::string TCryptageHttp::EncrypterDonnees(std::string_view ADonnees, std::string_view ACle,
                                            std::string_view AVecteurInitialisation,
                                            bool AAvecAleatoire, TypeModeEncodageHttp AMode,
                                            bool AAvecCompression) {
  std::string texte =
      AAvecAleatoire ? TCryptageInternet::AjouterTexteAleatoire(ADonnees) : std::string(ADonnees);
  if (AMode != TypeModeEncodageHttp::AES) return texte;
  return TCryptageInternet::FluxCrypteString(texte, ACle, AVecteurInitialisation, AAvecCompression);
}

std::string TCryptageHttp::DecrypterDonnees(std::string_view ADonnees, std::string_view ACle,
                                            std::string_view AVecteurInitialisation,
                                            bool AAvecAleatoire, TypeModeEncodageHttp AMode,
                                            bool AAvecDecompression, size_t ATailleMax,
                                            TChiffreurSessionInternet* AChiffreur) {
  std::string texte(ADonnees);
  if (AMode == TypeModeEncodageHttp::AES) {
    if (ADonnees.size() < 33 || (ADonnees.size() - 32) % 16 != 0) return {};
    texte = AChiffreur ? TCryptageInternet::TryFluxDecrypteString(
                             ADonnees, ACle, AVecteurInitialisation, AAvecDecompression,
                             ATailleMax, *AChiffreur)
                       : TCryptageInternet::TryFluxDecrypteString(
                             ADonnees, ACle, AVecteurInitialisation, AAvecDecompression,
                             ATailleMax);
  }
  return AAvecAleatoire ? TCryptageInternet::EnleverTexteAleatoire(texte) : texte;
}

}  // namespace calvane
