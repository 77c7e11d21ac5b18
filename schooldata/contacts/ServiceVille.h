#pragma once

// The town service of the school base, found in the base's list of service proxies: finding a
// town by name and department code, and a town's deletion that first clears it from every
// address and place of birth. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_Ville.h"

namespace calvane {

#define CALVANE_METHODES_IServiceVille(M)                                                \
  M(void, CreerSurModele, (TypeVille&, AVille), (TSortie<uint32_t>, ANumeroCree))        \
  M(void, Creer, (const std::string&, ALibelle), (uint32_t, ANumeroDepartement),         \
    (TSortie<uint32_t>, ANumeroCree))                                                    \
  M(void, TrouverOuModifierOuCreerVille, (const std::string&, ALibelleVille),            \
    (const std::string&, ACodeDepartement), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, ModifierLibelle, (uint32_t, ANumeroVille), (const std::string&, ALibelle))     \
  M(void, ModifierDepartement, (uint32_t, ANumeroVille), (uint32_t, ANumeroDepartement)) \
  M(void, ModifierCodeCommuneInsee, (uint32_t, ANumeroVille),                            \
    (const std::string&, ACodeCommuneInsee))                                             \
  M(void, Supprimer, (uint32_t, ANumeroVille))
CALVANE_INTERFACE_INVOCABLE(IServiceVille, ::calvane::IInterface,
                            "{EBB30121-CDF0-490C-B863-C402429402F1}",
                            CALVANE_METHODES_IServiceVille);

// Asked in the base's own process only: a peer's call is refused.
struct IServiceIntegriteVille : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E33DDAB6-B04F-493B-AEC5-C64233D44A81}");
  // How many distinct rows of each kind name the town; answers the town table's deletable test.
  virtual bool CompterUtilisations(uint32_t ANumeroVille, int32_t& ANombreElevesNaissance,
                                   int32_t& ANombreElevesGEPNaissance,
                                   int32_t& ANombreCoordonneesMemoire, int32_t& ANombreEleves,
                                   int32_t& ANombreResponsables, int32_t& ANombreProfesseurs,
                                   int32_t& ANombrePersonnels, int32_t& ANombreInspecteurs,
                                   int32_t& ANombreEtablissements) = 0;
};

#define CALVANE_PP_DECLARER_SURCHARGE_VILLE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable naming it: the base of a stand-in that
// serves only some of them.
class TServiceVilleNonApplicable : public virtual IServiceVille {
 public:
  CALVANE_METHODES_IServiceVille(CALVANE_PP_DECLARER_SURCHARGE_VILLE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_VILLE

// Registers the interface's description; called at start-up.
void EnregistrerServiceVille();

}  // namespace calvane
