#pragma once

// The entity table of HTML 4.01: the four SGML entities and the 248 other
// character entity references, each with its code point.

#include "foundation/texte/EntiteSgml.h"

namespace calvane {

class TEntitesHtml : public TEntitesSgml {
 public:
  TEntitesHtml();
};

// One table shared by the whole program, made on first use and freed when the
// program's finalisable classes are finalised. Main thread only.
class TEntitesHtmlParDefaut {
 public:
  TEntitesHtmlParDefaut() = delete;

  // The shared table; callers never free it.
  static const TEntitesHtml& Instance();

 private:
  static void Finaliser();
};

}  // namespace calvane
