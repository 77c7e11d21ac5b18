#pragma once

#include "sessions/ent/MrvHttpEnt.h"

namespace calvane {

class TBaseXi;

// The users of a loaded school base as the ENT tokens look them up: teachers by national
// number, pupils by national number, responsible persons by name and first name with their
// pupils, any of them by the login of their account. Main thread.
class TUtilisateursENTBase : public TObjetInterfacable, public virtual IUtilisateursENT {
  CALVANE_CLASSE(TUtilisateursENTBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IUtilisateursENT)

 public:
  explicit TUtilisateursENTBase(TBaseXi& ABase) : FBase(ABase) {}

  std::vector<TypeUtilisateurENT> ProfesseursDeNumeroInsee(const std::string& ANumero) override;
  std::optional<TypeUtilisateurENT> UtilisateurDeLogin(TypeUtilisateurInternet AGenre,
                                                       const std::string& ALogin) override;
  std::vector<TypeUtilisateurENT> Responsables(const std::string& ANom,
                                               const std::string& APrenom) override;
  std::vector<std::string> NumerosNationauxEleves(uint32_t AResponsable) override;
  std::vector<TypeUtilisateurENT> ElevesDeNumeroNational(const std::string& ANumero) override;

 private:
  TBaseXi& FBase;
};

}  // namespace calvane
