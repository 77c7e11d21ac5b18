/*
 * Maintains the school's modalities and their link to the national ones, where 0 stands for no
 * link. Changes of link pass through ModifierModaliteGEP, which checks both ends, whether they
 * come from a caller, an array or TraiterCorrespondances. That last method reconciles the two
 * tables in two passes, first from the school's side and then from the national side, and relies
 * on the mark set between them. Deleting a modality first hands its courses to the modality
 * returned by ModaliteCG.
 */
#include "services/referentiels/ImplServiceMrv_Modalite.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/modalites/ServiceModaliteGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {

namespace {

TXiModalite& ModalitesEcole(TBaseXi& ABase) {
  return TableDeBase<TXiModalite>(ABase);
}

TXiModaliteGEP& ModalitesNationales(TBaseXi& ABase) {
  return TableDeBase<TXiModaliteGEP>(ABase);
}

// Ignores case, so "tp" and "TP" count as the same code and an existing link between them is kept.
bool MemeCode(const std::string& ACode1, const std::string& ACode2) {
  return ComparerChainesSelon(ACode1, ACode2, kComparaisonIgnorerCasse) == 0;
}

}  // namespace

void TServiceModalite::CreerSurModele(TypeModalite& AModalite, uint32_t& ANumeroCree) {
  ANumeroCree = ModalitesEcole(Base()).Creer(AModalite);
}

// Starts from the table's NouvelArticle, so fields not set here keep the values it gives.
// ANumeroModaliteGEP may be 0: TransfererVersZav creates the row with the empty code and the
// predefined "CG" row that way.
void TServiceModalite::Creer(uint32_t ANumeroModaliteGEP,
                             TypeOrigineCreationModalite AOrigineCreation, const std::string& ACode,
                             const std::string& ALibelle, uint32_t& ANumeroCree) {
  TXiModalite& modalites = ModalitesEcole(Base());
  TypeModalite modalite = modalites.NouvelArticle();
  modalite.NumeroModaliteGEP = ANumeroModaliteGEP;
  modalite.OrigineCreation = AOrigineCreation;
  modalite.Code = ACode;
  modalite.Libelle = ALibelle;
  ANumeroCree = modalites.Creer(modalite);
}

void TServiceModalite::ModifierModaliteGEP(uint32_t ANumeroModalite, uint32_t ANumeroModaliteGEP) {
  ModalitesEcole(Base()).VerifierArticleExiste(ANumeroModalite, false);
  // The true differs from the check on the school row because 0 is a legitimate value here: the
  // array version is called with 0 to clear links, and each of its elements arrives at this line.
  ModalitesNationales(Base()).VerifierArticleExiste(ANumeroModaliteGEP, true);
  ModifierChampService(
      *this, ModalitesEcole(Base()), ANumeroModalite,
      [&](TypeModalite& AModalite) { AModalite.NumeroModaliteGEP = ANumeroModaliteGEP; });
}

TRef<IResultat> TServiceModalite::ModifierModaliteGEPTableau(
    const std::vector<uint32_t>& ATableauModalites, uint32_t ANumeroModaliteGEP,
    TypeOptionOperationTableau AOption) {
  // Both existence checks of ModifierModaliteGEP run again for each element, including the one on
  // the shared national number.
  return ModifierTableauService(
      ATableauModalites, AOption, ModalitesEcole(Base()),
      [&](uint32_t AModalite) { ModifierModaliteGEP(AModalite, ANumeroModaliteGEP); }, false);
}

// Passes a trailing true to ModifierChampService that ModifierLibelle leaves out; keep that
// difference when changing either method.
void TServiceModalite::ModifierCode(uint32_t ANumeroModalite, const std::string& ACode) {
  ModifierChampService(
      *this, ModalitesEcole(Base()), ANumeroModalite,
      [&](TypeModalite& AModalite) { AModalite.Code = ACode; }, true);
}

void TServiceModalite::ModifierLibelle(uint32_t ANumeroModalite, const std::string& ALibelle) {
  ModifierChampService(*this, ModalitesEcole(Base()), ANumeroModalite,
                       [&](TypeModalite& AModalite) { AModalite.Libelle = ALibelle; });
}

