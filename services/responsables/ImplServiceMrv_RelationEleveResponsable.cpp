#include "services/responsables/ImplServiceMrv_RelationEleveResponsable.h"

#include <algorithm>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/responsables/AdressesResponsables.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {

namespace {

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationEleveResponsable() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationEleveResponsable"},
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroResponsable", "Responsable"},
      {"Creer", "ANumeroCree", "RelationEleveResponsable"},
      {"ModifierSurModele", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierDestinataireBulletin", "ANumeroRelationEleveResponsable",
       "RelationEleveResponsable"},
      {"ModifierDestinataireBulletinTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosEleve", "ANumeroRelationEleveResponsable",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosEleveTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosProfesseur", "ANumeroRelationEleveResponsable",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosProfesseurTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosRencontre", "ANumeroRelationEleveResponsable",
       "RelationEleveResponsable"},
      {"ModifierDestinataireInfosRencontreTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierLienParente", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierLienParenteTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierLienParente", "ANumeroLienParente", "LienParente"},
      {"ModifierLienParenteTableau", "ANumeroLienParente", "LienParente"},
      {"ModifierResponsableLegal", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierResponsableLegalTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ModifierAccesEspaceParents", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierAccesEspaceParentsTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves",
       "ATableauEleves.Elements", "Eleve"},
      {"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables",
       "ATableauResponsables.Elements", "Responsable"},
      {"Supprimer", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"SupprimerTableau", "ATableauRelationsEleveResponsable.Elements",
       "RelationEleveResponsable"},
      {"CreerAvecInfosComplet", "ANumeroEleve", "Eleve"},
      {"CreerAvecInfosComplet", "ANumeroResponsable", "Responsable"},
      {"CreerAvecInfosComplet", "ANumeroLienParente", "LienParente"},
      {"CreerAvecInfosComplet", "ANumeroCree", "RelationEleveResponsable"},
      {"ModifierResponsable", "ANumeroRelationEleveResponsable", "RelationEleveResponsable"},
      {"ModifierResponsable", "ANumeroResponsable", "Responsable"},
      {"PermuterResponsablesLegaux", "ANumeroEleve", "Eleve"},
      {"PermuterResponsablesLegauxDesEleves", "ANumerosEleves.Elements", "Eleve"},
  };
  return numeros;
}

}  // namespace

namespace {

TXiRelationEleveResponsable& Liens(TBaseXi& ABase) {
  return TableDeBase<TXiRelationEleveResponsable>(ABase);
}

std::vector<uint32_t> Trier(const std::set<uint32_t>& AEnsemble) {
  return {AEnsemble.begin(), AEnsemble.end()};
}

// The rows of AEnsemble whose field does not hold AValeur yet: a recomputation writes only what
// it changes, each write being a transaction of its own.
template <class T>
std::vector<uint32_t> AChanger(const TXiClientServeur<T>& ATable,
                               const std::set<uint32_t>& AEnsemble, bool T::*AChamp, bool AValeur) {
  std::vector<uint32_t> aChanger;
  for (uint32_t numero : AEnsemble) {
    const T* article = ATable.Article(numero, 0);
    if (!article || article->*AChamp != AValeur) aChanger.push_back(numero);
  }
  return aChanger;
}

}  // namespace

void TServiceRelationEleveResponsable::CreerSurModele(
    TypeRelationEleveResponsable& ARelationEleveResponsable, uint32_t& ANumeroCree) {
  ANumeroCree = Liens(Base()).Creer(ARelationEleveResponsable);
}

void TServiceRelationEleveResponsable::Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                                             uint32_t AResponsableLegal, uint32_t& ANumeroCree) {
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiResponsable>(Base()).VerifierArticleExiste(ANumeroResponsable, false);
  TypeRelationEleveResponsable lien = Liens(Base()).NouvelArticle();
  lien.NumeroEleve = ANumeroEleve;
  lien.NumeroResponsable = ANumeroResponsable;
  lien.ResponsableLegal = AResponsableLegal;
  lien.AccesEspaceParents = AResponsableLegal == 1 || AResponsableLegal == 2;
  if (AResponsableLegal == 1) {
    lien.DestinataireBulletin = true;
    lien.DestinataireInfosEleve = true;
    lien.DestinataireInfosProfesseur = false;
  }
  ANumeroCree = Liens(Base()).Creer(lien);
}

