#include "services/notation/ImplServiceMrv_EnseignementLivretScolaire.h"

#include <algorithm>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ServiceMrv_ItemLivretScolaire.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"

namespace calvane {

TXiEnseignementLivretScolaire& TServiceEnseignementLivretScolaire::Enseignements() const {
  return TableDeBase<TXiEnseignementLivretScolaire>(Base());
}

void TServiceEnseignementLivretScolaire::Creer(uint32_t ANumeroFiliere, uint32_t ANumeroMetaMatiere,
                                               TypeGenreEnseignement AGenreEnseignement,
                                               int32_t ARangAffichage, uint32_t& ANumeroCree) {
  TypeEnseignementLivretScolaire enseignement = Enseignements().NouvelArticle();
  enseignement.NumeroFiliere = ANumeroFiliere;
  enseignement.NumeroMetaMatiere = ANumeroMetaMatiere;
  enseignement.GenreEnseignement = AGenreEnseignement;
  enseignement.RangAffichage = ARangAffichage;
  ANumeroCree = Enseignements().Creer(enseignement);
}

void TServiceEnseignementLivretScolaire::Supprimer(uint32_t ANumeroEnseignementLivretScolaire) {
  SupprimerArticleService(*this, Enseignements(), ANumeroEnseignementLivretScolaire, [&] {
    const TRef<IServiceItemLivretScolaire> items = ServiceDe<IServiceItemLivretScolaire>(*this);
    for (const uint32_t item : TableDeBase<TXiItemLivretScolaire>(Base()).ListerItemsDeLEnseignement(
             ANumeroEnseignementLivretScolaire))
      items->Supprimer(item);
  });
}

void TServiceEnseignementLivretScolaire::ChangerRang(uint32_t AEnseignement, int32_t ARang) const {
  TypeEnseignementLivretScolaire enseignement = Enseignements().Donnees(AEnseignement);
  enseignement.RangAffichage = ARang;
  Enseignements().Modifier(AEnseignement, enseignement);
}

void TServiceEnseignementLivretScolaire::DeplacerVersGenreEnseignementEtRangAffichage(
    uint32_t ANumeroEnseignementLivretScolaire, TypeGenreEnseignement AGenreEnseignement,
    int32_t ARangAffichage) {
  auto& enseignements = Enseignements();
  if (ARangAffichage <= 0 || !enseignements.ArticleExiste(ANumeroEnseignementLivretScolaire))
    return;
  const TypeEnseignementLivretScolaire deplace =
      enseignements.Donnees(ANumeroEnseignementLivretScolaire);
  if (deplace.GenreEnseignement == AGenreEnseignement) return;
  EnTransaction([&]() -> TRef<IResultat> {
    // The old kind closes its gap; the moved row waits on -1 under the unique rank key.
    const std::vector<uint32_t> anciens =
        enseignements.ListerParFiliereEtGenre(deplace.NumeroFiliere, deplace.GenreEnseignement);
    ChangerRang(ANumeroEnseignementLivretScolaire, -1);
    const auto position =
        std::find(anciens.begin(), anciens.end(), ANumeroEnseignementLivretScolaire);
    if (position != anciens.end())
      for (auto suivant = position + 1; suivant != anciens.end(); ++suivant)
        ChangerRang(*suivant, enseignements.Donnees(*suivant).RangAffichage - 1);
    // The new kind makes room, highest rank first.
    const std::vector<uint32_t> nouveaux =
        enseignements.ListerParFiliereEtGenre(deplace.NumeroFiliere, AGenreEnseignement);
    for (auto rang = nouveaux.rbegin(); rang != nouveaux.rend(); ++rang) {
      const int32_t actuel = enseignements.Donnees(*rang).RangAffichage;
      if (actuel >= ARangAffichage) ChangerRang(*rang, actuel + 1);
    }
    std::vector<uint32_t> correspondances;
    auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
    if (auto* livret = base ? base->Requetes<TRequetesLivretScolaire>() : nullptr)
      livret->CorrespondancesDeFiliere(deplace.NumeroMetaMatiere, deplace.GenreEnseignement,
                                       deplace.NumeroFiliere, correspondances);
    TypeEnseignementLivretScolaire arrive =
        enseignements.Donnees(ANumeroEnseignementLivretScolaire);
    arrive.GenreEnseignement = AGenreEnseignement;
    arrive.RangAffichage = ARangAffichage;
    enseignements.Modifier(ANumeroEnseignementLivretScolaire, arrive);
    if (!correspondances.empty())
      ServiceDe<IServiceCorrespondanceLivretScolaire>(*this)->ModifierGenreEnseignementTableau(
          correspondances, AGenreEnseignement, OOT_AnnulerSiErreur);
    return {};
  });
}

void TServiceEnseignementLivretScolaire::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEnseignementLivretScolaire>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroFiliere", RuzBase(),
                               &TableDeBase<TXiFiliere>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroMetaMatiere", RuzBase(),
                               &TableDeBase<TXiMetaMatiere>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), &Enseignements());
  for (const char* methode : {"Supprimer", "DeplacerVersGenreEnseignementEtRangAffichage"})
    DeclarerNumeroArticleService(description, methode, "ANumeroEnseignementLivretScolaire",
                                 RuzBase(), &Enseignements());
}

}  // namespace calvane
