#include "services/notation/ImplServiceMrv_MaquetteReleve.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

TypeEsthetiqueReleve& Bloc(TypeMaquetteReleve& AMaquette, TypeBlocsPiedDeReleve ABloc) {
  return AMaquette.EsthetiqueReleve[ABloc];
}

void VerifierBloc(TypeBlocsPiedDeReleve ABloc) {
  if (ABloc != BPR_VieScolaire && ABloc != BPR_Appreciation)
    throw EArgumentInvalide("Bloc de pied de relevé inconnu");
}

}  // namespace

TXiMaquetteReleve& TServiceMaquetteReleve::Maquettes() const {
  return TableDeBase<TXiMaquetteReleve>(Base());
}

void TServiceMaquetteReleve::Changer(uint32_t ANumero, bool AUtilisateur,
                                     const std::function<void(TypeMaquetteReleve&)>& AChangement) {
  if (AUtilisateur)
    VerifierArticleModifiable(*this, Maquettes(), ANumero);
  else
    Maquettes().VerifierArticleExiste(ANumero, false);
  ModifierChampService(*this, Maquettes(), ANumero, AChangement);
}

void TServiceMaquetteReleve::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeMaquetteReleve maquette = Maquettes().NouvelArticle();
  maquette.Libelle = ALibelle;
  ANumeroCree = Maquettes().Creer(maquette);
}

#define CALVANE_PP_DEFINIR_CHAMP_MAQUETTE_RELEVE(Nom, Type, Parametre, Champ, Utilisateur) \
  void TServiceMaquetteReleve::Nom(uint32_t ANumeroMaquetteReleve, Type Parametre) {       \
    Changer(ANumeroMaquetteReleve, Utilisateur,                                            \
            [&](TypeMaquetteReleve& AMaquette) { AMaquette.Champ = Parametre; });          \
  }
CALVANE_CHAMPS_IServiceMaquetteReleve(CALVANE_PP_DEFINIR_CHAMP_MAQUETTE_RELEVE)
#undef CALVANE_PP_DEFINIR_CHAMP_MAQUETTE_RELEVE

    void TServiceMaquetteReleve::ModifierAfficherDestinataire(
        uint32_t ANumeroMaquetteReleve, TypeAffichageDestinataire AAfficherDestinataire) {
  Changer(ANumeroMaquetteReleve, false, [&](TypeMaquetteReleve& AMaquette) {
    AMaquette.AfficherDestinataire = AAfficherDestinataire;
    if (AAfficherDestinataire == AD_NePasAfficher) {
      AMaquette.DestinataireFormatEnveloppe = false;
      AMaquette.DestinataireNomPlusPrenom = false;
    } else if (AAfficherDestinataire == AD_AfficherNom) {
      AMaquette.DestinataireFormatEnveloppe = false;
    }
  });
}

void TServiceMaquetteReleve::ModifierAvecCadreEsthetiqueReleve(
    uint32_t ANumeroMaquetteReleve, TypeBlocsPiedDeReleve ABlocsPiedDeReleve, bool AAvecCadre) {
  VerifierBloc(ABlocsPiedDeReleve);
  Changer(ANumeroMaquetteReleve, false, [&](TypeMaquetteReleve& AMaquette) {
    Bloc(AMaquette, ABlocsPiedDeReleve).AvecCadre = AAvecCadre;
  });
}

void TServiceMaquetteReleve::ModifierCouleurFondEsthetiqueReleve(
    uint32_t ANumeroMaquetteReleve, TypeBlocsPiedDeReleve ABlocsPiedDeReleve, TColor ACouleur) {
  VerifierBloc(ABlocsPiedDeReleve);
  Changer(ANumeroMaquetteReleve, false, [&](TypeMaquetteReleve& AMaquette) {
    Bloc(AMaquette, ABlocsPiedDeReleve).CouleurFond = ACouleur;
  });
}

void TServiceMaquetteReleve::ModifierNumeroEntete(uint32_t ANumeroMaquetteReleve,
                                                  uint32_t ANumeroEntete) {
  Changer(ANumeroMaquetteReleve, false, [&](TypeMaquetteReleve& AMaquette) {
    AMaquette.NumeroEntete = ANumeroEntete;
    AMaquette.AfficherEnteteEtablissement = true;
  });
}

void TServiceMaquetteReleve::Supprimer(uint32_t ANumeroMaquetteReleve) {
  TBaseXi& base = Base();
  VerifierArticleSupprimable(*this, Maquettes(), ANumeroMaquetteReleve);
  EnTransaction([&]() -> TRef<IResultat> {
    Maquettes().VerifierArticleExiste(ANumeroMaquetteReleve, false);
    auto& classes = TableDeBase<TXiClasse>(base);
    std::vector<uint32_t> utilisatrices;
    for (uint32_t classe : classes.ListeNumeros())
      if (classes.ArticleExiste(classe) &&
          classes.Donnees(classe).NumeroMaquetteReleve == ANumeroMaquetteReleve)
        utilisatrices.push_back(classe);
    for (uint32_t classe : utilisatrices)
      ServiceDe<IServiceClasse>(*this)->ModifierMaquetteReleve(classe,
                                                               Maquettes().MaquetteStandard);
    Maquettes().Supprimer(ANumeroMaquetteReleve);
    return {};
  });
}

TRef<IResultat> TServiceMaquetteReleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMaquettesReleve, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauMaquettesReleve, AOption, Maquettes(),
                                 [&](uint32_t AMaquette) { Supprimer(AMaquette); });
}

void TServiceMaquetteReleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMaquetteReleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* maquettes = &Maquettes();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), maquettes);
#define CALVANE_PP_DECLARER_NUMERO_MAQUETTE_RELEVE(Nom, Type, Parametre, Champ, Utilisateur) \
  DeclarerNumeroArticleService(description, #Nom, "ANumeroMaquetteReleve", RuzBase(), maquettes);
  CALVANE_CHAMPS_IServiceMaquetteReleve(CALVANE_PP_DECLARER_NUMERO_MAQUETTE_RELEVE)
#undef CALVANE_PP_DECLARER_NUMERO_MAQUETTE_RELEVE
      for (const char* methode :
           {"ModifierAfficherDestinataire", "ModifierAvecCadreEsthetiqueReleve",
            "ModifierCouleurFondEsthetiqueReleve", "ModifierNumeroEntete", "Supprimer"})
          DeclarerNumeroArticleService(description, methode, "ANumeroMaquetteReleve", RuzBase(),
                                       maquettes);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauMaquettesReleve.Elements",
                               RuzBase(), maquettes);
  DeclarerNumeroArticleService(description, "ModifierNumeroEntete", "ANumeroEntete", RuzBase(),
                               &TableDeBase<TXiEntete>(Base()));
}

}  // namespace calvane