void TServiceRelationEleveResponsable::ModifierSurModele(
    uint32_t ANumeroRelationEleveResponsable,
    TypeRelationEleveResponsable& ARelationEleveResponsable) {
  ModifierArticleService(*this, Liens(Base()), ANumeroRelationEleveResponsable,
                         ARelationEleveResponsable, false);
}

#define CALVANE_PP_SETTER(Nom, Type, Parametre, Champ, Verifier, AvantChangement)            \
  void TServiceRelationEleveResponsable::Nom(uint32_t ANumeroRelationEleveResponsable,       \
                                             Type Parametre) {                               \
    AvantChangement;                                                                         \
    ModifierChampService(                                                                    \
        *this, Liens(Base()), ANumeroRelationEleveResponsable,                               \
        [&](TypeRelationEleveResponsable& ALien) { ALien.Champ = Parametre; }, Verifier);    \
  }                                                                                          \
  TRef<IResultat> TServiceRelationEleveResponsable::Nom##Tableau(                            \
      const std::vector<uint32_t>& ATableauRelationsEleveResponsable, Type Parametre,        \
      TypeOptionOperationTableau AOption) {                                                  \
    return ModifierTableauService(ATableauRelationsEleveResponsable, AOption, Liens(Base()), \
                                  [&](uint32_t ALien) { Nom(ALien, Parametre); });           \
  }

CALVANE_PP_SETTER(ModifierDestinataireBulletin, bool, ADestinataireBulletin, DestinataireBulletin,
                  false, (void)0)
CALVANE_PP_SETTER(ModifierDestinataireInfosEleve, bool, ADestinataireInfosEleve,
                  DestinataireInfosEleve, false, (void)0)
CALVANE_PP_SETTER(ModifierDestinataireInfosProfesseur, bool, ADestinataireInfosProfesseur,
                  DestinataireInfosProfesseur, false, (void)0)
CALVANE_PP_SETTER(ModifierDestinataireInfosRencontre, bool, ADestinataireInfosRencontre,
                  DestinataireInfosRencontre, true, (void)0)
CALVANE_PP_SETTER(ModifierLienParente, uint32_t, ANumeroLienParente, NumeroLienParente, false,
                  if (ANumeroLienParente != 0) TableDeBase<TXiLienParente>(Base())
                      .VerifierArticleExiste(ANumeroLienParente, false))
CALVANE_PP_SETTER(ModifierResponsableLegal, uint32_t, AResponsableLegal, ResponsableLegal, false,
                  (void)0)
CALVANE_PP_SETTER(ModifierAccesEspaceParents, bool, AAccesEspaceParents, AccesEspaceParents, false,
                  (void)0)

#undef CALVANE_PP_SETTER

