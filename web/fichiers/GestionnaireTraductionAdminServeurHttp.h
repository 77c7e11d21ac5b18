#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "web/fichiers/GestionnaireTraductionHttp.h"

namespace calvane {

// The texts manager of the administration console: one page, for space 0 (the console is served
// as that space), made by ConstruireTraductions from the console's scripts.
class TGestionnaireTraductionAdminServeurHttp : public TGestionnaireTraductionHttp {
 public:
  using TGestionnaireTraductionHttp::TGestionnaireTraductionHttp;

 protected:
  bool EstUnEspaceTraduit(uint32_t AGenreEspace) override { return AGenreEspace == 0; }
  void RemplirPage(uint32_t AGenreEspace) override;
  virtual void ConstruireTraductions(uint32_t AGenreEspace,
                                     const std::set<std::string>& AScripts) = 0;
};

// The product's console: the shared texts, then those of its pages.
class TCvlGestionnaireTraductionAdminServeurHttp : public TGestionnaireTraductionAdminServeurHttp {
 public:
  using TGestionnaireTraductionAdminServeurHttp::TGestionnaireTraductionAdminServeurHttp;

 protected:
  void ConstruireTraductions(uint32_t AGenreEspace, const std::set<std::string>& AScripts) override;
};

// Declares the console's resource texts. Called once at start-up.
void EnregistrerGestionnaireTraductionAdminServeurHttp();

}  // namespace calvane
