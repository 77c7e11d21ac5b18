/*
 * Answers a request with a file named by the derived class. ComposerReponse asks GetNomFichier for
 * the name, gets the contents from FCache or opens the file itself, then settles not found and not
 * modified before it attaches the stream and sets the headers. The virtual methods are the points
 * where a derived handler changes the name, the type or the caching.
 */
#include "http/routeur/TraitementRequeteHttpFichier.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "foundation/formatage/DateHeure.h"
#include "http/flux/FluxOctetsPartages.h"
#include "http/mime/MIME.h"
#include "http/utilitaires/UtilitaireConnexionHttp.h"

namespace calvane {

namespace fs = std::filesystem;

// Days since the TDateTime origin, where 25569 is 1 January 1970: 43,200 seconds after it gives
// 25569.5 before the shift to local time. Fractions of a second are cut off, and a missing file
// throws.
TDateTime DateFichier(const std::string& ANomFichier) {
  auto ecriture = fs::last_write_time(ANomFichier);
  auto systeme = std::chrono::file_clock::to_sys(ecriture);
  auto secondes =
      std::chrono::duration_cast<std::chrono::seconds>(systeme.time_since_epoch()).count();
  return UtcVersLocal(25569.0 + static_cast<double>(secondes) / 86400.0);
}

std::string TTraitementRequeteHttpFichier::GetNomFichier(IConnexionHttp&) {
  return {};
}

bool TTraitementRequeteHttpFichier::EstModifie(IConnexionHttp& AConnexion,
                                               const std::string& ANomFichier) {
  std::string entete = AConnexion.GetEnteteParNom("If-Modified-Since");
  if (entete.empty()) return true;
  try {
    TDateTime depuis = TUtilitaireConnexionHttp::RFC1123_StrToDate(entete);
    // HTTP dates carry whole seconds, and day fractions in a double round slightly. The half
    // second absorbs that rounding, yet a file one second newer still counts as modified.
    return DateFichier(ANomFichier) > depuis + 0.5 / 86400.0;
  } catch (const std::exception&) {
    // An unreadable date, or a failure to read the file's own, leads to a full reply.
    return true;
  }
}

std::string TTraitementRequeteHttpFichier::GetTypeMIME(const std::string& AExtension) {
  return TTypesMIMECourants::StrMIMEPourLExtension(AExtension.substr(0, 20));
}

void TTraitementRequeteHttpFichier::SetTypeMIME(IConnexionHttp& AConnexion,
                                                const std::string& ATypeMime) {
  AConnexion.SetContentType(ATypeMime);
}

void TTraitementRequeteHttpFichier::ReponseCachable(IConnexionHttp& AConnexion,
                                                    const std::string&) {
  // Caching is off unless a derived class overrides this.
  AConnexion.SansCache();
}

void TTraitementRequeteHttpFichier::ComposerReponse(IConnexionHttp& AConnexion) {
  AConnexion.SetCharset("");
  std::string nom = GetNomFichier(AConnexion);
  if (nom.empty()) return AConnexion.RepondreNonTrouve();
  bool existe = false;
  std::shared_ptr<const TFichierEnMemoire> fichier = FCache.Fichier(nom, existe);
  if (!existe) return AConnexion.RepondreNonTrouve();
  std::unique_ptr<TStream> flux;
  TDateTime date = 0;
  if (fichier) {
    // The stream receives the shared pointer, so it can keep the bytes after the cache lets the
    // entry go.
    flux = std::make_unique<TFluxOctetsPartages>(fichier->Octets);
    date = fichier->Date;
  } else {
    // Too large to be kept: read from the disk as it is sent.
    flux = std::make_unique<TFileStream>(nom, TypeOuvertureFichier::Lecture);
    date = DateFichier(nom);
  }
  // Must come before SetFluxReponse, so that a not modified reply carries no body; the unused
  // stream is freed on return.
  if (!EstModifie(AConnexion, nom)) return AConnexion.RepondreNonModifie();
  AConnexion.SetFluxReponse(std::move(flux));
  // The extension as the path's would give it, without making a path of the name.
  const size_t point = nom.find_last_of("./");
  // "a/b.txt" gives "txt", while "a/.profile", "a.d/file" and "file." all give an empty extension.
  std::string extension;
  if (point != std::string::npos && nom[point] == '.' && point > 0 && nom[point - 1] != '/' &&
      point + 1 < nom.size())
    extension = nom.substr(point + 1);
  SetTypeMIME(AConnexion, GetTypeMIME(extension));
  AConnexion.SetLastModified(date);
  ReponseCachable(AConnexion, nom);
}

}  // namespace calvane