void TServiceRelationEleveResponsable::ReinitialiserDestinataires(
    const std::vector<uint32_t>* ALiens) {
  auto& liens = Liens(Base());
  auto& eleves = TableDeBase<TXiEleve>(Base());
  auto& responsables = TableDeBase<TXiResponsable>(Base());
  const TAdressesResponsables adresses(Base());
  std::set<uint32_t> principaux, secondairesAvec, secondairesSans;
  std::set<uint32_t> responsablesPrincipaux, aOuvrirAuCourrier;
  for (uint32_t lien : liens) {
    const TypeRelationEleveResponsable* ligne = liens.Article(lien, 0);
    if (!ligne || ligne->ResponsableLegal == 0) continue;
    const bool principal = adresses.EstPrincipal(ligne->NumeroEleve, ligne->NumeroResponsable,
                                                 ligne->ResponsableLegal);
    if (!principal && ligne->ResponsableLegal != 2) continue;
    const bool avecRencontres =
        principal || eleves.Donnees(ligne->NumeroEleve).RencontresSepareesDesResponsables;
    if (principal) {
      principaux.insert(lien);
      responsablesPrincipaux.insert(ligne->NumeroResponsable);
    } else {
      (avecRencontres ? secondairesAvec : secondairesSans).insert(lien);
    }
    const TypeCoordonnees* coordonnees = adresses.Coordonnees(ligne->NumeroResponsable);
    if (avecRencontres && !(coordonnees && coordonnees->CourrierPapierAutorise))
      aOuvrirAuCourrier.insert(ligne->NumeroResponsable);
  }
  std::set<uint32_t> nonPrincipaux;
  for (uint32_t responsable : responsables)
    if (!responsablesPrincipaux.contains(responsable)) nonPrincipaux.insert(responsable);
  if (ALiens) {
    const std::set<uint32_t> retenus(ALiens->begin(), ALiens->end());
    std::set<uint32_t> responsablesRetenus;
    for (uint32_t lien : retenus)
      if (liens.ArticleExiste(lien))
        responsablesRetenus.insert(liens.Donnees(lien).NumeroResponsable);
    auto restreindre = [](std::set<uint32_t>& AEnsemble, const std::set<uint32_t>& ARetenus) {
      std::erase_if(AEnsemble, [&](uint32_t AValeur) { return !ARetenus.contains(AValeur); });
    };
    for (auto* ensemble : {&principaux, &secondairesAvec, &secondairesSans})
      restreindre(*ensemble, retenus);
    for (auto* ensemble : {&responsablesPrincipaux, &aOuvrirAuCourrier, &nonPrincipaux})
      restreindre(*ensemble, responsablesRetenus);
  }
  using Lien = TypeRelationEleveResponsable;
  const TRef<IServiceResponsable> serviceResponsables = ServiceDe<IServiceResponsable>(*this);
  // Each setter is given only the rows whose value changes; an empty list writes nothing.
  auto liensAEcrire = [&](const std::set<uint32_t>& AEnsemble, bool Lien::*AChamp, bool AValeur,
                          auto AEcrire) {
    const std::vector<uint32_t> aChanger = AChanger(liens, AEnsemble, AChamp, AValeur);
    if (!aChanger.empty()) (this->*AEcrire)(aChanger, AValeur, OOT_ContinuerSiErreur);
  };
  auto informerEnGeneral = [&](const std::set<uint32_t>& AEnsemble, bool AValeur) {
    const std::vector<uint32_t> aChanger =
        AChanger(responsables, AEnsemble, &TypeResponsable::DestinataireInfosGenerales, AValeur);
    if (!aChanger.empty())
      serviceResponsables->ModifierDestinataireInfosGeneralesTableau(aChanger, AValeur,
                                                                     OOT_ContinuerSiErreur);
  };
  using Ecrire = TRef<IResultat> (TServiceRelationEleveResponsable::*)(
      const std::vector<uint32_t>&, bool, TypeOptionOperationTableau);
  const Ecrire bulletin = &TServiceRelationEleveResponsable::ModifierDestinataireBulletinTableau;
  const Ecrire infosEleve =
      &TServiceRelationEleveResponsable::ModifierDestinataireInfosEleveTableau;
  const Ecrire rencontre =
      &TServiceRelationEleveResponsable::ModifierDestinataireInfosRencontreTableau;
  if (!principaux.empty()) {
    liensAEcrire(principaux, &Lien::DestinataireBulletin, true, bulletin);
    liensAEcrire(principaux, &Lien::DestinataireInfosEleve, true, infosEleve);
    informerEnGeneral(responsablesPrincipaux, true);
  }
  std::set<uint32_t> avecRencontres = principaux;
  avecRencontres.insert(secondairesAvec.begin(), secondairesAvec.end());
  liensAEcrire(avecRencontres, &Lien::DestinataireInfosRencontre, true, rencontre);
  const std::vector<uint32_t> courrier = ResponsablesAChanger(
      Base(), Trier(aOuvrirAuCourrier), &TypeCoordonnees::CourrierPapierAutorise, true);
  if (!courrier.empty())
    serviceResponsables->ModifierAutorisationCourrierPapierTableau(courrier, true,
                                                                   OOT_ContinuerSiErreur);
  std::set<uint32_t> secondaires = secondairesAvec;
  secondaires.insert(secondairesSans.begin(), secondairesSans.end());
  if (!secondaires.empty()) {
    liensAEcrire(secondaires, &Lien::DestinataireBulletin, false, bulletin);
    liensAEcrire(secondaires, &Lien::DestinataireInfosEleve, false, infosEleve);
    informerEnGeneral(nonPrincipaux, false);
  }
  liensAEcrire(secondairesSans, &Lien::DestinataireInfosRencontre, false, rencontre);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() {
  ReinitialiserDestinataires(nullptr);
}

void TServiceRelationEleveResponsable::
    ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
        const std::vector<uint32_t>& ATableauEleves) {
  std::vector<uint32_t> liens;
  for (uint32_t eleve : ATableauEleves)
    for (uint32_t lien : Liens(Base()).RelationsDEleve(eleve)) liens.push_back(lien);
  // No pupil, or pupils without responsibles: nothing to recompute.
  if (liens.empty()) return;
  ReinitialiserDestinataires(&liens);
}

