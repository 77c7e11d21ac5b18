#pragma once

#include <string>
#include <string_view>

#include "shared/internet/Certificat.h"

namespace calvane {

// A certificate file to import is no larger than this.
inline constexpr size_t KTailleMaxFichierCertificat = 1 << 20;

// The certificate (with its key when the file holds one) of a PEM file's content, or of a
// PKCS#12 file's opened with the password; raises for anything else, or for a content over the
// limit.
TRef<ICertificat> LireCertificatImporte(std::string_view AContenu,
                                        const std::string& AMotDePasse = {});
// Whether the content is a PEM text (else it is read as PKCS#12).
bool EstContenuPem(std::string_view AContenu);

}  // namespace calvane
