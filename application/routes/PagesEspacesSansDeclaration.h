#pragma once

#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_PublicationPagesEspaces.h"

namespace calvane {

// The pages of the spaces while the server has no declaration of the web-client files: the
// doctype, a head, the body that starts the page with its parameters, and error pages; no
// style sheet, script or texts tag, and no file. Main thread only.
class TPagesEspacesSansDeclaration : public TObjetInterfacable,
                                     public virtual IPublicationPagesEspaces {
  CALVANE_CLASSE(TPagesEspacesSansDeclaration, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPublicationPagesEspaces)

 public:
  std::string GetPageErreur(const std::string& ATitre, const std::string& AMessage, bool APourENT,
                            const std::string& ANomEtablissement) override;
  std::string GetDoctype() override;
  std::string GetEntete(const std::string& ATitre, const std::string& ADescription, bool AMobile,
                        const std::string& AMotsCles) override;
  std::string ComposeCssEtScriptDEspace(uint32_t, bool) override { return {}; }
  std::string DeclarationTraductions(uint32_t) override { return {}; }
  std::string GetScriptEspaces(bool) override { return {}; }
  // " <body ... onload="try { Start ({h:'…',…}) } …">" and its page divisions.
  std::string GetBodyEspaces(const std::vector<TypeParametresStartHtml>& AParametres, bool AEspace,
                             const std::string& ALienCache, bool AOption1, bool AOption2) override;
  bool GetContenuFichier(const std::string&, std::string&) override { return false; }
  std::string NomFichierDeBase(const std::string&) override { return {}; }
  std::string CheminPublicationFichierExterne(uint32_t) override { return {}; }
  std::string GetNomFichierDUrl(const std::string&) override { return {}; }
  int32_t GetNbrFichiersExternes() override { return 0; }
};

}  // namespace calvane