void TServiceRelationEleveResponsable::
    ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
        const std::vector<uint32_t>& ATableauResponsables) {
  std::vector<uint32_t> liens;
  for (uint32_t responsable : ATableauResponsables)
    for (uint32_t lien : Liens(Base()).RelationsDeResponsable(responsable)) liens.push_back(lien);
  if (liens.empty()) return;
  ReinitialiserDestinataires(&liens);
}

void TServiceRelationEleveResponsable::ReinitialiserAccesEspaceParents() {
  const TAdressesResponsables adresses(Base());
  auto& liens = Liens(Base());
  std::vector<uint32_t> principaux, autres;
  for (uint32_t lien : liens) {
    const TypeRelationEleveResponsable& ligne = liens.Donnees(lien);
    const bool principal =
        adresses.EstPrincipal(ligne.NumeroEleve, ligne.NumeroResponsable, ligne.ResponsableLegal);
    // Only the rows that change are written.
    if (ligne.AccesEspaceParents != principal) (principal ? principaux : autres).push_back(lien);
  }
  if (!principaux.empty())
    ModifierAccesEspaceParentsTableau(principaux, true, OOT_ContinuerSiErreur);
  if (!autres.empty()) ModifierAccesEspaceParentsTableau(autres, false, OOT_ContinuerSiErreur);
}

void TServiceRelationEleveResponsable::Supprimer(uint32_t ANumeroRelationEleveResponsable) {
  auto& liens = Liens(Base());
  liens.VerifierArticleExiste(ANumeroRelationEleveResponsable, false);
  const uint32_t numeroResponsable =
      liens.Donnees(ANumeroRelationEleveResponsable).NumeroResponsable;
  auto& responsables = TableDeBase<TXiResponsable>(Base());
  const TypeResponsable* responsable =
      numeroResponsable == 0 ? nullptr : responsables.Article(numeroResponsable, 0);
  // The CAS account of a responsible left without pupils goes with his last link.
  if (responsable && responsable->NumeroAuthentifiantCAS != 0 &&
      liens.RelationsDeResponsable(numeroResponsable).size() == 1) {
    const uint32_t compte = responsable->NumeroAuthentifiantCAS;
    // A whole-row change keeps a live account: the responsible lets it go by its kind, then
    // the accounts' service deletes it, holderless.
    ServiceDe<IServiceResponsable>(*this)->AffecterAuthentifiantInitialDeGenre(numeroResponsable,
                                                                               GAut_CAS);
    if (TableDeBase<TXiAuthentifiant>(Base()).ArticleExiste(compte))
      ServiceDe<IServiceAuthentifiant>(*this)->Supprimer(compte);
  }
  liens.Supprimer(ANumeroRelationEleveResponsable);
}

