#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/objet/Interface.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// What the redirection page needs of the server: the console's template file, the loaded
// school base's names and theme colours, and the spaces' public address. Main thread.
struct IDonneesHebergementRedirection : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{7A3C5E91-0B24-4D68-95F1-E82B4C6D0A13}");
  // The UTF-8 text of "AdministrationServeurHTTP\html\redirection.html"; false when absent.
  virtual bool LireModele(std::string& ATexte) = 0;
  // Display name of the space of that kind in the loaded base; empty without a base.
  virtual std::string NomEspace(int32_t AGenreEspace) = 0;
  virtual std::string NomEtablissement() = 0;
  // The light and dark colours ("#RRGGBB") of the space's theme (theme 0 without a base).
  virtual std::array<std::string, 2> Couleurs(int32_t AGenreEspace) = 0;
  virtual std::string UrlPubliqueEspaces() = 0;
};

// The page answered on port 80 for any GET: tells that the space the old address named has
// moved, and links to its page at the current public address. No address check. A page that
// cannot be built is answered 404.
class TTraitementRequeteHebergementRedirection : public TTraitementRequeteHttp {
 public:
  bool Verifier(IConnexionHttp& AConnexion) override;
  void ComposerReponse(IConnexionHttp& AConnexion) override;

  // The kind of space (0 to 13) whose page the path names; 0 when none.
  static int32_t GenreEspaceDuChemin(const std::string& AChemin);
  // The page for a kind of space; empty when the template is missing.
  static std::string ComposerPage(IDonneesHebergementRedirection& ADonnees, int32_t AGenreEspace);
};

// The light and dark colours ("#RRGGBB") of a kind of space: the theme of the space in the
// loaded base (AThemeDeGenre answers it for a kind of space; a mobile space takes the theme of
// its desktop space); theme 0 without a base (AThemeDeGenre empty), and theme 0's colours for a
// theme outside 0..21.
std::array<std::string, 2> CouleursEspaceRedirection(
    int32_t AGenreEspace, const std::function<int32_t(int32_t AGenre)>& AThemeDeGenre);

// The download address of a rich-client installer (kind 2: ZAV, 3: CVN; empty otherwise) for
// the version V1.V2.V3.V4, under the download base address (a setting).
std::string GetUrlInstallClient(int32_t AGenre, const std::array<uint32_t, 4>& AVersion,
                                const std::string& AAdresseTelechargement);
// The format filled with one argument: the four version numbers joined by ".".
std::string FormaterAvecVersion(const std::string& AFormat,
                                const std::array<uint32_t, 4>& AVersion);

void EnregistrerTraitementRequeteHebergementRedirection();

}  // namespace calvane
