#include "services/rencontres/ImplServiceMrv_CoursConseilDeClasse.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/interfaces/viescolaire/ServiceConseilDeClasse.h"
#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

constexpr uint32_t kSansPlaceConseil = 0xFFFF;

}  // namespace

bool TServiceCoursConseilDeClasse::LireConseil(uint32_t ANumeroCours, TypeCours& ACours) {
  auto& cours = TableDeBase<TXiCours>(Base());
  cours.LireArticle(ANumeroCours, ACours);
  return ACours.StatutCours == ConseilDeClasse;
}

void TServiceCoursConseilDeClasse::MettreAJourConseil(uint32_t ANumeroCours) {
  const uint32_t conseil = TableDeBase<TXiConseilDeClasse>(Base()).ConseilDeCours(ANumeroCours);
  if (conseil == 0) return;
  // The courses kept around the council's old place are kept no longer.
  ServiceDe<IServiceConseilDeClasse>(*this)->SupprimerMaintiensDeCoursSousConseil(conseil);
  auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesConseils>();
  if (!requetes) return;
  const std::vector<uint32_t> genes = requetes->CoursGenantsPartageantRessource(conseil);
  if (genes.empty()) return;
  const TypeDomaineHebdomadaire semaines =
      HebdomadaireDeDomaine(requetes->RequetesSessions().GetDomaineSession(
          TableDeBase<TXiConseilDeClasse>(Base()).SessionDeConseil(conseil)));
  const TRef<IServiceRelationCoursEtiquette> etiquettes =
      ServiceDe<IServiceRelationCoursEtiquette>(*this);
  for (uint32_t cours : genes) etiquettes->SupprimerSiCoursNonAnnule(cours, semaines);
}

void TServiceCoursConseilDeClasse::Depositionner(uint32_t ANumeroCours, bool AForcerSiVerrouile) {
  TypeCours cours;
  if (!LireConseil(ANumeroCours, cours)) return;
  if (cours.Etat == APoser || (cours.Etat == Impose && !AForcerSiVerrouile)) return;
  EnTransaction([&]() -> TRef<IResultat> {
    cours.Etat = APoser;
    cours.Place = kSansPlaceConseil;
    DoModifierCours(ANumeroCours, cours);
    MettreAJourConseil(ANumeroCours);
    return {};
  });
}

TRef<IResultat> TServiceCoursConseilDeClasse::DepositionnerTableau(
    const std::vector<uint32_t>& ATableauCours, bool AForcerSiVerrouile,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauCours, AOption, TableDeBase<TXiCours>(Base()),
      [&](uint32_t ACours) { Depositionner(ACours, AForcerSiVerrouile); });
}

void TServiceCoursConseilDeClasse::Deverrouiller(uint32_t ANumeroCours) {
  TypeCours cours;
  if (!LireConseil(ANumeroCours, cours) || cours.Etat != Impose) return;
  cours.Etat = Pose;
  DoModifierCours(ANumeroCours, cours);
}

void TServiceCoursConseilDeClasse::Verrouiller(uint32_t ANumeroCours) {
  TypeCours cours;
  if (!LireConseil(ANumeroCours, cours) || cours.Etat != Pose) return;
  cours.Etat = Impose;
  DoModifierCours(ANumeroCours, cours);
}

void TServiceCoursConseilDeClasse::ModifieEtatPlaceEtDuree(uint32_t ANumeroCours,
                                                           TypeEtatCours AEtatConseil,
                                                           uint32_t APlace, uint32_t ADuree) {
  TypeCours cours;
  if (!LireConseil(ANumeroCours, cours)) return;
  EnTransaction([&]() -> TRef<IResultat> {
    cours.Etat = AEtatConseil;
    cours.Place = EstEtatPlace(AEtatConseil) ? APlace : kSansPlaceConseil;
    cours.Duree = ADuree;
    cours.DerniereModif = Horloge ? Horloge() : TUtilitaireDateTime::Maintenant();
    DoModifierCours(ANumeroCours, cours);
    MettreAJourConseil(ANumeroCours);
    return {};
  });
}

void TServiceCoursConseilDeClasse::ModifierDerniereModif(uint32_t ANumeroCours,
                                                         TDateTime ADerniereModif) {
  TypeCours cours;
  if (!LireConseil(ANumeroCours, cours)) return;
  cours.DerniereModif = ADerniereModif;
  DoModifierCours(ANumeroCours, cours);
}

void TServiceCoursConseilDeClasse::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCoursConseilDeClasse>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* cours = &TableDeBase<TXiCours>(Base());
  for (const char* methode : {"Depositionner", "Deverrouiller", "Verrouiller",
                              "ModifieEtatPlaceEtDuree", "ModifierDerniereModif"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCours", RuzBase(), cours);
  DeclarerNumeroArticleService(description, "DepositionnerTableau", "ATableauCours.Elements",
                               RuzBase(), cours);
}

}  // namespace calvane