TRef<IResultat> TServiceRelationEleveResponsable::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsEleveResponsable, AOption, Liens(Base()),
                                 [this](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationEleveResponsable::CreerAvecInfosComplet(
    uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ANumeroLienParente,
    bool ADestinataireBulletin, bool ADestinataireInfosEleve, bool ADestinataireInfosProfesseur,
    bool ADestinataireInfosRencontre, uint32_t AResponsableLegal, uint32_t& ANumeroCree) {
  TypeRelationEleveResponsable lien = Liens(Base()).NouvelArticle();
  lien.NumeroEleve = ANumeroEleve;
  lien.NumeroResponsable = ANumeroResponsable;
  lien.NumeroLienParente = ANumeroLienParente;
  lien.DestinataireBulletin = ADestinataireBulletin;
  lien.DestinataireInfosEleve = ADestinataireInfosEleve;
  lien.DestinataireInfosProfesseur = ADestinataireInfosProfesseur;
  lien.DestinataireInfosRencontre = ADestinataireInfosRencontre;
  lien.ResponsableLegal = AResponsableLegal;
  ANumeroCree = Liens(Base()).Creer(lien);
}

void TServiceRelationEleveResponsable::ModifierResponsable(uint32_t ANumeroRelationEleveResponsable,
                                                           uint32_t ANumeroResponsable) {
  ModifierChampService(
      *this, Liens(Base()), ANumeroRelationEleveResponsable,
      [&](TypeRelationEleveResponsable& ALien) { ALien.NumeroResponsable = ANumeroResponsable; },
      true);
}

void TServiceRelationEleveResponsable::PermuterResponsablesLegaux(uint32_t ANumeroEleve,
                                                                  uint32_t AResponsableLegal1,
                                                                  uint32_t AResponsableLegal2) {
  auto& liens = Liens(Base());
  const uint32_t premier = liens.RelationDeResponsableLegal(ANumeroEleve, AResponsableLegal1);
  const uint32_t second = liens.RelationDeResponsableLegal(ANumeroEleve, AResponsableLegal2);
  if (second == 0) return;
  TypeRelationEleveResponsable copieSecond = liens.Donnees(second);
  copieSecond.ResponsableLegal = AResponsableLegal1;
  TypeRelationEleveResponsable copiePremier;
  if (premier != 0) {
    copiePremier = liens.Donnees(premier);
    copiePremier.ResponsableLegal = AResponsableLegal2;
  }
  EnTransaction([&]() -> TRef<IResultat> {
    // The links come back at once: the responsibles keep their CAS accounts.
    if (premier != 0) {
      VerifierArticleSupprimable(*this, liens, premier);
      liens.Supprimer(premier);
    }
    VerifierArticleSupprimable(*this, liens, second);
    liens.Supprimer(second);
    uint32_t cree = 0;
    CreerSurModele(copieSecond, cree);
    if (premier != 0) CreerSurModele(copiePremier, cree);
    return {};
  });
}

TRef<IResultat> TServiceRelationEleveResponsable::PermuterResponsablesLegauxDesEleves(
    const std::vector<uint32_t>& ANumerosEleves, uint32_t AResponsableLegal1,
    uint32_t AResponsableLegal2, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ANumerosEleves, AOption, TableDeBase<TXiEleve>(Base()),
      [&](uint32_t AEleve) {
        PermuterResponsablesLegaux(AEleve, AResponsableLegal1, AResponsableLegal2);
      },
      false);
}

void TServiceRelationEleveResponsable::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationEleveResponsable>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationEleveResponsable(), RuzBase(),
                          {{"RelationEleveResponsable", &Liens(Base())},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"Responsable", TableDeBaseSiPresente<TXiResponsable>(Base())},
                           {"LienParente", TableDeBaseSiPresente<TXiLienParente>(Base())}});
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "ARelationEleveResponsable", RuzBase(),
                           &Liens(Base()));
}

}  // namespace calvane
