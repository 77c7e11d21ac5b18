#include "services/viescolaire/ImplServiceMrv_NaturePunition.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"

namespace calvane {

bool TServiceNaturePunition::EstGenreProgrammable(TypeGenrePunition AGenre) {
  return AGenre == GP_Retenues || AGenre == GP_TIG || AGenre == GP_Devoir;
}

TXiNaturePunition& TServiceNaturePunition::Natures() const {
  return TableDeBase<TXiNaturePunition>(Base());
}

void TServiceNaturePunition::CreerSurModele(TypeNaturePunition& ANaturePunition,
                                            uint32_t& ANumeroCree) {
  ANaturePunition.Programmable = EstGenreProgrammable(ANaturePunition.GenrePunition);
  ANumeroCree = Natures().Creer(ANaturePunition);
}

void TServiceNaturePunition::Creer(const std::string& ALibelle, TypeGenrePunition AGenre,
                                   uint32_t& ANumeroCree) {
  TypeNaturePunition nature = Natures().NouvelArticle();
  nature.Libelle = ALibelle;
  nature.GenrePunition = AGenre;
  nature.Programmable = EstGenreProgrammable(AGenre);
  ANumeroCree = Natures().Creer(nature);
}

void TServiceNaturePunition::ModifierSurModele(uint32_t ANumeroNaturePunition,
                                               TypeNaturePunition& ANaturePunition) {
  ModifierArticleService(*this, Natures(), ANumeroNaturePunition, ANaturePunition, false);
}

void TServiceNaturePunition::ModifierLibelle(uint32_t ANumeroNaturePunition,
                                             const std::string& ALibelle) {
  ModifierChampService(
      *this, Natures(), ANumeroNaturePunition,
      [&](TypeNaturePunition& ANature) { ANature.Libelle = ALibelle; }, true);
}

void TServiceNaturePunition::ModifierLettreType(uint32_t ANumeroNaturePunition,
                                                uint32_t ANumeroLettreType) {
  TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreType, true);
  ModifierChampService(*this, Natures(), ANumeroNaturePunition, [&](TypeNaturePunition& ANature) {
    ANature.NumeroLettreType = ANumeroLettreType;
  });
}

TRef<IResultat> TServiceNaturePunition::ModifierLettreTypeTableau(
    const std::vector<uint32_t>& ATableauNatures, uint32_t ANumeroLettreType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauNatures, AOption, Natures(), [&](uint32_t ANature) {
    ModifierLettreType(ANature, ANumeroLettreType);
  });
}

void TServiceNaturePunition::ModifierSMSType(uint32_t ANumeroNaturePunition,
                                             uint32_t ANumeroSMSType) {
  TableDeBase<TXiSMSType>(Base()).VerifierArticleExiste(ANumeroSMSType, true);
  ModifierChampService(*this, Natures(), ANumeroNaturePunition, [&](TypeNaturePunition& ANature) {
    ANature.NumeroSMSType = ANumeroSMSType;
  });
}

TRef<IResultat> TServiceNaturePunition::ModifierSMSTypeTableau(
    const std::vector<uint32_t>& ATableauNatures, uint32_t ANumeroSMSType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauNatures, AOption, Natures(), [&](uint32_t ANature) {
    ModifierSMSType(ANature, ANumeroSMSType);
  });
}

void TServiceNaturePunition::ModifierGenre(uint32_t ANumeroNaturePunition,
                                           TypeGenrePunition AGenrePunition) {
  VerifierArticleModifiable(*this, Natures(), ANumeroNaturePunition);
  TypeNaturePunition nature = Natures().Donnees(ANumeroNaturePunition);
  if (nature.GenrePunition == AGenrePunition) return;
  nature.GenrePunition = AGenrePunition;
  nature.NumeroLettreType = 0;
  nature.NumeroSMSType = 0;
  // That genre belongs to the predefined nature of exclusion from a course.
  if (AGenrePunition == GP_ExclusionCours) return;
  Natures().Modifier(ANumeroNaturePunition, nature);
  if (AGenrePunition != GP_Autre)
    ModifierProgrammable(ANumeroNaturePunition, EstGenreProgrammable(AGenrePunition));
}

void TServiceNaturePunition::ModifierProgrammable(uint32_t ANumeroNaturePunition,
                                                  bool AProgrammable) {
  Natures().VerifierArticleExiste(ANumeroNaturePunition, false);
  if (!Natures().ArticleModifiable(ANumeroNaturePunition)) return;
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(*this, Natures(), ANumeroNaturePunition, [&](TypeNaturePunition& ANature) {
      ANature.Programmable = AProgrammable;
    });
    const std::vector<uint32_t> punitions =
        TableDeBase<TXiPunition>(Base()).PunitionsDeNature(ANumeroNaturePunition);
    auto& programmations = TableDeBase<TXiProgrammationPunition>(Base());
    std::vector<uint32_t> seances;
    for (const uint32_t punition : punitions)
      for (const uint32_t seance : programmations.NumerosDePunition(punition))
        seances.push_back(seance);
    if (!AProgrammable && !seances.empty())
      ServiceDe<IServiceProgrammationPunition>(*this)->SupprimerTableau(seances,
                                                                        OOT_AnnulerSiErreur);
    if (AProgrammable)
      for (const uint32_t punition : punitions) {
        uint32_t cree = 0;
        ServiceDe<IServiceProgrammationPunition>(*this)->Creer(punition, cree);
      }
    return {};
  });
}

void TServiceNaturePunition::Supprimer(uint32_t ANumeroNaturePunition) {
  SupprimerArticleService(*this, Natures(), ANumeroNaturePunition, [&] {
    const std::vector<uint32_t> punitions =
        TableDeBase<TXiPunition>(Base()).PunitionsDeNature(ANumeroNaturePunition);
    if (!punitions.empty())
      ServiceDe<IServicePunition>(*this)->SupprimerTableau(punitions, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceNaturePunition::SupprimerTableau(
    const std::vector<uint32_t>& ATableauNaturesPunition, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauNaturesPunition, AOption, Natures(),
                                 [&](uint32_t ANature) { Supprimer(ANature); });
}

void TServiceNaturePunition::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "NaturePunition"},
      {"Creer", "ANumeroCree", "NaturePunition"},
      {"ModifierSurModele", "ANumeroNaturePunition", "NaturePunition"},
      {"ModifierLibelle", "ANumeroNaturePunition", "NaturePunition"},
      {"ModifierLettreType", "ANumeroNaturePunition", "NaturePunition"},
      {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
      {"ModifierLettreTypeTableau", "ATableauNatures.Elements", "NaturePunition"},
      {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
      {"ModifierSMSType", "ANumeroNaturePunition", "NaturePunition"},
      {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
      {"ModifierSMSTypeTableau", "ATableauNatures.Elements", "NaturePunition"},
      {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
      {"ModifierGenre", "ANumeroNaturePunition", "NaturePunition"},
      {"ModifierProgrammable", "ANumeroNaturePunition", "NaturePunition"},
      {"Supprimer", "ANumeroNaturePunition", "NaturePunition"},
      {"SupprimerTableau", "ATableauNaturesPunition.Elements", "NaturePunition"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceNaturePunition>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"NaturePunition", &Natures()},
                           {"LettreType", TableDeBaseSiPresente<TXiLettreType>(Base())},
                           {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ANaturePunition", RuzBase(), &Natures());
  DeclarerArticleService(description, "ModifierSurModele", "ANaturePunition", RuzBase(),
                         &Natures());
}

}  // namespace calvane
