#pragma once

// The responsible persons of the pupils (parents, guardians): identity, contact details and
// login accounts, delegates, private identifier, SMS recipients and deletion with everything
// that hangs on them. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceResponsable(M)                                                    \
  M(void, Creer, (const std::string&, ANom), (const std::string&, APrenoms),                       \
    (const std::string&, AAdresse1), (uint32_t, ANumeroCivilite),                                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerAvecInfosComplet, (const std::string&, ANom), (const std::string&, APrenoms),       \
    (uint32_t, ANumeroSituation), (uint32_t, ANumeroCivilite), (uint32_t, ANumeroProfession),      \
    (uint32_t, AIdPrv), (bool, AEstDelegue), (bool, ADestinataireInfosGenerales),                  \
    (uint32_t, ANbEnfantsACharge), (uint32_t, ANbEnfantsSecondDegre),                              \
    (uint32_t, ANbEnfantsEtablissement), (uint32_t, AIdentSconet),                                 \
    (TypeCoordonnees&, ACoordonnees), (TypeAuthentifiant&, AAuthentifiant),                        \
    (TypeAuthentifiant&, AAuthentifiantENT), (TSortie<uint32_t>, ANumeroCree))                     \
  M(void, CreerAvecInfosCompletAuthDefaut, (const std::string&, ANom),                             \
    (const std::string&, APrenoms), (uint32_t, ANumeroSituation), (uint32_t, ANumeroCivilite),     \
    (uint32_t, ANumeroProfession), (uint32_t, AIdPrv), (bool, AEstDelegue),                        \
    (bool, ADestinataireInfosGenerales), (uint32_t, ANbEnfantsACharge),                            \
    (uint32_t, ANbEnfantsSecondDegre), (uint32_t, ANbEnfantsEtablissement),                        \
    (uint32_t, AIdentSconet), (TypeCoordonnees&, ACoordonnees), (TSortie<uint32_t>, ANumeroCree))  \
  M(void, ModifierSurModele, (uint32_t, ANumeroResponsable), (TypeResponsable&, AResponsable))     \
  M(void, ModifierSurModeleAvecCoordonnees, (uint32_t, ANumeroResponsable),                        \
    (TypeResponsable&, AResponsable), (TypeCoordonnees&, ACoordonnees))                            \
  M(void, ModifierNom, (uint32_t, ANumeroResponsable), (const std::string&, ANom))                 \
  M(void, ModifierPrenoms, (uint32_t, ANumeroResponsable), (const std::string&, APrenoms))         \
  M(void, ModifierCivilite, (uint32_t, ANumeroResponsable), (uint32_t, ANumeroCivilite))           \
  M(TRef<IResultat>, ModifierCiviliteTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauResponsables), (uint32_t, ANumeroCivilite),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierAdresse1, (uint32_t, ANumeroResponsable), (const std::string&, AAdresse1))       \
  M(void, ModifierAdresse2, (uint32_t, ANumeroResponsable), (const std::string&, AAdresse2))       \
  M(void, ModifierAdresse3, (uint32_t, ANumeroResponsable), (const std::string&, AAdresse3))       \
  M(void, ModifierAdresse4, (uint32_t, ANumeroResponsable), (const std::string&, AAdresse4))       \
  M(void, ModifierCodePostal, (uint32_t, ANumeroResponsable), (const std::string&, ACodePostal))   \
  M(void, ModifierVille, (uint32_t, ANumeroResponsable), (uint32_t, ANumeroVille))                 \
  M(void, ModifierPays, (uint32_t, ANumeroResponsable), (uint32_t, ANumeroPays))                   \
  M(void, ModifierEmail, (uint32_t, ANumeroResponsable), (const std::string&, AEmail),             \
    (bool, ACorrDefautEmailAutorise))                                                              \
  M(void, ModifierTelephoneFixe, (uint32_t, ANumeroResponsable),                                   \
    (const std::string&, ATelephoneFixe))                                                          \
  M(void, ModifierTelephonePortable, (uint32_t, ANumeroResponsable),                               \
    (const std::string&, ATelephonePortable))                                                      \
  M(void, ModifierIndicatif, (uint32_t, ANumeroResponsable), (const std::string&, AAIndicatif))    \
  M(void, ModifierTelephoneBureau, (uint32_t, ANumeroResponsable),                                 \
    (const std::string&, ATelephoneBureau))                                                        \
  M(TRef<IResultat>, ModifierLogin, (uint32_t, ANumeroResponsable),                                \
    (const TypeLoginChiffre&, ALogin))                                                             \
  M(TRef<IResultat>, ModifierLoginSelonModeTableau,                                                \
    (const std::vector<uint32_t>&, ATableauResponsables), (TypeModeCalculLogin, AMode),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ModifierMotDePasse, (uint32_t, ANumeroResponsable),                           \
    (const TypeMotDePasseChiffre&, AMotDePasse), (bool, AMasquerMotDePasse))                       \
  M(TRef<IResultat>, ModifierMotDePasseAleatoireTableau,                                           \
    (const std::vector<uint32_t>&, ATableauResponsables), (TypeOptionOperationTableau, AOption))   \
  M(TRef<IResultat>, ModifierLoginENT, (uint32_t, ANumeroResponsable),                             \
    (const TypeLoginChiffre&, ALoginENT))                                                          \
  M(TRef<IResultat>, ModifierLoginCAS, (uint32_t, ANumeroResponsable),                             \
    (const TypeLoginChiffre&, ALoginCAS))                                                          \
  M(void, ModifierSituation, (uint32_t, ANumeroResponsable), (uint32_t, ANumeroSituation))         \
  M(TRef<IResultat>, ModifierSituationTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauResponsables), (uint32_t, ANumeroSituation),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierProfession, (uint32_t, ANumeroResponsable), (uint32_t, ANumeroProfession))       \
  M(TRef<IResultat>, ModifierProfessionTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauResponsables), (uint32_t, ANumeroProfession),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierAutorisationEmail, (uint32_t, ANumeroResponsable), (bool, AAutorisationEmail))   \
  M(TRef<IResultat>, ModifierAutorisationEmailTableau,                                             \
    (const std::vector<uint32_t>&, ATableauResponsables), (bool, AAutorisationEmail),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierAutorisationSMS, (uint32_t, ANumeroResponsable), (bool, AAutorisationSMS))       \
  M(TRef<IResultat>, ModifierAutorisationSMSTableau,                                               \
    (const std::vector<uint32_t>&, ATableauResponsables), (bool, AAutorisationSMS),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierAutorisationCourrierPapier, (uint32_t, ANumeroResponsable),                      \
    (bool, AAutorisationCourrierPapier))                                                           \
  M(TRef<IResultat>, ModifierAutorisationCourrierPapierTableau,                                    \
    (const std::vector<uint32_t>&, ATableauResponsables), (bool, AAutorisationCourrierPapier),     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierIdPrv, (uint32_t, ANumeroResponsable), (uint32_t, AIdPrv))                       \
  M(void, ModifierAdressePrivee, (uint32_t, ANumeroResponsable), (bool, AAdressePrivee))           \
  M(void, ModifierNbEnfantsACharge, (uint32_t, ANumeroResponsable), (uint32_t, ANbEnfantsACharge)) \
  M(void, ModifierNbEnfantsSecondDegre, (uint32_t, ANumeroResponsable),                            \
    (uint32_t, ANbEnfantsSecondDegre))                                                             \
  M(void, ModifierNbEnfantsEtablissement, (uint32_t, ANumeroResponsable),                          \
    (uint32_t, ANbEnfantsEtablissement))                                                           \
  M(void, AffecterAuthentifiantInitialDeGenre, (uint32_t, ANumeroResponsable),                     \
    (TypeGenreAuthentifiant, AGenreAuthentifiant))                                                 \
  M(void, AffecterAuthentifiantParDefaut, (uint32_t, ANumeroResponsable))                          \
  M(void, AffecterAuthentifiantENTParDefaut, (uint32_t, ANumeroResponsable))                       \
  M(void, AffecterAuthentifiantCASParDefaut, (uint32_t, ANumeroResponsable))                       \
  M(void, ModifierAuthentifiant, (uint32_t, ANumeroResponsable),                                   \
    (TypeAuthentifiant&, AAuthentifiant), (bool, AActualiserDate))                                 \
  M(void, ModifierAuthentifiantENT, (uint32_t, ANumeroResponsable),                                \
    (TypeAuthentifiant&, AAuthentifiantENT), (bool, AActualiserDate))                              \
  M(void, ModifierAuthentifiantImportENT, (uint32_t, ANumeroResponsable),                          \
    (TypeAuthentifiant&, AAuthentifiantImportENT), (bool, AActualiserDate))                        \
  M(void, ModifierAuthentifiantCAS, (uint32_t, ANumeroResponsable),                                \
    (TypeAuthentifiant&, AAuthentifiantCAS), (bool, AActualiserDate))                              \
  M(void, ModifierCoordonnees, (uint32_t, ANumeroResponsable), (uint32_t, ANumeroCoordonnees),     \
    (bool, AAvecSuppression))                                                                      \
  M(void, ModifierEstDelegue, (uint32_t, ANumeroResponsable), (bool, AEstDelegue))                 \
  M(TRef<IResultat>, ModifierEstDelegueTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauResponsables), (bool, AEstDelegue),                     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDestinataireInfosGenerales, (uint32_t, ANumeroResponsable),                      \
    (bool, ADestinataireInfosGenerales))                                                           \
  M(TRef<IResultat>, ModifierDestinataireInfosGeneralesTableau,                                    \
    (const std::vector<uint32_t>&, ATableauResponsables), (bool, ADestinataireInfosGenerales),     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, EnleverContraintesDelegue, (uint32_t, ANumeroResponsable),                               \
    (bool, ALaisserDansAnciensConseils))                                                           \
  M(void, ChangerStatutDelegue, (uint32_t, ANumeroResponsable), (bool, AEstDelegue),               \
    (bool, ALaisserDansAnciensConseils))                                                           \
  M(TRef<IResultat>, ChangerStatutDelegueTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauResponsables), (bool, AEstDelegue),                     \
    (bool, ALaisserDansAnciensConseils), (TypeOptionOperationTableau, AOption))                    \
  M(void, ReserverIdPrvSiNonAttribue, (uint32_t, ANumeroResponsable),                              \
    (TSortie<uint32_t>, AIdPrvTrouve))                                                             \
  M(TRef<IResultat>, ModifierPaysTableau, (const std::vector<uint32_t>&, ATableauResponsables),    \
    (uint32_t, ANumeroPays), (TypeOptionOperationTableau, AOption))                                \
  M(TRef<IResultat>, ModifierVilleTableau, (const std::vector<uint32_t>&, ATableauResponsables),   \
    (uint32_t, ANumeroVille), (TypeOptionOperationTableau, AOption))                               \
  M(TRef<IResultat>, ModifierIndicatifTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauResponsables), (const std::string&, AAIndicatif),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ModifierLoginENTTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauResponsables), (TypeOptionOperationTableau, AOption))   \
  M(void, ReinitialiserDestinatairesSMS)                                                           \
  M(void, ReinitialiserDestinatairesSMSPourResponsablesDEleves,                                    \
    (const std::vector<uint32_t>&, ATableauEleves))                                                \
  M(void, ReinitialiserDestinatairesSMSPourResponsables,                                           \
    (const std::vector<uint32_t>&, ATableauResponsables))                                          \
  M(TRef<IResultat>, SupprimerNonDeleguesSansEleve, (TypeOptionOperationTableau, AOption))         \
  M(void, Supprimer, (uint32_t, ANumeroResponsable))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauResponsables),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierIdentSconet, (uint32_t, ANumeroResponsable), (uint32_t, AIdentSconet))
CALVANE_INTERFACE_INVOCABLE(IServiceResponsable, ::calvane::IInterface,
                            "{26482D83-A4FC-4BD9-8887-A4F9CEDB65AB}",
                            CALVANE_METHODES_IServiceResponsable);

#define CALVANE_PP_DECLARER_SURCHARGE_RESPONSABLE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation of the responsible persons' service refuses with EOperationNonApplicable
// naming it: the base of a service that serves only some of them.
class TServiceResponsableNonApplicable : public virtual IServiceResponsable {
 public:
  CALVANE_METHODES_IServiceResponsable(CALVANE_PP_DECLARER_SURCHARGE_RESPONSABLE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_RESPONSABLE

// Registers the interface's description; called at start-up.
void EnregistrerServiceResponsable();

}  // namespace calvane
