#include "http/espaces/TraitementRequeteFichierBase64.h"

#include <boost/json.hpp>
#include <cmath>
#include <cstdio>

#include "http/espaces/SessionErreur.h"
#include "platform/images/ImageBitmap.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

std::string Base64Mime(TStream& AFlux) {
  AFlux.Seek(0, TypeOrigineFlux::Debut);
  TMemoryStream texte;
  EncoderFluxBase64(AFlux, texte, true);
  std::string resultat(static_cast<size_t>(texte.Size()), '\0');
  texte.Seek(0, TypeOrigineFlux::Debut);
  if (!resultat.empty()) texte.Read(resultat.data(), texte.Size());
  return resultat;
}

std::vector<uint8_t> Octets(TStream& AFlux) {
  std::vector<uint8_t> octets(static_cast<size_t>(AFlux.Size()));
  AFlux.Seek(0, TypeOrigineFlux::Debut);
  if (!octets.empty()) AFlux.Read(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

// Nearest whole number, halves to even.
int Arrondi(double AValeur) {
  return static_cast<int>(std::nearbyint(AValeur));
}

}  // namespace

void TTraitementRequeteFichierBase64::ComposerReponse(IConnexionHttp& AConnexion) {
  std::string nomFichier;
  std::unique_ptr<TFluxSerialisable> fichier = AConnexion.GetFichier("fichier", nomFichier);
  uint32_t numeroSession = ParametreNumerique(AConnexion, "NumeroDeSession");
  std::string numeroOrdre = AConnexion.GetParametre("NumeroOrdreCommunication");
  uint8_t genre = static_cast<uint8_t>(ParametreNumerique(AConnexion, "GenreUpload"));

  TSuiviConnexionHttp& suivi = AConnexion.GetSuivi();
  suivi.NumeroSession = numeroSession;
  suivi.NumeroOrdre = 0;
  suivi.NomAppel = "fichierbase64";
  TypeHttpErreurRequete code = TypeHttpErreurRequete::HttpErreurRequete_Aucune;

  std::string reponse;
  TRef<ISessionHttpEspace> session = FAnalyseRequeteXML->ObtenirSession(numeroSession);
  if (!session) {
    code = TypeHttpErreurRequete::HttpErreurRequete_PageExpiree_1;
    reponse = TSessionErreur::RenvoyerErreur(code);
  } else {
    boost::json::object objet;
    bool expiree = false;
    objet["numeroOrdre"] = session->ChiffrerNumeroOrdre(AConnexion, numeroOrdre, expiree, code);
    if (expiree) {
      session = nullptr;
      FAnalyseRequeteXML->SupprimerSession(numeroSession);
    } else if (genre == 0) {
      objet["reponse"] = fichier ? Base64Mime(*fichier) : std::string();
    } else if (genre == 1) {
      boost::json::object image;
      std::string message;
      try {
        if (fichier && fichier->Size() > 0) {
          std::unique_ptr<TImageBitmap> bitmap =
              TImageBitmap::Charger(Octets(*fichier), FMaxPixelsImage);
          int largeur = bitmap->Largeur(), hauteur = bitmap->Hauteur();
          bool redimensionnee = false;
          if (largeur > KLargeurMax) {
            bitmap->Redimensionner(KLargeurMax,
                                   std::max(1, Arrondi(double(hauteur) * KLargeurMax / largeur)),
                                   TypeModeInterpolation::Fant);
            redimensionnee = true;
          } else if (hauteur > KHauteurMax) {
            bitmap->Redimensionner(std::max(1, Arrondi(double(largeur) * KHauteurMax / hauteur)),
                                   KHauteurMax, TypeModeInterpolation::Fant);
            redimensionnee = true;
          }
          if (redimensionnee) {
            char texte[160];
            std::snprintf(texte, sizeof texte,
                          "La taille d'une image ne doit pas dépasser %dx%d. L'image a été "
                          "redimensionnée en %dx%d",
                          KLargeurMax, KHauteurMax, bitmap->Largeur(), bitmap->Hauteur());
            message = texte;
          }
          bitmap->SetFormat(TypeFormatImage::Png);
          std::vector<uint8_t> png = bitmap->Enregistrer();
          TMemoryStream flux(
              std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
          image["base64"] = Base64Mime(flux);
        }
      } catch (const std::exception&) {
        image.erase("base64");
        message = "Une erreur s'est produite au chargement de l'image";
      }
      image["message"] = message;
      objet["reponse"] = std::move(image);
    }
    reponse = boost::json::serialize(objet);
  }
  suivi.Erreur = NomErreurRequete(code);
  AConnexion.SetTexteReponse(reponse);
}

}  // namespace calvane
