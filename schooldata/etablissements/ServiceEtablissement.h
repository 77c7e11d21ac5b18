#pragma once

// The services of the establishments the base knows: the rows themselves with their contact
// details and the cascading deletion, and the local-only question of whether one may go. The
// slot numbers travel on the wire.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The contact details of an establishment as one record; not stored.
struct TypeCoordonneesEtablissement {
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;
  uint32_t NumeroPays = 0;
  std::string TelSecretariat;
  std::string TelScolarite;
  std::string Fax;
  std::string SiteInternet;
  std::string EMail;
};
BOOST_DESCRIBE_STRUCT(TypeCoordonneesEtablissement, (),
                      (Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille,
                       NumeroDepartement, NumeroPays, TelSecretariat, TelScolarite, Fax,
                       SiteInternet, EMail))

#define CALVANE_METHODES_IServiceEtablissement(M)                                                  \
  M(void, CreerSurModele, (TypeEtablissement&, AEtablissement), (TSortie<uint32_t>, ANumeroCree))  \
  M(void, Creer, (const std::string&, ANom), (const std::string&, ANumeroRNE),                     \
    (TypeUtilisationsEtablissement, AUtilisation), (TSortie<uint32_t>, ANumeroCree))               \
  M(void, ModifierSurModele, (uint32_t, ANumeroEtablissement),                                     \
    (const TypeEtablissement&, AEtablissement))                                                    \
  M(void, ModifierNom, (uint32_t, ANumeroEtablissement), (const std::string&, ANom))               \
  M(void, ModifierAbreviation, (uint32_t, ANumeroEtablissement),                                   \
    (const std::string&, AAbreviation))                                                            \
  M(void, ModifierSigle, (uint32_t, ANumeroEtablissement), (const std::string&, ASigle))           \
  M(void, ModifierGenreEtablissement, (uint32_t, ANumeroEtablissement),                            \
    (uint32_t, ANumeroGenreEtablissement))                                                         \
  M(void, ModifierAcademie, (uint32_t, ANumeroEtablissement), (const std::string&, AAcademie))     \
  M(void, ModifierZone, (uint32_t, ANumeroEtablissement), (uint32_t, ANumeroZone))                 \
  M(void, ModifierStatut, (uint32_t, ANumeroEtablissement), (TypeStatutEtablissement, AStatut))    \
  M(void, ModifierUtilisation, (uint32_t, ANumeroEtablissement),                                   \
    (TypeUtilisationsEtablissement, AUtilisation))                                                 \
  M(void, ModifierNumeroRNE, (uint32_t, ANumeroEtablissement), (const std::string&, ANumeroRNE))   \
  M(void, ModifierCoordonnees, (uint32_t, ANumeroEtablissement),                                   \
    (const TypeCoordonneesEtablissement&, ACoordonnees))                                           \
  M(void, ModifierAdresse1, (uint32_t, ANumeroEtablissement), (const std::string&, AAdresse1))     \
  M(void, ModifierAdresse2, (uint32_t, ANumeroEtablissement), (const std::string&, AAdresse2))     \
  M(void, ModifierAdresse3, (uint32_t, ANumeroEtablissement), (const std::string&, AAdresse3))     \
  M(void, ModifierAdresse4, (uint32_t, ANumeroEtablissement), (const std::string&, AAdresse4))     \
  M(void, ModifierCodePostal, (uint32_t, ANumeroEtablissement), (const std::string&, ACodePostal)) \
  M(void, ModifierVille, (uint32_t, ANumeroEtablissement), (uint32_t, ANumeroVille))               \
  M(void, ModifierDepartement, (uint32_t, ANumeroEtablissement), (uint32_t, ANumeroDepartement))   \
  M(void, ModifierPays, (uint32_t, ANumeroEtablissement), (uint32_t, ANumeroPays))                 \
  M(void, ModifierTelSecretariat, (uint32_t, ANumeroEtablissement),                                \
    (const std::string&, ATelephoneSecretariat))                                                   \
  M(void, ModifierTelScolarite, (uint32_t, ANumeroEtablissement),                                  \
    (const std::string&, ATelephoneScolarite))                                                     \
  M(void, ModifierFax, (uint32_t, ANumeroEtablissement), (const std::string&, AFax))               \
  M(void, ModifierEmail, (uint32_t, ANumeroEtablissement), (const std::string&, AEmail),           \
    (bool, ACorrDefautEmailAutorise))                                                              \
  M(void, ModifierSiteInternet, (uint32_t, ANumeroEtablissement),                                  \
    (const std::string&, ASiteInternet))                                                           \
  M(void, Supprimer, (uint32_t, ANumeroEtablissement))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauEtablissements),     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceEtablissement, ::calvane::IInterface,
                            "{2C25FF07-E67B-4C56-B771-2F43F28226A6}",
                            CALVANE_METHODES_IServiceEtablissement);

// Asked locally only: whether the establishment may be deleted, and whether pupils (as their
// last establishment) or histories name it, which does not stand in the way.
struct IServiceIntegriteEtablissement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}");
  virtual bool EstSupprimable(uint32_t ANumeroEtablissement, bool& AUtiliseParEleves) = 0;
};

// Registers the interface's description; called at start-up.
void EnregistrerServiceEtablissement();

}  // namespace calvane
