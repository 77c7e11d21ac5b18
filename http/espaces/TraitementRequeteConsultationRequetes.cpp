#include "http/espaces/TraitementRequeteConsultationRequetes.h"

#include "http/espaces/FichierDansDossier.h"
#include "http/mime/MIME.h"

namespace calvane {

std::string TTraitementRequeteConsultationRequetes::GetNomFichier(IConnexionHttp& AConnexion) {
  std::string chemin = AConnexion.GetCheminTraitement();
  static constexpr std::string_view prefixe = "/requetes/";
  if (size_t position = chemin.find(prefixe); position != std::string::npos)
    chemin.erase(position, prefixe.size());
  return FichierDansDossier(FDossierDonnees + "/Requetes", chemin);
}

std::string TTraitementRequeteConsultationRequetes::GetTypeMIME(const std::string& AExtension) {
  return AExtension == "json" ? TTypesMIMECourants::C_ApplicationJSON() : "text/xml";
}

}  // namespace calvane
