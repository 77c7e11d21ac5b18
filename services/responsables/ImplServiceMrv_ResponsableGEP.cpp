#include "services/responsables/ImplServiceMrv_ResponsableGEP.h"

#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/gep/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

TXiResponsableGEP& ResponsablesGEP(TBaseXi& ABase) {
  return TableDeBase<TXiResponsableGEP>(ABase);
}

// 0 passes; any other number must be a live row.
template <class X>
void VerifierReferenceGEP(TBaseXi& ABase, uint32_t ANumero) {
  if (ANumero != 0) TableDeBase<X>(ABase).VerifierArticleExiste(ANumero, false);
}

// The mirror rows carry no Ident: read, change, write.
template <class F>
void ChangerResponsableGEP(TBaseXi& ABase, uint32_t ANumero, F&& AChangement) {
  TypeResponsableGEP ligne;
  ResponsablesGEP(ABase).LireArticle(ANumero, ligne);
  AChangement(ligne);
  ResponsablesGEP(ABase).Modifier(ANumero, ligne);
}

}  // namespace

void TServiceResponsableGEP::CreerSurModele(TypeResponsableGEP& AResponsableGEP,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = ResponsablesGEP(Base()).Creer(AResponsableGEP);
}

void TServiceResponsableGEP::ModifierSurModele(uint32_t ANumeroResponsableGEP,
                                               TypeResponsableGEP& AResponsableGEP) {
  ResponsablesGEP(Base()).VerifierArticleExiste(ANumeroResponsableGEP, false);
  ResponsablesGEP(Base()).Modifier(ANumeroResponsableGEP, AResponsableGEP);
}

#define CALVANE_PP_CHAMP_RESPONSABLE_GEP(Nom, Type, Parametre, Champ, Avant)              \
  void TServiceResponsableGEP::Nom(uint32_t ANumeroResponsableGEP, Type Parametre) {      \
    Avant;                                                                                \
    ChangerResponsableGEP(Base(), ANumeroResponsableGEP,                                  \
                          [&](TypeResponsableGEP& ALigne) { ALigne.Champ = Parametre; }); \
  }

CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierAdresse1, const std::string&, AAdresse1, Adresse1, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierAdresse2, const std::string&, AAdresse2, Adresse2, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierAdresse3, const std::string&, AAdresse3, Adresse3, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierAdresse4, const std::string&, AAdresse4, Adresse4, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierCodePostal, const std::string&, ACodePostal, CodePostal,
                                 (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierLibelleVille, const std::string&, AVille, Ville, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierDepartement, const std::string&, ADepartement, Departement,
                                 (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierEmail, const std::string&, AEmail, Email, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierTelephone, const std::string&, ATelephone, Telephone,
                                 (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierTelephonePortable, const std::string&, ATelephonePortable,
                                 TelephonePortable, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierAutreTelephone, const std::string&, AAutreTelephone,
                                 AutreTelephone, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierAvecSMS, bool, AAvecSMS, AvecSMS, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierAdressePrivee, bool, AAdressePrivee, AdressePrivee,
                                 (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierIdPrv, uint32_t, AIdPrv, IdPrv, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierIdentSconet, uint32_t, AIdentSconet, IdentSconet, (void)0)
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierPays, uint32_t, ANumeroPays, NumeroPays,
                                 VerifierReferenceGEP<TXiPays>(Base(), ANumeroPays))
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierVille, uint32_t, ANumeroVille, NumeroVille,
                                 VerifierReferenceGEP<TXiVille>(Base(), ANumeroVille))
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierProfession, uint32_t, ANumeroProfession, NumeroProfession,
                                 VerifierReferenceGEP<TXiProfession>(Base(), ANumeroProfession))
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierSituation, uint32_t, ANumeroSituation, NumeroSituation,
                                 VerifierReferenceGEP<TXiSituation>(Base(), ANumeroSituation))
CALVANE_PP_CHAMP_RESPONSABLE_GEP(ModifierCivilite, uint32_t, ANumeroCivilite, NumeroCivilite,
                                 VerifierReferenceGEP<TXiCivilite>(Base(), ANumeroCivilite))

#undef CALVANE_PP_CHAMP_RESPONSABLE_GEP

#define CALVANE_PP_TABLEAU_RESPONSABLE_GEP(Nom, Parametre)                                       \
  TRef<IResultat> TServiceResponsableGEP::Nom##Tableau(                                          \
      const std::vector<uint32_t>& ATableauResponsablesGEP, uint32_t Parametre,                  \
      TypeOptionOperationTableau AOption) {                                                      \
    return ModifierTableauService(ATableauResponsablesGEP, AOption, ResponsablesGEP(Base()),     \
                                  [&](uint32_t AResponsable) { Nom(AResponsable, Parametre); }); \
  }

CALVANE_PP_TABLEAU_RESPONSABLE_GEP(ModifierProfession, ANumeroProfession)
CALVANE_PP_TABLEAU_RESPONSABLE_GEP(ModifierSituation, ANumeroSituation)
CALVANE_PP_TABLEAU_RESPONSABLE_GEP(ModifierCivilite, ANumeroCivilite)

#undef CALVANE_PP_TABLEAU_RESPONSABLE_GEP

void TServiceResponsableGEP::Supprimer(uint32_t ANumeroResponsableGEP) {
  ResponsablesGEP(Base()).VerifierArticleExiste(ANumeroResponsableGEP, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // Its pupils keep their links, without guardian.
    if (auto* liens = TableDeBaseSiPresente<TXiRelationEleveGEPResponsableGEP>(Base())) {
      const std::vector<uint32_t> lignes = liens->RelationsDeResponsableGEP(ANumeroResponsableGEP);
      if (!lignes.empty())
        ServiceDe<IServiceRelationEleveGEPResponsableGEP>(*this)->ModifierResponsableGEPTableau(
            lignes, 0, OOT_AnnulerSiErreur);
    }
    ResponsablesGEP(Base()).Supprimer(ANumeroResponsableGEP);
    return {};
  });
}

TRef<IResultat> TServiceResponsableGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauResponsablesGEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauResponsablesGEP, AOption, ResponsablesGEP(Base()),
                                 [this](uint32_t AResponsable) { Supprimer(AResponsable); });
}

TRef<IResultat> TServiceResponsableGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTousService(AOption, ResponsablesGEP(Base()),
                              [this](uint32_t AResponsable) { Supprimer(AResponsable); });
}

void TServiceResponsableGEP::DeclarerProxies() {
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceResponsableGEP::IID));
}

}  // namespace calvane
