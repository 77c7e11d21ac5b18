#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace calvane {

class TDeclarationFichiersHttp;

// The texts script of one space and its version: the CRC-32 of the script as an unsigned decimal.
struct TypeValeurTraduction {
  std::string Valeur;
  std::string CRC32;
};

// Builds, on first demand, the texts script "traductions.js" of a space (one
// "GTraductions.add(...)" line per text) and keeps it with its version until the cache is
// emptied. Derived classes say which spaces are served and what each page holds. Main thread
// only: one page is built at a time.
class TGestionnaireTraductionHttp {
 public:
  // ADeclaration (not owned) tells which scripts a space loads.
  explicit TGestionnaireTraductionHttp(TDeclarationFichiersHttp* ADeclaration);
  virtual ~TGestionnaireTraductionHttp() = default;
  TGestionnaireTraductionHttp(const TGestionnaireTraductionHttp&) = delete;
  TGestionnaireTraductionHttp& operator=(const TGestionnaireTraductionHttp&) = delete;

  void ViderCache() { FValeursTraductions.clear(); }
  // Empty for a space that is not served.
  std::string GetPage(uint32_t AGenreEspace) { return GetValeurTraduction(AGenreEspace).Valeur; }
  std::string GetCRC32(uint32_t AGenreEspace) { return GetValeurTraduction(AGenreEspace).CRC32; }

 protected:
  virtual bool EstUnEspaceTraduit(uint32_t AGenreEspace) = 0;
  virtual void RemplirPage(uint32_t AGenreEspace) = 0;

  TypeValeurTraduction GetValeurTraduction(uint32_t AGenreEspace);
  // Appends the line of one text: CR LF as "<br>", quotes escaped once, the other line breaks
  // escaped, a last odd backslash doubled.
  void AjouterTraduction(const std::string& ACle, const std::string& ATexte);
  void GetListeFichiersJs(uint32_t AGenreEspace, std::set<std::string>& AListe);
  // The texts that every web client shares, by the scripts that the space loads.
  void AjouterTraductionsCommunes(uint32_t AGenreEspace, const std::set<std::string>& AScripts);

  std::map<uint8_t, TypeValeurTraduction> FValeursTraductions;
  TDeclarationFichiersHttp* FDeclarationFichiersHttp;
  std::string FPage;
};

// The texts manager of the web spaces: a page for every kind of space (below 14), beginning with
// the script constants of the space, then the shared texts, then the groups of the spaces'
// screens.
class TMrvGestionnaireTraductionHttp : public TGestionnaireTraductionHttp {
 public:
  using TGestionnaireTraductionHttp::TGestionnaireTraductionHttp;

 protected:
  bool EstUnEspaceTraduit(uint32_t AGenreEspace) override { return AGenreEspace < 14; }
  void RemplirPage(uint32_t AGenreEspace) override;
  virtual void AjouterTraductionsEspace(uint32_t AGenreEspace,
                                        const std::set<std::string>& AScripts);
  // The label of every tab kind in the space, then of its printout.
  void AjouterTraductionsOnglets(uint32_t AGenreEspace);
  // Groups 2 to 65 of the spaces' screens, each by its spaces and the scripts it needs.
  void AjouterTraductionsGroupes(uint32_t AGenreEspace, const std::set<std::string>& AScripts);
};

// Declares the resource texts of the texts scripts. Called once at start-up.
void EnregistrerGestionnaireTraductionHttp();

}  // namespace calvane
