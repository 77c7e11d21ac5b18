#include "services/professeurs/ImplServiceMrv_BasesProfesseurs.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiBasesProfesseurs& BasesDeProfesseurs(TBaseXi& ABase) {
  return TableDeBase<TXiBasesProfesseurs>(ABase);
}

}  // namespace

void TServiceBasesProfesseurs::CreerBaseDalvarinProfesseurSurModele(
    TypeBasesProfesseurs& ABaseDalvarinProfesseur, uint32_t& ANumeroCree) {
  ANumeroCree = BasesDeProfesseurs(Base()).Creer(ABaseDalvarinProfesseur);
}

void TServiceBasesProfesseurs::CreerInfosBaseProf(
    uint32_t ANumeroProfesseur, uint32_t ANoGeneration, TypeVecteurBaseProfesseur AVecteur,
    TypeGenreImportExport AGenreAction, uint32_t ANbDevoirs, uint32_t ANbNotes,
    uint32_t ANbAppreciations, uint32_t ANbOrientationsEleve, const std::string& ANomExecuteur,
    TDateTime ADate, uint32_t& ANumeroCree) {
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
  TypeBasesProfesseurs ligne = BasesDeProfesseurs(Base()).NouvelArticle();
  ligne.NumeroProfesseur = ANumeroProfesseur;
  ligne.NoGeneration = ANoGeneration;
  ligne.Vecteur = AVecteur;
  TypeNbInfosRecuperees& infos = ligne.InfosRecuperees[AGenreAction];
  infos.NbDevoirs = ANbDevoirs;
  infos.NbNotes = ANbNotes;
  infos.NbAppreciations = ANbAppreciations;
  infos.NbOrientationsEleve = ANbOrientationsEleve;
  infos.Date = ADate;
  infos.NomExecuteur = ANomExecuteur;
  ANumeroCree = BasesDeProfesseurs(Base()).Creer(ligne);
}

void TServiceBasesProfesseurs::ModifierInfosBaseProf(
    uint32_t ANumeroBasesProfesseurs, TypeBasesProfesseurs& ABaseDalvarinProfesseur) {
  ModifierArticleService(*this, BasesDeProfesseurs(Base()), ANumeroBasesProfesseurs, ABaseDalvarinProfesseur,
                         false);
}

void TServiceBasesProfesseurs::SupprimerInfosBaseProf(uint32_t ANumeroBasesProfesseurs) {
  BasesDeProfesseurs(Base()).VerifierArticleExiste(ANumeroBasesProfesseurs, false);
  BasesDeProfesseurs(Base()).Supprimer(ANumeroBasesProfesseurs);
}

TRef<IResultat> TServiceBasesProfesseurs::SupprimerTableauInfosBaseProf(
    const std::vector<uint32_t>& ATableauBasesProfesseurs, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauBasesProfesseurs, AOption, BasesDeProfesseurs(Base()),
                                 [&](uint32_t ANumero) { SupprimerInfosBaseProf(ANumero); });
}

void TServiceBasesProfesseurs::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerBaseDalvarinProfesseurSurModele", "ANumeroCree", "Base"},
      {"CreerInfosBaseProf", "ANumeroProfesseur", "Professeur"},
      {"CreerInfosBaseProf", "ANumeroCree", "Base"},
      {"ModifierInfosBaseProf", "ANumeroBasesProfesseurs", "Base"},
      {"SupprimerInfosBaseProf", "ANumeroBasesProfesseurs", "Base"},
      {"SupprimerTableauInfosBaseProf", "ATableauBasesProfesseurs.Elements", "Base"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceBasesProfesseurs>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  for (const char* methode : {"CreerBaseDalvarinProfesseurSurModele", "ModifierInfosBaseProf"})
    DeclarerArticleService(description, methode, "ABaseDalvarinProfesseur", RuzBase(),
                           &BasesDeProfesseurs(base));
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"Base", &BasesDeProfesseurs(base)}, {"Professeur", &TableDeBase<TXiProfesseur>(base)}});
}

}  // namespace calvane
