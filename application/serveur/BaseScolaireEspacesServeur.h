#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "sessions/scolaire/I_GestionnaireRequetesHttpMrv.h"

namespace calvane {

class TBaseXi;

// What the web sessions of the server read of the loaded school base: whether a user's row
// exists, its "NAME First-name" description, and the display name of a space. Main thread only;
// it lasts no longer than the base.
class TBaseScolaireEspacesServeur : public TObjetInterfacable, public virtual IBaseScolaireEspaces {
  CALVANE_CLASSE(TBaseScolaireEspacesServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseScolaireEspaces)

 public:
  explicit TBaseScolaireEspacesServeur(TBaseXi& ABase) : FBase(ABase) {}

  bool ArticleValide(TypeTableUtilisateursEspace ATable, uint32_t ANumero) override;
  // Every form gives the name then the first name, until the person formatters give theirs.
  std::string DescriptionArticle(TypeTableUtilisateursEspace ATable, uint32_t ANumero,
                                 int32_t AForme) override;
  std::string NomEspace(TypeGenreEspace AGenreEspace) override;

 private:
  TBaseXi& FBase;
};

}  // namespace calvane
