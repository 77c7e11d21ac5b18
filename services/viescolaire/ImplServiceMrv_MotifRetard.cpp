#include "services/viescolaire/ImplServiceMrv_MotifRetard.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/ArticleOuZero.h"
#include "services/viescolaire/DeclarationsMotifEleve.h"
#include "services/viescolaire/ProtectionMotifEleve.h"
#include "storage/tables/absences/ServiceRetard.h"

namespace calvane {

namespace {

TXiMotifRetard& MotifsRetard(const TServiceBase& AService) {
  return TableDeBase<TXiMotifRetard>(AService.Base());
}

}  // namespace

void TServiceMotifRetard::CreerSurModele(TypeMotifRetard& AMotifRetard, uint32_t& ANumeroCree) {
  ANumeroCree = MotifsRetard(*this).Creer(AMotifRetard);
}

void TServiceMotifRetard::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeMotifRetard motif = MotifsRetard(*this).NouvelArticle();
  motif.Libelle = ALibelle;
  ANumeroCree = MotifsRetard(*this).Creer(motif);
}

void TServiceMotifRetard::Modifier(uint32_t ANumeroMotifRetard, TypeMotifRetard& AMotifRetard) {
  ModifierMotifEleve(*this, MotifsRetard(*this), ANumeroMotifRetard, AMotifRetard,
                     [](const TypeMotifRetard&, TypeMotifRetard&) {});
}

#define CALVANE_MOTIFRETARD_SETTER(Nom, Type, Parametre, Champ, AProtege)                   \
  CALVANE_SETTER_MOTIF_ELEVE(TServiceMotifRetard, MotifsRetard, TypeMotifRetard, Nom, Type, \
                             Parametre, Champ, AProtege)
CALVANE_MOTIFRETARD_SETTER(ModifierLibelle, const std::string&, ALibelle, Libelle, true)
CALVANE_MOTIFRETARD_SETTER(ModifierCode, const std::string&, ACode, Code, true)
CALVANE_MOTIFRETARD_SETTER(ModifierCouleur, TColor, ACouleur, Couleur, false)
CALVANE_MOTIFRETARD_SETTER(ModifierDispense, bool, ADispense, Dispense, true)
CALVANE_MOTIFRETARD_SETTER(ModifierDisponibiliteParentale, bool, AEstDisponible,
                           ADispositionParents, true)
#undef CALVANE_MOTIFRETARD_SETTER

void TServiceMotifRetard::ModifierLettreType(uint32_t ANumeroMotifRetard,
                                             uint32_t ANumeroLettreType) {
  VerifierArticleModifiable(*this, MotifsRetard(*this), ANumeroMotifRetard);
  VerifierArticleOuZero<TXiLettreType>(*this, ANumeroLettreType);
  ModifierChampService(
      *this, MotifsRetard(*this), ANumeroMotifRetard,
      [&](TypeMotifRetard& AMotif) { AMotif.NumeroLettreType = ANumeroLettreType; });
}

TRef<IResultat> TServiceMotifRetard::ModifierLettreTypeTableau(
    const std::vector<uint32_t>& ATableauMotifs, uint32_t ANumeroLettreType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauMotifs, AOption, MotifsRetard(*this), [&](uint32_t AMotif) {
    ModifierLettreType(AMotif, ANumeroLettreType);
  });
}

void TServiceMotifRetard::ModifierSMSType(uint32_t ANumeroMotifRetard, uint32_t ANumeroSMSType) {
  VerifierArticleModifiable(*this, MotifsRetard(*this), ANumeroMotifRetard);
  VerifierArticleOuZero<TXiSMSType>(*this, ANumeroSMSType);
  ModifierChampService(*this, MotifsRetard(*this), ANumeroMotifRetard,
                       [&](TypeMotifRetard& AMotif) { AMotif.NumeroSMSType = ANumeroSMSType; });
}

TRef<IResultat> TServiceMotifRetard::ModifierSMSTypeTableau(
    const std::vector<uint32_t>& ATableauMotifs, uint32_t ANumeroSMSType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauMotifs, AOption, MotifsRetard(*this),
                                [&](uint32_t AMotif) { ModifierSMSType(AMotif, ANumeroSMSType); });
}

void TServiceMotifRetard::Supprimer(uint32_t ANumeroMotifRetard) {
  SupprimerArticleService(*this, MotifsRetard(*this), ANumeroMotifRetard, [&] {
    if (const std::vector<uint32_t> retards =
            TableDeBase<TXiRetard>(Base()).RetardsDeMotif(ANumeroMotifRetard);
        !retards.empty())
      ServiceDe<IServiceRetard>(*this)->ModifierMotifTableau(
          retards, MotifsRetard(*this).GetMotifNonEncoreConnu(), OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceMotifRetard::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMotifsRetard, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauMotifsRetard, AOption, MotifsRetard(*this),
                                 [&](uint32_t AMotif) { Supprimer(AMotif); });
}

void TServiceMotifRetard::ForcerModifier(uint32_t ANumeroMotifRetard,
                                         TypeMotifRetard& AMotifRetard) {
  ModifierArticleService(*this, MotifsRetard(*this), ANumeroMotifRetard, AMotifRetard, false);
}

void TServiceMotifRetard::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMotifRetard>(false, 10);
  DeclarerServiceMotifEleve(*proxy->GetInfoServiceInvocable(), RuzBase(), Base(),
                            &MotifsRetard(*this), "ANumeroMotifRetard",
                            "ATableauMotifsRetard.Elements", "AMotifRetard",
                            {"Modifier", "ModifierLibelle", "ModifierCode", "ModifierCouleur",
                             "ModifierLettreType", "ModifierSMSType", "ModifierDispense",
                             "ModifierDisponibiliteParentale", "Supprimer", "ForcerModifier"});
}

}  // namespace calvane
