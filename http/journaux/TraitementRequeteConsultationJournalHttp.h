#pragma once

#include <string>

#include "http/journaux/ListeJournauxHttp.h"
#include "http/routeur/TraitementRequeteHttpFichier.h"

namespace calvane {

// The page "log.html": lists the journals, switches them on or off, serves and deletes their
// files. Allowed from 127.0.0.1 only (and through trusted proxies). Parameters: "n" journal
// name, "a" action ("activer", "desactiver", "effacer"), "d" file name without extension; a
// "d" that is not a bare valid file name is answered 404.
class TTraitementRequeteConsultationJournalHttp : public TTraitementRequeteHttpFichier {
 public:
  explicit TTraitementRequeteConsultationJournalHttp(TListeJournauxHttp& AListe);

  void ComposerReponse(IConnexionHttp& AConnexion) override;
  std::string GetNomFichier(IConnexionHttp& AConnexion) override;
  void SetTypeMIME(IConnexionHttp& AConnexion, const std::string& ATypeMime) override;
  bool EstModifie(IConnexionHttp&, const std::string&) override { return true; }

 private:
  TListeJournauxHttp& FListeJournauxHttp;
  std::string FNomCourant;
  std::string FFichierCourant;
};

// A name with none of: space, double quote, ? * , ~ / \ < > : | (nor control characters),
// and not "." or "..".
bool EstNomFichierValide(const std::string& ANom);

}  // namespace calvane
