#include "services/rencontres/ImplServiceMrv_CoursGenantSession.h"

#include <cstring>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

template <class R>
R& RequetesGenants(TBaseXi& ABase) {
  R* requetes = dynamic_cast<TBaseXiMrv&>(ABase).Requetes<R>();
  if (!requetes) throw Exception("Requêtes des conseils absentes");
  return *requetes;
}

}  // namespace

TXiCoursGenantSession& TServiceCoursGenantSession::Genants() const {
  return TableDeBase<TXiCoursGenantSession>(Base());
}

void TServiceCoursGenantSession::NettoyerEtiquettes(const TypeCoursGenantSession& ALigne) {
  const TypeDomaine semaines =
      RequetesGenants<TRequetesSessionsConseil>(Base()).GetDomaineSession(ALigne.NumeroSession);
  ServiceDe<IServiceRelationCoursEtiquette>(*this)->SupprimerSiCoursNonAnnule(
      ALigne.NumeroCours, HebdomadaireDeDomaine(semaines));
}

void TServiceCoursGenantSession::Creer(uint32_t ANumeroSession, uint32_t ANumeroCours,
                                       TypePrioriteCoursGenant APriorite, uint32_t& ANumeroCree) {
  TypeCoursGenantSession ligne = Genants().NouvelArticle();
  ligne.NumeroSession = ANumeroSession;
  ligne.NumeroCours = ANumeroCours;
  ligne.Priorite = APriorite;
  ANumeroCree = Genants().Creer(ligne);
}

void TServiceCoursGenantSession::ModifierPriorite(uint32_t ANumeroCoursGenantSession,
                                                  TypePrioriteCoursGenant APriorite) {
  VerifierArticleModifiable(*this, Genants(), ANumeroCoursGenantSession);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeCoursGenantSession ligne = Genants().Donnees(ANumeroCoursGenantSession);
    const TypePrioriteCoursGenant ancienne = ligne.Priorite;
    ligne.Priorite = APriorite;
    Genants().Modifier(ANumeroCoursGenantSession, ligne);
    if (ancienne == pcgAnnule && APriorite != pcgAnnule) NettoyerEtiquettes(ligne);
    return {};
  });
}

TRef<IResultat> TServiceCoursGenantSession::ModifierPrioriteTableau(
    const std::vector<uint32_t>& ATableauCoursGenantsSession, TypePrioriteCoursGenant APriorite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauCoursGenantsSession, AOption, Genants(),
                                [&](uint32_t ALigne) { ModifierPriorite(ALigne, APriorite); });
}

bool TServiceCoursGenantSession::ChangerPrioriteDeSession(uint32_t ANumeroCours,
                                                          uint32_t ANumeroSession,
                                                          TypePrioriteCoursGenant APriorite) {
  TableDeBase<TXiCours>(Base()).VerifierArticleExiste(ANumeroCours, false);
  TableDeBase<TXiSessionConseil>(Base()).VerifierArticleExiste(ANumeroSession, false);
  const uint32_t ligne = Genants().ChercherCoursGenant(ANumeroSession, ANumeroCours);
  if (ligne == 0) return false;
  if (APriorite == pcgObligatoire &&
      RequetesGenants<TRequetesConseils>(Base()).EstCoursGenant(ANumeroCours, ANumeroSession))
    return false;
  ModifierPriorite(ligne, APriorite);
  return true;
}

TRef<IResultat> TServiceCoursGenantSession::ChangerPrioriteDuTableauDeSession(
    const std::vector<uint32_t>& ATableauCours, uint32_t ANumeroSession,
    TypePrioriteCoursGenant APriorite, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauCours, AOption, TableDeBase<TXiCours>(Base()),
      [&](uint32_t ACours) { ChangerPrioriteDeSession(ACours, ANumeroSession, APriorite); });
}

void TServiceCoursGenantSession::CreerPourSession(uint32_t ANumeroSession) {
  TableDeBase<TXiSessionConseil>(Base()).VerifierArticleExiste(ANumeroSession, false);
  EnTransaction([&]() -> TRef<IResultat> {
    std::vector<uint32_t> candidats;
    Genants().CoursCandidats(candidats);
    for (uint32_t cours : candidats) {
      if (Genants().ChercherCoursGenant(ANumeroSession, cours) != 0) continue;
      uint32_t cree = 0;
      Creer(ANumeroSession, cours, pcgObligatoire, cree);
    }
    return {};
  });
}

void TServiceCoursGenantSession::Supprimer(uint32_t ANumeroCoursGenantSession) {
  TypeCoursGenantSession ligne;
  Genants().LireArticle(ANumeroCoursGenantSession, ligne);
  EnTransaction([&]() -> TRef<IResultat> {
    NettoyerEtiquettes(ligne);
    Genants().Supprimer(ANumeroCoursGenantSession);
    return {};
  });
}

TRef<IResultat> TServiceCoursGenantSession::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCoursGenantsSession, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauCoursGenantsSession, AOption, Genants(),
                                 [&](uint32_t ALigne) { Supprimer(ALigne); });
}

void TServiceCoursGenantSession::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCoursGenantSession>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* genants = &Genants();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), genants);
  for (const char* methode : {"ModifierPriorite", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCoursGenantSession", RuzBase(),
                                 genants);
  for (const char* methode : {"ModifierPrioriteTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauCoursGenantsSession.Elements",
                                 RuzBase(), genants);
  const TXiClientServeur_* sessions = &TableDeBase<TXiSessionConseil>(Base());
  for (const char* methode : {"Creer", "ChangerPrioriteDeSession",
                              "ChangerPrioriteDuTableauDeSession", "CreerPourSession"})
    DeclarerNumeroArticleService(description, methode, "ANumeroSession", RuzBase(), sessions);
  const TXiClientServeur_* cours = &TableDeBase<TXiCours>(Base());
  for (const char* methode : {"Creer", "ChangerPrioriteDeSession"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCours", RuzBase(), cours);
  DeclarerNumeroArticleService(description, "ChangerPrioriteDuTableauDeSession",
                               "ATableauCours.Elements", RuzBase(), cours);
}

}  // namespace calvane
