#include "admin/parametressysteme/ImportCertificats.h"

#include <string>

#include "platform/erreurs/Exception.h"

namespace calvane {

TRef<ICertificat> LireCertificatImporte(std::string_view AContenu) {
  if (AContenu.size() > KTailleMaxFichierCertificat || AContenu.empty())
    throw Exception("Ce fichier ne contient pas de certificat.");
  TRef<ICertificat> certificat = CertificatDepuisPem(std::string(AContenu));
  if (!certificat || !certificat->GetContexte())
    throw Exception("Ce fichier ne contient pas de certificat.");
  return certificat;
}

}  // namespace calvane
