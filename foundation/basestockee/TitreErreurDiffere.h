#pragma once

// The title under which a read or a write of a stored datum gathers its steps' errors: a
// resource text with the datum's name, made the first time an error needs it. A base's read
// goes through some 430 data, nearly all without an error, and formatted a title for each as
// it began (and one more for each table's rows), which none of them showed.

#include <optional>
#include <string>
#include <utility>

#include "foundation/erreurs/Erreur.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

class TTitreErreurDiffere {
 public:
  // The name as it is now: the title names it even when the datum is renamed before an error
  // comes. ARessource lives as long as the program (a unit's constant).
  TTitreErreurDiffere(const TChaineRessource& ARessource, std::string ANom)
      : FRessource(ARessource), FNom(std::move(ANom)) {}

  // AErreur, when set, under AParent with the title (AParent made with it when null), as
  // TErreur_::AttacherA does with a title made beforehand.
  void AttacherA(const TRef<IErreur>& AErreur, TRef<IErreur>& AParent) {
    if (AErreur) TErreur_::AttacherA(AErreur, AParent, Texte());
  }

  const std::string& Texte();

 private:
  const TChaineRessource& FRessource;
  std::string FNom;
  std::optional<std::string> FTexte;
};

}  // namespace calvane
