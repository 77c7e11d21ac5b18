/*
 * Holds the two interface tables of a school base and applies the fixed routing between its client
 * list and its local list. RouterServicesBase picks the case from the base kind and either
 * exchanges proxies through CopierProxiesServices or blanks entries of the local list. Both lists
 * belong to the caller, are changed in place and must already be filled, because a copy reads the
 * proxy from one list and writes it under the same GUID in the other.
 */
#include "transport/client/RoutageServicesBase.h"

namespace calvane {

// The element count is part of the type and is repeated in the header's extern declaration, so
// adding or removing an interface means changing both. No GUID here may also appear in
// KInterfacesServicesToujoursLocales, or kind 1 would route it in both directions.
const std::array<TGUID, 8> KInterfacesServicesToujoursServeur = {
    TGUID::Depuis("{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}"),  // IServiceLettreEnvoyeeServeur
    TGUID::Depuis("{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}"),  // IServiceLettreTypeServeur
    TGUID::Depuis("{586DBC57-E330-4A76-963C-0C97EF92B4DD}"),  // IServiceFichierExterneServeur
    TGUID::Depuis("{4F8719F6-7C34-4F8E-B097-EB615D057844}"),  // IServiceDocumentJointServeur
    TGUID::Depuis(
        "{68644148-24D3-4918-AFC5-9287F2DDABC3}"),  // IServiceDocJointEtablissementServeur
    TGUID::Depuis("{6D5F131D-E33B-4018-9F32-5431269AEBF5}"),  // served by the data server only
    TGUID::Depuis("{75320013-4E5E-4F36-BE48-93EEA57B1E09}"),  // IServiceInternetCategorieServeur
    TGUID::Depuis("{E9078B55-820D-47D5-959B-0D0C98BAC395}"),  // IServiceQCMServeur
};

const std::array<TGUID, 21> KInterfacesServicesToujoursLocales = {
    TGUID::Depuis("{6677FE23-85AD-4129-883F-41752E39E74A}"),  // IServiceRencontre
    TGUID::Depuis("{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}"),  // IServiceAnnulationCours
    TGUID::Depuis("{1D33971E-4492-45CD-82A2-706F86228B28}"),  // IServiceCoordonneesMemoire
    TGUID::Depuis("{7D1DE729-F829-4D25-A351-3D78B6F3A28D}"),  // IServiceEleveGEP
    TGUID::Depuis("{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}"),  // IServiceResponsableGEP
    TGUID::Depuis(
        "{A640AF7B-4FB7-44E5-8C34-7CC1CA42A7EE}"),  // IServiceRelationEleveGEPResponsableGEP
    TGUID::Depuis("{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}"),  // IServiceRelationGroupeComposante
    TGUID::Depuis("{6D74E0B2-0CC5-4118-ADED-D6856E2377A2}"),  // IServiceCoursLocal
    TGUID::Depuis("{9D19CE53-4446-41BE-96F0-017846A56FA3}"),  // IServiceCoursBasNiveau
    TGUID::Depuis("{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}"),  // IServiceIntegriteEtablissement
    TGUID::Depuis("{FB24387D-7F20-4B21-8861-585EA78C2DFC}"),  // IServiceIntegriteDiscipline
    TGUID::Depuis(
        "{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}"),  // IServiceIntegriteInspecteurPedagogique
    TGUID::Depuis("{E33DDAB6-B04F-493B-AEC5-C64233D44A81}"),  // IServiceIntegriteVille
    TGUID::Depuis("{C298C115-C731-4716-BE33-5344AC98AEB9}"),  // IServiceIntegriteRessourcesDEleve
    TGUID::Depuis("{FE456C05-74A5-403C-A9CC-EDC333D73F0F}"),  // IServiceIntegriteGestionGroupe
    TGUID::Depuis("{2368002D-FE25-4A28-B3F0-E593533350B6}"),  // IServiceIntegriteGestionParties
    TGUID::Depuis("{3E868718-3020-4EA1-A993-8480560D9080}"),  // IServiceIntegriteGAEV
    TGUID::Depuis("{12A1FF5B-00EA-480E-B1D4-F09D59CDD41A}"),  // IServiceCorrectionAbsenceRessource
    TGUID::Depuis("{556EE6EB-DBEB-4F32-9FEF-FB53F8F9E933}"),  // IServiceLettreEnvoyeeLocal
    TGUID::Depuis("{559FD3AD-BB7A-43AB-B5A9-93ED78FE10A4}"),  // IServiceCoursHistorique
    TGUID::Depuis("{328CB2CD-119E-45C4-A0B2-27199E9F47D7}"),  // IServiceHabillageCours
};

void CopierProxiesServices(const TListeProxiesServicesInvocables& ASource,
                           TListeProxiesServicesInvocables& ACible, std::span<const TGUID> AGuids) {
  // GetProxy raises for an interface missing from the source, and nothing is rolled back: the
  // GUIDs before it in the span already have their new proxy in ACible, and those after it keep
  // the old one.
  for (const TGUID& guid : AGuids) ACible.SetProxy(guid, ASource.GetProxy(guid));
}

void RouterServicesBase(int32_t AGenreBase, TListeProxiesServicesInvocables& AListeCliente,
                        TListeProxiesServicesInvocables& AListeLocale) {
  if (AGenreBase == 1) {
    CopierProxiesServices(AListeCliente, AListeLocale, KInterfacesServicesToujoursServeur);
    // The tables share no GUID, so this second copy reads none of the entries that the first one
    // has just written into the local list.
    CopierProxiesServices(AListeLocale, AListeCliente, KInterfacesServicesToujoursLocales);
  } else if (AGenreBase >= 2 && AGenreBase <= 4) {
    // The client list is not touched here. The entries are overwritten with a null proxy whatever
    // they held, so this branch, unlike a copy, does not need the interfaces to be present in a
    // source list.
    for (const TGUID& guid : KInterfacesServicesToujoursServeur)
      AListeLocale.SetProxy(guid, nullptr);
  }
}

}  // namespace calvane
