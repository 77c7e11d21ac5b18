#include "services/notation/ImplServiceMrv_LivretScolaire.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceEnseignementLivretScolaire.h"
#include "services/notation/LivretsXml.h"
#include "services/notation/ServiceMrv_ItemLivretScolaire.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

uint32_t TServiceLivretScolaire::MetaMatiereDeLibelle(const std::string& ALibelle) const {
  auto& metas = TableDeBase<TXiMetaMatiere>(Base());
  uint32_t meta = metas.ChercherParLibelle(ALibelle, true);
  if (meta == 0) meta = metas.ChercherParLibelle(ALibelle, false);
  if (meta == 0) ServiceDe<IServiceMetaMatiere>(*this)->Creer(ALibelle, ALibelle, 0, meta);
  return meta;
}

void TServiceLivretScolaire::SynchroniserBaseDepuisXml() {
  TLivretsXml livrets;
  if (!livrets.LireFichier(TLivretsXml::Fichier(FDossierLivrets))) return;
  EnTransaction([&]() -> TRef<IResultat> {
    auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(Base());
    auto& filieres = TableDeBase<TXiFiliere>(Base());
    const TRef<IServiceEnseignementLivretScolaire> serviceEnseignements =
        ServiceDe<IServiceEnseignementLivretScolaire>(*this);
    const TRef<IServiceItemLivretScolaire> serviceItems =
        ServiceDe<IServiceItemLivretScolaire>(*this);
    for (const TypeFiliereLivret& filiere : livrets.Filieres()) {
      const uint32_t numeroFiliere = filieres.FiliereDeLibelle(filiere.Nom);
      for (const TypeGenreLivret& genre : filiere.Genres)
        for (const TypeEnseignementLivret& lu : genre.Enseignements) {
          const uint32_t meta = MetaMatiereDeLibelle(lu.NomMetaMatiere);
          uint32_t enseignement =
              enseignements.ChercherEnseignement(numeroFiliere, meta, genre.Genre);
          if (enseignement == 0) {
            try {
              serviceEnseignements->Creer(numeroFiliere, meta, genre.Genre, lu.Rang, enseignement);
            } catch (const Exception&) {
              enseignement = 0;
            }
          }
          for (const TypeItemLivret& item : lu.Items) {
            uint32_t numeroItem = 0;
            try {
              serviceItems->Creer(enseignement, item.Rang, item.Libelle, numeroItem);
            } catch (const Exception&) {
              // A refused item is skipped.
            }
          }
        }
    }
    return {};
  });
}

void TServiceLivretScolaire::AjouterAutresEnseignements() {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(Base());
    auto& filieres = TableDeBase<TXiFiliere>(Base());
    const TRef<IServiceEnseignementLivretScolaire> service =
        ServiceDe<IServiceEnseignementLivretScolaire>(*this);
    uint32_t nonDesignee = 0;
    ServiceDe<IServiceMetaMatiere>(*this)->ChercherOuCreerNonDesignee(nonDesignee);
    for (const uint32_t filiere : filieres.ListeNumeros()) {
      if (enseignements.ListerEnseignementsDeFiliere(filiere).empty()) continue;
      uint32_t cree = 0;
      if (enseignements.ListerParFiliereEtGenre(filiere, EnsAutres).empty())
        service->Creer(filiere, nonDesignee, EnsAutres, 1, cree);
      const TypeOrigineCreationFiliere origine = filieres.Donnees(filiere).OrigineCreation;
      if (origine != OCF_Pre_Lycee_1ereST2S && origine != OCF_Pre_Lycee_TerST2S) continue;
      for (const auto& [libelle, rang] :
           {std::pair<const char*, int32_t>{"ACCOMPAGNEMENT PERSONNALISÉ", 2},
            std::pair<const char*, int32_t>{"VIE DE CLASSE", 3}}) {
        const uint32_t meta = MetaMatiereDeLibelle(libelle);
        if (enseignements.ChercherEnseignement(filiere, meta, EnsAutres) != 0) continue;
        try {
          service->Creer(filiere, meta, EnsAutres, rang, cree);
        } catch (const Exception&) {
          // A refused teaching is skipped.
        }
      }
    }
    return {};
  });
}

void TServiceLivretScolaire::DeclarerProxies() {
  RecenserInterface<IServiceLivretScolaire>(false, 10);
}

}  // namespace calvane
