#include "admin/parametressysteme/ImportCertificats.h"

#include <string>

#include "platform/erreurs/Exception.h"

namespace calvane {

bool EstContenuPem(std::string_view AContenu) {
  return AContenu.find("-----BEGIN ") != std::string_view::npos;
}

TRef<ICertificat> LireCertificatImporte(std::string_view AContenu, const std::string& AMotDePasse) {
  if (AContenu.size() > KTailleMaxFichierCertificat || AContenu.empty())
    throw Exception("Ce fichier ne contient pas de certificat.");
  TRef<ICertificat> certificat = EstContenuPem(AContenu)
                                     ? CertificatDepuisPem(std::string(AContenu))
                                     : CertificatDepuisPkcs12(AContenu, AMotDePasse);
  if (!certificat || !certificat->GetContexte())
    throw Exception("Ce fichier ne contient pas de certificat.");
  return certificat;
}

}  // namespace calvane