void TServiceModalite::TraiterCorrespondances() {
  EnTransaction([&]() -> TRef<IResultat> {
    TBaseXi& base = Base();
    TXiModalite& modalites = ModalitesEcole(base);
    TXiModaliteGEP& nationales = ModalitesNationales(base);
    std::vector<uint32_t> appariees;
    std::vector<uint32_t> seules;
    // First pass, from the school's side. A link is kept if its national row exists and has the
    // same code; otherwise the row is matched again by code, then falls back on the national "CG".
    // Example: a row "TP" with link 0 takes the national "TP", while a row "XY" unknown nationally
    // takes "CG", or ends in seules if there is no national "CG". The empty modality is skipped
    // and keeps its link as it is.
    for (const uint32_t modalite : modalites.ListeNumeros()) {
      if (!modalites.ArticleExiste(modalite) || modalite == modalites.ModaliteVide()) continue;
      const TypeModalite ligne = modalites.Donnees(modalite);
      if (ligne.NumeroModaliteGEP != 0 && nationales.ArticleExiste(ligne.NumeroModaliteGEP) &&
          MemeCode(nationales.Donnees(ligne.NumeroModaliteGEP).Code, ligne.Code))
        continue;
      uint32_t nationale = nationales.ChercherParCode(ligne.Code);
      if (nationale == 0) nationale = nationales.ChercherParCode("CG");
      if (nationale != 0) {
        ModifierModaliteGEP(modalite, nationale);
        // The same national number can be added several times, as when several unknown codes fall
        // back on "CG".
        appariees.push_back(nationale);
      } else {
        seules.push_back(modalite);
      }
    }
    // Must come before the second pass, which skips national rows marked as processed. Links that
    // were already right are not in this list, so their national rows can still reach that pass.
    if (!appariees.empty())
      ServiceDe<IServiceModaliteGEP>(*this)->ModifierTraiteTableau(appariees, true,
                                                                   OOT_ContinuerSiErreur);
    // Clears links that no longer lead to a matching row, for instance one to a national row that
    // has been deleted.
    if (!seules.empty()) ModifierModaliteGEPTableau(seules, 0, OOT_ContinuerSiErreur);
    // Second pass, from the national side, for rows not marked yet. An existing school modality
    // with the code is linked only if it has no link, so a link already set is not overwritten;
    // without such a modality, one is created with an empty label.
    for (const uint32_t nationale : nationales.ListeNumeros()) {
      if (!nationales.ArticleExiste(nationale) || nationales.Donnees(nationale).Traite) continue;
      const std::string code = nationales.Donnees(nationale).Code;
      if (const uint32_t modalite = modalites.ModaliteDeCode(code); modalite != 0) {
        if (modalites.Donnees(modalite).NumeroModaliteGEP == 0)
          ModifierModaliteGEP(modalite, nationale);
      } else {
        uint32_t cree = 0;
        Creer(nationale, OCMod_Utilisateur, code, "", cree);
      }
    }
    return {};
  });
}

void TServiceModalite::Supprimer(uint32_t ANumeroModalite) {
  TXiModalite& modalites = ModalitesEcole(Base());
  modalites.VerifierArticleExiste(ANumeroModalite, false);
  SupprimerArticleService(*this, modalites, ANumeroModalite, [&] {
    // The courses are looked up by the modality's number, so this has to happen while they still
    // carry it. The change covers the full domain, and with no course the course service is not
    // called.
    const std::vector<uint32_t> cours =
        TableDeBase<TXiCours>(Base()).NumerosCoursDeModalite(ANumeroModalite);
    // The courses' own refusals are not the deletion's.
    if (!cours.empty())
      (void)ServiceDe<IServiceCours>(*this)->ModifierModalite(cours, TypeDomaine::Plein(),
                                                              modalites.ModaliteCG());
  });
}

void TServiceModalite::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceModalite>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Static because the entries are the same for each instance; the tables they refer to depend on
  // the base and are therefore passed separately below.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Modalite"},
      {"Creer", "ANumeroModaliteGEP", "ModaliteGEP"},
      {"Creer", "ANumeroCree", "Modalite"},
      {"ModifierModaliteGEP", "ANumeroModalite", "Modalite"},
      {"ModifierModaliteGEP", "ANumeroModaliteGEP", "ModaliteGEP"},
      {"ModifierModaliteGEPTableau", "ATableauModalites.Elements", "Modalite"},
      {"ModifierModaliteGEPTableau", "ANumeroModaliteGEP", "ModaliteGEP"},
      {"ModifierCode", "ANumeroModalite", "Modalite"},
      {"ModifierLibelle", "ANumeroModalite", "Modalite"},
      {"Supprimer", "ANumeroModalite", "Modalite"},
  };
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"Modalite", &ModalitesEcole(Base())}, {"ModaliteGEP", &ModalitesNationales(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AModalite", RuzBase(),
                         &ModalitesEcole(Base()));
}

}  // namespace calvane
