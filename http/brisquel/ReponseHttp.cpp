#include "http/brisquel/ReponseHttp.h"

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/formatage/DateHeure.h"
#include "http/utilitaires/UtilitaireConnexionHttp.h"

namespace calvane {

TReponseHttp::TReponseHttp(bool AKeepAlive) {
  Connexion =
      OptionsLibrairies().serveurhttp.ActiverKeepAlive && AKeepAlive ? "Keep-Alive" : "Close";
  Ok();
  TypeMime = "text/html";
  Charset = "UTF-8";
  NonCachable();
}

void TReponseHttp::SetStatut(int32_t AStatut, const std::string& ADescriptif,
                             const std::string& AMessage) {
  Statut = AStatut;
  Description = ADescriptif;
  CorpsStream.reset();
  if (!AMessage.empty())
    Corps = "<HTML><HEAD><TITLE>" + ADescriptif + "</TITLE></HEAD><BODY><H1>" + ADescriptif +
            "</H1>" + AMessage + "<P></BODY></HTML>";
  Charset.clear();
}

void TReponseHttp::StatutStandard(int32_t AStatut) {
  SetStatut(AStatut, TUtilitaireConnexionHttp::DescriptionStatut(AStatut),
            TUtilitaireConnexionHttp::MessageStatut(AStatut));
}

void TReponseHttp::NotModified() {
  StatutStandard(304);
  Corps.clear();
}

void TReponseHttp::Unauthorized(const std::string& AMethode) {
  StatutStandard(401);
  Authentification = AMethode;
}

void TReponseHttp::InternalServerError(const std::string& AMessage) {
  std::string message = TUtilitaireConnexionHttp::MessageStatut(500);
  if (!AMessage.empty()) message += "<BR>" + AMessage;
  SetStatut(500, TUtilitaireConnexionHttp::DescriptionStatut(500), message);
}

void TReponseHttp::NonCachable() {
  Pragma = "no-cache";
  CacheControl = "no-cache";
}

void TReponseHttp::NonCachableEtendu() {
  Pragma = "no-cache";
  CacheControl = "no-store, no-cache, must-revalidate";
  Date = TUtilitaireDateTime::Maintenant();
  Expires = EncoderDateHeure(2001, 1, 1, 11, 11, 11) + 11.0 / 86400000.0;
}

void TReponseHttp::Cachable() {
  Pragma.clear();
  CacheControl.clear();
}

void TReponseHttp::Cachable(TDateTime ADateExpiration) {
  Cachable();
  Expires = ADateExpiration;
}

void TReponseHttp::StreamCompresse(bool ACompresse, const std::string& ANomFormat) {
  FCompresse = ACompresse;
  FFormatCompression = ANomFormat;
}

}  // namespace calvane
