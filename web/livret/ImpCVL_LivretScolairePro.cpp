#include "web/livret/ImpCVL_LivretScolairePro.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr int32_t KRangeesAvantCouvertureProfessionnelle = 16;

}  // namespace

std::vector<std::string> TextesCouvertureProfessionnelle(TBaseXiMrv& ABase, uint32_t AFiliere) {
  auto& filieres = TableDeBase<TXiFiliere>(ABase);
  const TypeOrigineCreationFiliere origine = filieres.ArticleExiste(AFiliere)
                                                 ? filieres.Donnees(AFiliere).OrigineCreation
                                                 : OCF_Utilisateur;
  switch (origine) {
    case OCF_Pre_Pro_CAP1Production:
    case OCF_Pre_Pro_CAP1Services:
      return {"LIVRET SCOLAIRE", "CERTIFICAT D'APTITUDE PROFESSIONNELLE",
              "CLASSE DE PREMIÈRE ANNÉE DE CAP"};
    case OCF_Pre_Pro_CAP2Production:
    case OCF_Pre_Pro_CAP2Services:
      return {"LIVRET SCOLAIRE", "CERTIFICAT D'APTITUDE PROFESSIONNELLE",
              "CLASSE DE DEUXIÈME ANNÉE DE CAP"};
    default:
      return {"LIVRET SCOLAIRE", "BACCALAURÉAT PROFESSIONNEL"};
  }
}

TLivretProPageEntete::TLivretProPageEntete(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                                           uint32_t AClasse)
    : TLivretPageCouverture(
          AImprimable, AEleve, AClasse,
          TextesCouvertureProfessionnelle(
              AImprimable.GetBaseXiMrv(),
              TableDeBase<TXiEleve>(AImprimable.GetBaseXiMrv()).NumeroFiliere(AEleve)),
          KRangeesAvantCouvertureProfessionnelle) {}

TLivretProPageInterieure::TLivretProPageInterieure(TImprimableLivretScolaire& AImprimable,
                                                   uint32_t AEleve, uint32_t AClasse,
                                                   TPrinterOrientation AOrientation)
    : TLivretGenePageInterieure(AImprimable, AEleve, AClasse) {
  FChoixOrientation = AOrientation;
}

}  // namespace calvane
