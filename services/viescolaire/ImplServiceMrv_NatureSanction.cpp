/*
 * Writes, edits and deletes natures of sanction through the table of the service's base.
 * Single-row edits go through shared service helpers, and the array operations loop over the
 * single-row operation, so both follow the same checks. Deleting a nature hands its sanctions to
 * the sanction service instead of removing their rows here. DeclarerProxies tells the invocation
 * layer which parameters hold article numbers and of which table, and its strings must follow the
 * interface.
 */
#include "services/viescolaire/ImplServiceMrv_NatureSanction.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// The table is looked up in the base at each call, so no pointer to it is kept between operations.
TXiNatureSanction& TServiceNatureSanction::Natures() const {
  return TableDeBase<TXiNatureSanction>(Base());
}

// The row comes from the caller as it stands. If the table throws, ANumeroCree keeps the value the
// caller gave it.
void TServiceNatureSanction::CreerSurModele(TypeNatureSanction& ANatureSanction,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = Natures().Creer(ANatureSanction);
}

void TServiceNatureSanction::Creer(const std::string& ALibelle, TypeGenreSanction AGenre,
                                   uint32_t& ANumeroCree) {
  // Starting from the table's own new row leaves the fields not set below at the values the table
  // gives them, which a hand-built row would miss.
  TypeNatureSanction nature = Natures().NouvelArticle();
  nature.Libelle = ALibelle;
  nature.GenreSanction = AGenre;
  ANumeroCree = Natures().Creer(nature);
}

void TServiceNatureSanction::ModifierSurModele(uint32_t ANumeroNatureSanction,
                                               TypeNatureSanction& ANatureSanction) {
  ModifierArticleService(*this, Natures(), ANumeroNatureSanction, ANatureSanction, false);
}

// ModifierGenre works the same way: the lambda changes one field and the helper looks after the
// rest of the row. It captures the parameter by reference, so it must not outlive the call.
void TServiceNatureSanction::ModifierLibelle(uint32_t ANumeroNatureSanction,
                                             const std::string& ALibelle) {
  ModifierChampService(
      *this, Natures(), ANumeroNatureSanction,
      [&](TypeNatureSanction& ANature) { ANature.Libelle = ALibelle; }, true);
}

void TServiceNatureSanction::ModifierGenre(uint32_t ANumeroNatureSanction,
                                           TypeGenreSanction AGenreSanction) {
  ModifierChampService(
      *this, Natures(), ANumeroNatureSanction,
      [&](TypeNatureSanction& ANature) { ANature.GenreSanction = AGenreSanction; }, true);
}

void TServiceNatureSanction::ModifierLettreType(uint32_t ANumeroNatureSanction,
                                                uint32_t ANumeroLettreType) {
  // The letter is checked before the nature is touched, so a refused letter leaves the row as it
  // was. The return value is not used: a refusal can stop the method only by an exception.
  TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreType, true);
  ModifierChampService(*this, Natures(), ANumeroNatureSanction, [&](TypeNatureSanction& ANature) {
    ANature.NumeroLettreType = ANumeroLettreType;
  });
}

TRef<IResultat> TServiceNatureSanction::ModifierLettreTypeTableau(
    const std::vector<uint32_t>& ATableauNatures, uint32_t ANumeroLettreType,
    TypeOptionOperationTableau AOption) {
  // Going through ModifierLettreType repeats the letter's check for each nature. A bad letter
  // therefore shows up as a failure of the elements, handled according to AOption, and not as one
  // error ahead of the loop.
  return ModifierTableauService(ATableauNatures, AOption, Natures(), [&](uint32_t ANature) {
    ModifierLettreType(ANature, ANumeroLettreType);
  });
}

void TServiceNatureSanction::ModifierSMSType(uint32_t ANumeroNatureSanction,
                                             uint32_t ANumeroSMSType) {
  // Same order as for the letter: the SMS is checked first, then the nature is written.
  TableDeBase<TXiSMSType>(Base()).VerifierArticleExiste(ANumeroSMSType, true);
  ModifierChampService(*this, Natures(), ANumeroNatureSanction, [&](TypeNatureSanction& ANature) {
    ANature.NumeroSMSType = ANumeroSMSType;
  });
}

TRef<IResultat> TServiceNatureSanction::ModifierSMSTypeTableau(
    const std::vector<uint32_t>& ATableauNatures, uint32_t ANumeroSMSType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauNatures, AOption, Natures(), [&](uint32_t ANature) {
    ModifierSMSType(ANature, ANumeroSMSType);
  });
}

void TServiceNatureSanction::Supprimer(uint32_t ANumeroNatureSanction) {
  SupprimerArticleService(*this, Natures(), ANumeroNatureSanction, [&] {
    // The numbers are held in a local vector because the deletions that follow change the table
    // they were read from. An empty list skips the call to the sanction service.
    const std::vector<uint32_t> sanctions =
        TableDeBase<TXiSanction>(Base()).SanctionsDeNature(ANumeroNatureSanction);
    if (!sanctions.empty())
      ServiceDe<IServiceSanction>(*this)->SupprimerTableau(sanctions, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceNatureSanction::SupprimerTableau(
    const std::vector<uint32_t>& ATableauNaturesSanction, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauNaturesSanction, AOption, Natures(),
                                 [&](uint32_t ANature) { Supprimer(ANature); });
}

void TServiceNatureSanction::DeclarerProxies() {
  // Built once and shared by the instances. These strings are not checked by the compiler:
  // renaming an operation or a parameter means changing it here too. The suffix ".Elements"
  // designates the items of an array, and an operation with two article numbers, such as
  // ModifierLettreType, takes two rows.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "NatureSanction"},
      {"Creer", "ANumeroCree", "NatureSanction"},
      {"ModifierSurModele", "ANumeroNatureSanction", "NatureSanction"},
      {"ModifierLibelle", "ANumeroNatureSanction", "NatureSanction"},
      {"ModifierGenre", "ANumeroNatureSanction", "NatureSanction"},
      {"ModifierLettreType", "ANumeroNatureSanction", "NatureSanction"},
      {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
      {"ModifierLettreTypeTableau", "ATableauNatures.Elements", "NatureSanction"},
      {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
      {"ModifierSMSType", "ANumeroNatureSanction", "NatureSanction"},
      {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
      {"ModifierSMSTypeTableau", "ATableauNatures.Elements", "NatureSanction"},
      {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
      {"Supprimer", "ANumeroNatureSanction", "NatureSanction"},
      {"SupprimerTableau", "ATableauNaturesSanction.Elements", "NatureSanction"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceNatureSanction>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The table pointers depend on the base, so they are passed here and not kept in the static
  // list. The nature table is required, while the letter and SMS tables may be missing from the
  // base. The keys must match the third column of the list above.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"NatureSanction", &Natures()},
                           {"LettreType", TableDeBaseSiPresente<TXiLettreType>(Base())},
                           {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())}});
  // These two operations carry a whole row, which is declared apart from the plain numbers.
  DeclarerArticleService(description, "CreerSurModele", "ANatureSanction", RuzBase(), &Natures());
  DeclarerArticleService(description, "ModifierSurModele", "ANatureSanction", RuzBase(),
                         &Natures());
}

}  // namespace calvane
