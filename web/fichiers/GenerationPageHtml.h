#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "http/espaces/I_PublicationPagesEspaces.h"

namespace calvane {

enum TypeDoctypeHttp : uint8_t {
  HTML_401_Transitionnal,
  XHTML_10_Transitionnal,
  XHTML_10_Strict,
  HTML_5
};

// The fixed pieces of the web spaces' pages: doctype, head, script and style tags whose URLs carry
// the version segment "E_<space>_C_<check value>", the error script, the body and the error page.
// Lines end with CR LF unless said otherwise.
class TGenerationPageHtml {
 public:
  TGenerationPageHtml() = delete;

  static std::string GetDoctype(TypeDoctypeHttp ADoctype);
  static std::string GetEntete(const std::string& ATitle, const std::string& AMetaDescription,
                               const std::string& AMetaKeyWords, bool APourMobiles);
  // "E_<space>_C_<check value>", no line break.
  static std::string GetPrefixeDeclarationTraductions(uint32_t ANumeroEspace,
                                                      const std::string& ACRC32);
  static std::string GetDeclarationFichierJs(uint32_t ANumeroEspace, const std::string& ACRC32,
                                             const std::string& AUrl);
  static std::string GetDeclarationFichierCss(uint32_t ANumeroEspace, const std::string& ACRC32,
                                              const std::string& AUrl, const std::string& AMedia);
  static std::string GetScriptEspaces(bool AAvecRedimensionnementCarde);
  static std::string GetBodyEspaces(const std::vector<TypeParametresStartHtml>& AParametres,
                                    bool AAvecZoneImpression, bool AAvecZoneBloquer, bool AAvecXiTi,
                                    const std::string& AHtml);
  static std::string GetPageErreur(const std::string& ATitre, const std::string& AMessage,
                                   const std::string& ANomEtablissement, bool APourENT);

  // The start parameter object "{key:value,...}" and its debugging comment.
  static std::string GetParametres(const std::vector<TypeParametresStartHtml>& AParametres);
  static std::string GetCommentaire(const std::vector<TypeParametresStartHtml>& AParametres);
  // A text as a script string inside an attribute: between single quotes, escaped for both.
  static std::string ValeurParametreChaine(const std::string& ATexte);
  // Text placed in an element or a double-quoted attribute, its markup characters escaped.
  static std::string TexteHtml(const std::string& ATexte);
};

}  // namespace calvane
