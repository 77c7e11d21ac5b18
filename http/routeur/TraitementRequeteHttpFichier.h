#pragma once

#include <string>

#include "http/routeur/CacheFichiersHttp.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// Serves a file from disk with its modification date; derived handlers say which file. Files
// are kept in memory and read again when they change (see TCacheFichiersHttp).
class TTraitementRequeteHttpFichier : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;

  // The file to serve; empty (base) serves nothing (404).
  virtual std::string GetNomFichier(IConnexionHttp& AConnexion);
  // True without a readable If-Modified-Since, or when the file is newer.
  virtual bool EstModifie(IConnexionHttp& AConnexion, const std::string& ANomFichier);
  virtual std::string GetTypeMIME(const std::string& AExtension);
  virtual void SetTypeMIME(IConnexionHttp& AConnexion, const std::string& ATypeMime);
  virtual void ReponseCachable(IConnexionHttp& AConnexion, const std::string& ANomFichier);

 protected:
  TCacheFichiersHttp FCache;
};

// The last-write time of a file, as local TDateTime without milliseconds.
TDateTime DateFichier(const std::string& ANomFichier);

}  // namespace calvane
