/*
 * Declares the HTTP server program's switches, all off or inaccessible at the start, and the
 * specialisation and wrapper that publish them as an option group.
 */
#pragma once

#include <cstdint>

#include "shared/options/OptionsWrapperRTTI.h"

namespace calvane {

// Who may open the debugging window of the web spaces.
enum TypeOptionHttpFenetreDebug : uint8_t {
  // Numbered from 0, so Inaccessible is 0, AccessibleLimite 1 and Accessible 2; inserting a value
  // in the middle would shift those after it.
  HttpFenetreDebug_Inaccessible,
  HttpFenetreDebug_AccessibleLimite,
  HttpFenetreDebug_Accessible,
};

// Switches of the HTTP server program.
struct TypeOptionsApplicationServeurHttp {
  bool Debug = false;
  TypeOptionHttpFenetreDebug FenetreDebug = HttpFenetreDebug_Inaccessible;
  struct {
    bool DesactiverIdNathan = false;
    bool genererconflitsIDCalvane = false;
    bool simuluerTimeOut = false;
  } imanuelsnathan;
};

template <>
struct DeclarationOptions<TypeOptionsApplicationServeurHttp> {
  static constexpr DeclNomOptions NomOptions{"Options .TRV"};
  static std::vector<TDeclarationOption<TypeOptionsApplicationServeurHttp>> Options();
};

TypeOptionsApplicationServeurHttp& OptionsApplicationServeurHttp();

class TOptionsWrapperServeurHttp : public TOptionsWrapperRTTI<TypeOptionsApplicationServeurHttp> {
 public:
  TOptionsWrapperServeurHttp();
  std::string NomClasse() const override { return "TOptionsWrapperServeurHttp"; }
};

}  // namespace calvane
